#pragma once

#include <QFont>
#include <QString>

class QMessageBox;
class QWidget;

namespace tuko::toolkit {

// A modal message box with an OK button only and no icon, wide enough to show
// its title.
void Message_box(QWidget* owner, const QString& text, const QString& title);

// The font window managers draw titles in, as far as Qt knows it: the
// platform's title font, bold as nearly every title bar is.
QFont Title_font();

// The width a box needs to show `title` in its title bar: the title in the
// title font, plus 120 pixels for the title bar's icon, buttons and margins.
int Title_room(const QString& title);

// Makes `box` at least as wide as its title needs.
void Make_room_for_title(QMessageBox& box);

}  // namespace tuko::toolkit
