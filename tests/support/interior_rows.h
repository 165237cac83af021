#pragma once

#include <string>
#include <vector>

#include "game/cell_text.h"
#include "game/level_loader.h"

namespace tuko::testing {

// The 42 records of a level drawn as 6 rows of 7 interior characters in the
// text format's letters, '@' a start square.
inline Records Records_of_rows(const std::vector<std::string>& rows) {
    Records r{};
    for (int y = 0; y < Interior_rows; ++y)
        for (int x = 0; x < Interior_columns; ++x) {
            const char c = rows[y][x];
            r[y * Interior_columns + x] = c == '@' ? Start : Cell_of_text(c)->code;
        }
    return r;
}

}  // namespace tuko::testing
