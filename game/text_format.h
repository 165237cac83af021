#pragma once

// The standard text form of box-pushing levels, read in full and written plainly.
//
// Reading. A level is a run of board rows in the characters of cell_text.h,
// or in the letters of some other tools ('p' player, 'P' player on a goal, 'b'
// box, 'B' box on a goal) in a line that holds a wall, where they cannot be a
// word. A count before a character repeats it ("3#", "2 ", "4-"), and '|'
// splits one line into several rows ("5#|#@$.#|5#"). A line of boxes or floor
// alone that reaches no square of the rows next to it but their walls (a rule
// such as "*****" between levels, or decoration outside the outer wall, which
// no player reaches), or a line of boxes, floor or walls alone wider than the
// board beside rows that are not, belongs to no level: it ends the one above. Between levels stand
// blank lines,
// ';' comments, "Title:", "Author:" and "Comment:" lines (a "Comment:" line with
// nothing after it opens a block that "Comment-End:" closes) and other text.
// Each level is trimmed to its own extent (spaces around it are layout; '-'
// and '_' are floor that counts) and laid on the 9 x 8 board where only its
// walls and the floor outside them fall on the border, nearest the middle;
// floor outside its walls and squares it does not cover become wall.
//
// Writing. Each level as 8 rows of 9 characters, the border wall drawn, which
// every common tool reads. Squares the text has no character for are written
// as floor and named on a comment line after the rows, "; code 7 at (3,2)",
// that Import_text reads back, so a level survives the trip through text
// exactly: the same goes for start squares beyond the one drawn as '@' (the
// last in reading order, where the game puts the player) and for a level with
// none ("; no start square").
//
// Nothing here reads or writes files.

#include <string>
#include <string_view>
#include <vector>

#include "game/record_codec.h"

namespace tuko {

// What is wrong with a text and where. Messages about a level begin with
// "level N: " (levels counted from 1 in the order of the text, refused ones
// included); what follows names the cause.
struct Text_error {
    int line;  // counted from 1
    std::string message;
};

struct Text_import {
    std::vector<Records> levels;     // the levels that could be stored, in order
    std::vector<Text_error> errors;  // one for each level or line that could not
};

// Every level of the text, each fitted to the 7 x 6 interior, or an error for it.
Text_import Import_text(std::string_view text);

// One level as plain text rows, with the comment lines after them that the level needs.
std::string Level_text(const Records& level);

// What `tuko-map export` prints: every level after a "; N" line, a blank line between.
std::string Export_text(const std::vector<Records>& levels);

// A level with what the text says about it.
struct Text_level {
    Records records{};
    std::string title;               // from "Title:", else the text line right above the rows
    std::string author;              // from "Author:" right after the rows, else right above them
    std::vector<std::string> notes;  // comment lines right after the rows, ';' taken off
    int line = 0;                    // the line of its first row
};

struct Text_levels {
    std::vector<Text_level> levels;
    std::vector<Text_error> errors;
};

// Import_text with the titles, authors and notes kept.
Text_levels Read_text(std::string_view text);

// Levels as a text collection that Read_text reads back with the same
// squares, titles, authors and notes: each level after a "; N" line, N its
// number, when it has no title, its rows, then "Title:", "Author:" and a ';'
// line for each note; a blank line between levels. Untitled levels come out
// as Export_text writes them.
std::string Collection_text(const std::vector<Text_level>& levels);

// The largest row and the most rows a level may have in the text before it is
// refused unread, so that counts cannot make a few bytes into gigabytes.
constexpr int Text_max_row = 256;
constexpr int Text_max_rows = 256;

}  // namespace tuko
