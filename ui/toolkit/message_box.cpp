#include "message_box.h"

#include <QMessageBox>

namespace tuko::toolkit {

void Message_box(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace tuko::toolkit
