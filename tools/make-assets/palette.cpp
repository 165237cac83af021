/*
 * Reduces full-colour images to palettes. Median_cut counts the colours of the images and splits
 * them into boxes, each of which yields one palette colour; To_indexed then replaces every pixel
 * by a palette index, using Nearest_index. Both start from Straight_colours, so they see the same
 * integer values for the same pixel.
 */
#include "tools/make-assets/palette.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

namespace tuko::assets {

namespace {

// A weighted squared distance that ignores alpha. Its largest value, 9 * 255 * 255 = 585225, fits
// easily in an int.
int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

bool Transparent_at_zero(const Palette& palette) {
    return !palette.isEmpty() && qAlpha(palette[0]) == 0;
}

// One colour of the images and how many pixels have it.
struct Entry {
    std::array<int, 3> rgb;
    long count;
};

// A run of entries that one palette colour will stand for.
struct Box {
    // Iterators into the one entries vector of Median_cut, which must not grow while boxes exist.
    // The boxes never overlap, so sorting one leaves the others alone.
    std::vector<Entry>::iterator begin, end;

    int Range(int channel) const {
        int low = 255, high = 0;
        for (auto it = begin; it != end; ++it) {
            low = std::min(low, it->rgb[channel]);
            high = std::max(high, it->rgb[channel]);
        }
        return high - low;
    }
    int Widest_channel() const {
        int best = 0;
        for (int c = 1; c < 3; ++c) {
            // On a tie the earlier channel wins, red before green before blue.
            if (Range(c) > Range(best)) best = c;
        }
        return best;
    }
    long Pixels() const {
        long n = 0;
        for (auto it = begin; it != end; ++it) n += it->count;
        return n;
    }
    // The average weighted by pixel count, rounded to nearest; the box must not be empty. Three
    // pixels of 10 and one of 21 sum to 51, and (51 + 2) / 4 gives 13.
    QRgb Mean() const {
        std::array<long, 3> sum{};
        const long n = Pixels();
        for (auto it = begin; it != end; ++it) {
            for (int c = 0; c < 3; ++c) sum[c] += long(it->rgb[c]) * it->count;
        }
        return qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n),
                    int((sum[2] + n / 2) / n));
    }
};

// One channel of a premultiplied pixel divided by its alpha (1 to 254), rounded to
// the nearest value, a half upwards.
int Divided(int channel, int alpha) {
    // Channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap matters only if a channel
    // exceeds its alpha.
    return std::min(255, (channel * 255 + alpha / 2) / alpha);
}

}  // namespace

QImage Straight_colours(const QImage& image) {
    if (image.pixelFormat().premultiplied() != QPixelFormat::Premultiplied) {
        return image.convertToFormat(QImage::Format_ARGB32);  // no division: exact
    }
    // From one premultiplied layout to another Qt only moves bytes.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only relabels the bytes; the loop below does the division that makes the label true.
    result.reinterpretAsFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Alpha 0 would divide by zero, and at 255 both forms are equal.
            if (alpha == 0 || alpha == 255) continue;
            line[x] = qRgba(Divided(qRed(line[x]), alpha), Divided(qGreen(line[x]), alpha),
                            Divided(qBlue(line[x]), alpha), alpha);
        }
    }
    return result;
}

// Returns -1 if the palette has no visible entry; among equally close entries the first wins.
int Nearest_index(const Palette& palette, QRgb colour) {
    int best = -1;
    int best_distance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        if (qAlpha(palette[i]) == 0) continue;
        const int d = Distance(palette[i], colour);
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

QImage To_indexed(const QImage& image, const Palette& palette) {
    const QImage source = Straight_colours(image);
    const bool transparent = Transparent_at_zero(palette);
    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    // Remembers the answer for each distinct pixel value, so the palette is searched once per
    // colour, not once per pixel.
    QHash<QRgb, uchar> cache;
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            if (transparent && qAlpha(pixel) < 128) {
                out[x] = 0;
                continue;
            }
            auto found = cache.find(pixel);
            if (found == cache.end()) {
                found = cache.insert(pixel, uchar(Nearest_index(palette, pixel)));
            }
            out[x] = *found;
        }
    }
    return result;
}

Palette Median_cut(const QList<QImage>& images, int count) {
    std::map<QRgb, long> histogram;  // ordered, so the result is reproducible
    for (const QImage& image : images) {
        const QImage source = Straight_colours(image);
        for (int y = 0; y < source.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < source.width(); ++x) {
                // Alpha is forced to 255 so that one colour at different opacities counts as a
                // single entry. The limit of 128 matches To_indexed.
                if (qAlpha(line[x]) >= 128) ++histogram[line[x] | 0xff000000u];
            }
        }
    }
    std::vector<Entry> entries;
    for (const auto& [rgb, n] : histogram) {
        entries.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, n});
    }
    if (entries.empty()) return {};

    std::vector<Box> boxes{{entries.begin(), entries.end()}};
    while (int(boxes.size()) < count) {
        // Split the box whose colours spread widest, weighted by how much of the
        // picture it covers, so large smooth areas get the finest steps.
        int chosen = -1;
        double best_score = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            const Box& box = boxes[i];
            // A single colour cannot be split.
            if (box.end - box.begin < 2) continue;
            const double score = double(box.Range(box.Widest_channel())) * box.Pixels();
            if (score > best_score) {
                best_score = score;
                chosen = i;
            }
        }
        // Every box is down to one colour, so the palette is exact and shorter than count.
        if (chosen < 0) break;
        // A copy, because push_back below may move the boxes.
        Box box = boxes[chosen];
        const int c = box.Widest_channel();
        std::stable_sort(box.begin, box.end,
                         [c](const Entry& a, const Entry& b) { return a.rgb[c] < b.rgb[c]; });
        // Cuts where about half the pixels lie on each side, keeping both parts non-empty. Counts
        // 1, 1, 6 have half 4 and split into {1, 1} and {6}; counts 6, 1, 1 stop at the start, so
        // middle is pushed on by one to give {6} and {1, 1}.
        const long half = box.Pixels() / 2;
        long seen = 0;
        auto middle = box.begin;
        while (middle + 1 != box.end && seen + middle->count <= half) seen += (middle++)->count;
        if (middle == box.begin) ++middle;
        boxes[chosen] = {box.begin, middle};
        boxes.push_back({middle, box.end});
    }
    Palette palette;
    for (const Box& box : boxes) palette.append(box.Mean());
    return palette;
}

}  // namespace tuko::assets
