/*
 * Picks an image file fine enough for a screen's pixel ratio and loads it with the scale it was
 * drawn at.
 */
#include "ui/toolkit/render.h"

#include <QFile>

namespace tuko::toolkit {

int Render_scale(qreal ratio) {
    if (ratio <= 1) return 1;
    return ratio <= 2 ? 2 : 3;
}

Render_file Render_file_of(const QString& name, int scale) {
    const qsizetype dot = name.lastIndexOf('.');
    // Finest first: for 3 with just an @2x file there, it returns that file and 2.
    for (int s = scale; s > 1; --s) {
        const QString path = name.left(dot) + QString("@%1x").arg(s) + name.mid(dot);
        if (QFile::exists(path)) return {path, s};
    }
    return {name, 1};
}

QImage Render(const QString& name, int scale) {
    const Render_file file = Render_file_of(name, scale);
    QImage image(file.path);
    image.setDevicePixelRatio(file.scale);
    return image;
}

}  // namespace tuko::toolkit
