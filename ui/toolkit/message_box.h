#pragma once

#include <QString>

class QWidget;

namespace tuko::toolkit {

// A modal message box with an OK button only and no icon.
void Message_box(QWidget* owner, const QString& text, const QString& caption);

}  // namespace tuko::toolkit
