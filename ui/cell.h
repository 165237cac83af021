#pragma once

#include <cstdint>
#include <optional>

#include "ui/toolkit/image_strip.h"
#include "ui/toolkit/picture.h"

namespace tuko {

// One square of the board: a picture that draws tiles into a 50 x 50
// bitmap of its own, at the screen's pixel ratio. No click handler: clicks on
// the board do nothing.
class Cell : public toolkit::Picture {
    Q_OBJECT

  public:
    explicit Cell(QWidget* owner) : Picture(owner) {}

    const toolkit::Image_strip* Tiles = nullptr;

    // Shows picture n: the tile n for 0..5, the box for 6 (a box on a goal),
    // else a white square with a black outline.
    void Draw_tile(std::int32_t n);

  protected:
    void Draw_at(int scale) override;

  private:
    std::optional<std::int32_t> picture_;  // the picture shown, once one is
};

}  // namespace tuko
