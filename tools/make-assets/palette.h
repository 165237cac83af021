#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace tuko::assets {

using Palette = QList<QRgb>;

// The palette entry closest to an opaque colour, by a distance that weighs green most,
// as the eye does. Entries with alpha 0 are never chosen.
int Nearest_index(const Palette& palette, QRgb colour);

// The image's straight (not premultiplied) colours as Format_ARGB32. A premultiplied
// image is divided out here with integer arithmetic: Qt's own conversion divides by an
// approximate reciprocal whose last bit differs between processors, so that a colour
// halfway between two values came out one unit apart on different machines.
QImage Straight_colours(const QImage& image);

// Maps every pixel to its nearest palette colour. With a transparent entry at index 0,
// pixels less than half opaque become that entry; every other pixel becomes opaque.
QImage To_indexed(const QImage& image, const Palette& palette);

// A palette of at most `count` colours that represents the opaque pixels of the images
// well (median cut). The result depends only on the pixels, never on hash order.
Palette Median_cut(const QList<QImage>& images, int count);

}  // namespace tuko::assets
