#pragma once

#include <QImage>
#include <QString>

namespace tuko::toolkit {

// Pictures for screens of more than one pixel a point: beside a picture
// ":/title.png" its renders ":/title@2x.png" and ":/title@3x.png", the same
// picture drawn that much finer. A picture without them is drawn enlarged.

// The scale of render a device pixel ratio asks for: 1, 2 or 3, the smallest
// as fine as the ratio.
int Render_scale(qreal ratio);

// The finest render of `name` up to `scale`, and the scale it was drawn at.
struct Render_file {
    QString path;
    int scale = 1;
};
Render_file Render_file_of(const QString& name, int scale);

// That render, with its device pixel ratio set to its scale: it paints at the
// picture's own size in points.
QImage Render(const QString& name, int scale);

}  // namespace tuko::toolkit
