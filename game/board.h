#pragma once

#include <cstdint>

namespace tuko {

// The board is 9 columns by 8 rows, Board[x][y]; the interior x 1..7, y 1..6
// is the playing area, the ring around it is always wall.
constexpr int Board_columns = 9;
constexpr int Board_rows = 8;
constexpr int Interior_columns = 7;
constexpr int Interior_rows = 6;
constexpr int Level_records = Interior_columns * Interior_rows;

// The codes of a whole board, cells[x][y].
using Board_cells = std::int32_t[Board_columns][Board_rows];

// Cell codes. Any other value a map file holds is kept as it is and walks like floor.
enum Code : std::int32_t {
    Floor = 0,
    Wall = 1,
    Box = 2,
    Goal = 3,
    Start = 4,  // in map files only: the player's start square
    Box_on_goal = 6,
};

// Picture numbers beyond the cell codes: the player, and the player on a goal.
constexpr std::int32_t Player_tile = 4;
constexpr std::int32_t Player_on_goal_tile = 5;

// A square of the board.
struct Square {
    std::int32_t x, y;
};

// A level's records are its interior squares row by row from the top left:
// record k is square (k % 7 + 1, k / 7 + 1).
constexpr Square Square_of_record(int k) {
    return {k % Interior_columns + 1, k / Interior_columns + 1};
}
constexpr int Record_of_square(std::int32_t x, std::int32_t y) {
    return (y - 1) * Interior_columns + (x - 1);
}

inline bool Is_interior(std::int32_t x, std::int32_t y) {
    return x >= 1 && x <= Interior_columns && y >= 1 && y <= Interior_rows;
}

inline bool Holds_box(std::int32_t code) {
    return code == Box || code == Box_on_goal;
}

}  // namespace tuko
