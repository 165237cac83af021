#pragma once

#include <QFont>
#include <QString>

namespace tuko::assets {

// Makes DejaVu Sans Bold available from its Debian file; false if it is missing, since
// any other font would change the pictures.
bool Load_font(QString& error);

// DejaVu Sans Bold at a size in pixels, with hinting off so outlines scale smoothly.
QFont Bold_font(int pixel_size);

}  // namespace tuko::assets
