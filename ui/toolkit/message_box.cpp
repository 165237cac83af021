#include "ui/toolkit/message_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace tuko::toolkit {

QFont Title_font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

int Title_room(const QString& title) {
    return QFontMetrics(Title_font()).horizontalAdvance(title) + 120;
}

void Make_room_for_title(QMessageBox& box) {
    // A message box sizes itself to its text when shown, and to no less than
    // its layout's minimum width: a spacer across the layout raises that.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(
        new QSpacerItem(Title_room(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

void Message_box(QWidget* owner, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    Make_room_for_title(box);
    box.exec();
}

}  // namespace tuko::toolkit
