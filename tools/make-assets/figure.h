#pragma once

#include <QPainterPath>

namespace tuko::assets {

// Width and height of the standing figure's outline, in its own units.
constexpr double figure_width = 19;
constexpr double figure_height = 45;

// The silhouette of a person standing face on, arms at the sides, feet apart; its top
// left corner is (0, 0). Scale it to draw the figure at any size.
QPainterPath Figure();

}  // namespace tuko::assets
