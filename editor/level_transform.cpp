/*
 * Copies each square of a level to its new place in a fresh Records; no two squares share a
 * target, so the result is filled completely.
 */
#include "editor/level_transform.h"

#include "game/board.h"

namespace tuko::editor {

namespace {

int At(int x, int y) {
    return y * Interior_columns + x;
}

}  // namespace

Records Mirrored_left_right(const Records& level) {
    Records out;
    for (int y = 0; y < Interior_rows; ++y)
        for (int x = 0; x < Interior_columns; ++x)
            out[At(Interior_columns - 1 - x, y)] = level[At(x, y)];
    return out;
}

Records Mirrored_top_bottom(const Records& level) {
    Records out;
    for (int y = 0; y < Interior_rows; ++y)
        for (int x = 0; x < Interior_columns; ++x)
            out[At(x, Interior_rows - 1 - y)] = level[At(x, y)];
    return out;
}

Records Shifted(const Records& level, int dx, int dy) {
    Records out;
    // In C++ -1 % 7 is -1, so the size is added and the remainder taken again: column 0 shifted by
    // -1 goes to 6.
    const auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
    for (int y = 0; y < Interior_rows; ++y)
        for (int x = 0; x < Interior_columns; ++x)
            out[At(wrap(x + dx, Interior_columns), wrap(y + dy, Interior_rows))] = level[At(x, y)];
    return out;
}

}  // namespace tuko::editor
