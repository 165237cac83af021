#pragma once

#include <QFont>
#include <QString>

class QMessageBox;
class QWidget;

namespace tuko::toolkit {

// A modal message box with an OK button only and no icon, wide enough to show
// its caption.
void Message_box(QWidget* owner, const QString& text, const QString& caption);

// The font window managers draw captions in, as far as Qt knows it: the
// platform's title font, bold as nearly every title bar is.
QFont Title_font();

// The width a box needs to show `caption` in its title bar: the caption in the
// title font, plus 120 pixels for the title bar's icon, buttons and margins.
int Caption_room(const QString& caption);

// Makes `box` at least as wide as its caption needs.
void Make_room_for_caption(QMessageBox& box);

}  // namespace tuko::toolkit
