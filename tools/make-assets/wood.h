#pragma once

#include <QRgb>

namespace tuko::assets {

// A repeatable pseudo-random number in [0, 1) for a pixel; the same arguments always
// give the same number, on every machine.
double Noise(int x, int y, int seed);

// Wood grain seen along a plank running left to right: the position in [0, 1) within
// the growth ring that passes through (x, y). Rings wave gently along the plank.
double Grain(double x, double y, int seed);

// A colour between dark and light by t in [0, 1].
QRgb Mix(QRgb dark, QRgb light, double t);

}  // namespace tuko::assets
