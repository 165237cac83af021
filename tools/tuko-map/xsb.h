#pragma once

// The standard text form of box-pushing levels: '#' wall, ' ' (or '-', '_')
// floor, '$' box, '.' goal, '*' box on goal, '@' player, '+' player on goal.

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "cell_text.h"
#include "record_codec.h"

namespace tuko::map_tool {

struct Text_level {
    std::string title;               // the last non-board line before the level, if any
    std::vector<std::string> rows;   // the board lines as written
    std::vector<std::string> notes;  // comment lines that follow the level
    int first_line = 0;              // line number of its first board row, from 1
};

// Every level of a text, in order. Levels are runs of board lines; anything
// else (blank lines, comments, titles) separates them.
std::vector<Text_level> Parse_levels(std::istream& in);

// The 42 map file records of a text level, or nothing with `reason` set when
// the level cannot be stored (too large, no player, ...).
std::optional<Records> To_records(const Text_level& level, std::string& reason);

// The level's 42 records as text, border wall included (8 lines of 9 characters).
std::string Records_text(const Records& records);

}  // namespace tuko::map_tool
