#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "tools/make-assets/palette.h"

namespace tuko::assets {

// An endlessly looping GIF animation. Every frame covers the whole picture and uses the
// one shared palette, whose index 0 is transparent.
struct Animation {
    QSize size;
    Palette palette;       // a power of two entries, at most 256
    QList<QImage> frames;  // Format_Indexed8, all of `size`
    int delay = 10;        // per frame, in hundredths of a second
};

// Writes the animation as GIF89a. Each frame is cleared back to transparent before the
// next one is shown; the last frame is kept until the loop starts again.
bool Write_gif(const QString& path, const Animation& animation, QString& error);

}  // namespace tuko::assets
