#pragma once

#include <cstdint>

#include "game/board.h"

namespace tuko {

class Sink;

// All the state of the rules. The program has exactly one, owned by the main
// window; tests make their own.
struct Game {
    explicit Game(Sink& shown_on) : sink(shown_on) {}

    Board_cells Board = {};
    std::int32_t Player_x = 0;
    std::int32_t Player_y = 0;
    std::int32_t Goals_left = 0;

    std::int32_t Level = 0;
    std::int32_t Level_count = 0;
    bool Playing = false;

    Sink& sink;
};

}  // namespace tuko
