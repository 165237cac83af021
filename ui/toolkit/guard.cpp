/*
 * Words and shows the modal error box that Guarded raises when a handler throws.
 */
#include "ui/toolkit/guard.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/toolkit/message_box.h"

namespace tuko::toolkit {

QString Error_text(const std::string& message) {
    QString text = QString::fromStdString(message);
    // Unsigned, so the last byte of a UTF-8 letter such as é counts as above '.' even where char
    // is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
    return text;
}

void Show_error(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), Error_text(message),
                    QMessageBox::Ok);
    Make_room_for_title(box);
    box.exec();
}

}  // namespace tuko::toolkit
