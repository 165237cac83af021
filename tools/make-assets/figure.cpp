#include "tools/make-assets/figure.h"

#include <QPolygonF>
#include <QTransform>

namespace tuko::assets {

namespace {

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// The figure's left half and its middle; the right half is its mirror image.
QPainterPath Left_half() {
    const QPainterPath parts[] = {
        Ellipse({9.5, 5}, 4.6, 4.9),                                           // head
        Polygon({{8, 9}, {10, 9}, {10, 13}, {8, 13}}),                         // neck
        Polygon({{5, 11.5}, {10, 11.5}, {10, 26.5}, {5.6, 26.5}, {4.6, 13}}),  // body
        // Arm, hanging a little away from the body, and hand.
        Polygon({{5.2, 11.6}, {3.4, 12.6}, {0.4, 26}, {3.2, 26.4}, {5.6, 16}}),
        Ellipse({1.8, 27.4}, 1.8, 2.0),
        // Leg, and foot pointing outwards.
        Polygon({{5.6, 25}, {9.2, 25}, {8.8, 42.5}, {8.9, 45}, {2.4, 45}, {3.2, 43}, {5.2, 42}}),
    };
    QPainterPath half;
    for (const QPainterPath& part : parts) half = half.united(part);
    return half;
}

}  // namespace

QPainterPath Figure() {
    const QPainterPath left = Left_half();
    const QTransform mirror(-1, 0, 0, 1, figure_width, 0);
    return left.united(mirror.map(left)).simplified();
}

}  // namespace tuko::assets
