#pragma once

#include <string>

#include "game/game.h"
#include "game/null_sink.h"

namespace tuko::fuzz {

// What holds after every complete load of a level with a start square, and
// after every move from there: a wall all round, the player on an interior
// square he may stand on, and Goals_left counting the uncovered goals.
// Returns the first property broken, empty when all hold.
std::string Broken_invariant(const Game& game);

// The wall all round alone: every load, complete or not, builds it first.
std::string Broken_border(const Game& game);

// A sink that checks every show request names an interior square, and notes
// whether a load read a start square (the loader shows it as code 4).
class Checking_sink : public Null_sink {
  public:
    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override;

    std::string problem;  // the first bad request
    bool start_shown = false;
    int shows = 0;
};

}  // namespace tuko::fuzz
