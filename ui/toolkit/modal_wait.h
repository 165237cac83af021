#pragma once

class QWidget;

namespace tuko::toolkit {

// Handles events in a nested loop until `window` is hidden. The loop sleeps
// between events: no busy waiting.
void Wait_until_hidden(QWidget* window);

}  // namespace tuko::toolkit
