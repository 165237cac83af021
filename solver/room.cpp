#include "solver/room.h"

#include <array>

#include "solver/puzzle.h"

namespace tuko::solver {

namespace {

using Pattern = std::array<const char*, 3>;

// Our own pieces of rooms: '#' wall, '.' floor. Each is laid turned and mirrored at
// random; the open piece is listed twice to keep rooms from filling up with wall.
constexpr Pattern Patterns[] = {
    {"...", "...", "..."}, {"...", "...", "..."}, {"#..", "...", "..."}, {"##.", "#..", "..."},
    {"###", "...", "..."}, {"###", "#..", "#.."}, {"#..", "#..", "#.."}, {".#.", ".#.", "..."},
    {"##.", "##.", "..."}, {"#.#", "...", "..."}, {"...", ".##", "..."}, {"#..", "##.", "..."},
    {"###", "###", "..."}, {".#.", ".#.", ".#."}, {"..#", "...", "#.."}, {"#..", "#..", "##."},
    {"...", ".#.", ".#."}, {"##.", "...", "..."},
};

// The pattern cell that lands on (i, j) of a 3 x 3 block after a turn and a mirror.
bool Pattern_wall(const Pattern& p, int turn, bool mirror, int i, int j) {
    if (mirror) i = 2 - i;
    for (int t = 0; t < turn; ++t) {
        const int k = i;
        i = j;
        j = 2 - k;
    }
    return p[j][i] == '#';
}

// A pattern on every block of a 3 x 3 grid shifted by up to a square either way, so
// that the block edges fall differently from room to room.
Mask Stamp(Random& random) {
    Mask floor = 0;
    const int ox = random.Below(3) - 1, oy = random.Below(3) - 1;
    for (int by = 1 + oy - 3; by <= 6; by += 3)
        for (int bx = 1 + ox - 3; bx <= 7; bx += 3) {
            const Pattern& p = Patterns[random.Below(std::size(Patterns))];
            const int turn = random.Below(4);
            const bool mirror = random.Below(2) == 1;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const int x = bx + i, y = by + j;
                    if (Is_interior(x, y) && !Pattern_wall(p, turn, mirror, i, j))
                        floor |= Bit(Square_of(x, y));
                }
        }
    return floor;
}

}  // namespace

Mask Interior_squares() {
    Mask m = 0;
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 7; ++x) m |= Bit(Square_of(x, y));
    return m;
}

Mask Lone_walls(Mask floor) {
    const Mask walls = Interior_squares() & ~floor;
    Mask lone = 0;
    for (Mask rest = walls; rest != 0; rest &= rest - 1) {
        const int s = Lowest(rest);
        bool touches = false;
        for (int d = 0; d < Direction_count; ++d) touches = touches || !Has(floor, s + Offset[d]);
        if (!touches) lone |= Bit(s);
    }
    return lone;
}

Mask Dead_ends(Mask floor) {
    Mask ends = 0;
    for (Mask rest = floor; rest != 0; rest &= rest - 1) {
        const int s = Lowest(rest);
        int open = 0;
        for (int d = 0; d < Direction_count; ++d) open += Has(floor, s + Offset[d]);
        if (open <= 1) ends |= Bit(s);
    }
    return ends;
}

Mask Largest_area(Mask floor) {
    Mask best = 0;
    for (Mask rest = floor; rest != 0;) {
        const Mask area = Flood(floor, Lowest(rest));
        if (Count(area) > Count(best)) best = area;
        rest &= ~area;
    }
    return best;
}

Mask Build_room(Random& random, const Room_limits& limits) {
    for (int tries = 0; tries < 10000; ++tries) {
        Mask floor = Stamp(random);
        floor |= Lone_walls(floor);  // a stone standing alone looks like noise
        floor = Largest_area(floor);
        if (Is_tidy(floor, limits)) return floor;
    }
    return 0;
}

bool Is_tidy(Mask floor, const Room_limits& limits) {
    const int n = Count(floor);
    if (n < limits.min_floor || n > limits.max_floor) return false;
    if (Has_open_block(floor)) return false;
    return Lone_walls(floor) == 0 && Largest_area(floor) == floor;
}

}  // namespace tuko::solver
