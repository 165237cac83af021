/*
 * Makes repeatable wood texture from pixel positions: a hash gives each plank seed its phase, sine
 * waves bend the rings, and a clamped blend turns a value into a colour.
 */
#include "tools/make-assets/wood.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tuko::assets {

double Noise(int x, int y, int seed) {
    // A small integer hash (lowbias32); portable, unlike the standard distributions.
    std::uint32_t h = std::uint32_t(x) * 0x9e3779b1u ^ std::uint32_t(y) * 0x85ebca77u ^
                      std::uint32_t(seed) * 0xc2b2ae3du;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The largest hash, 2^32 - 1, still divides to just under 1.
    return double(h) / 4294967296.0;
}

double Grain(double x, double y, int seed) {
    const double phase = 6.2831853 * Noise(seed, 0, 7);
    const double wave = 2.6 * std::sin(x * 0.07 + phase) + 1.2 * std::sin(x * 0.17 + 2 * phase) +
                        0.5 * std::sin(x * 0.41 + y * 0.2 + phase);
    // A ring is 1 / 0.36, about 2.8 units of y, wide.
    const double t = (y + wave) * 0.36 + phase;
    // Floor, not truncation, keeps negative positions in range: -0.3 becomes 0.7.
    return t - std::floor(t);
}

QRgb Mix(QRgb dark, QRgb light, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return qRgb(channel(qRed(dark), qRed(light)), channel(qGreen(dark), qGreen(light)),
                channel(qBlue(dark), qBlue(light)));
}

}  // namespace tuko::assets
