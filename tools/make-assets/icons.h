#pragma once

#include <QImage>

namespace tuko::assets {

// The main window's icon, 32 x 32: a black standing figure with a grey outline.
QImage Window_icon();

// The about box's icon, 32 x 32: a green question mark.
QImage About_icon();

}  // namespace tuko::assets
