// play's move string parsing on arbitrary strings, and the moves it accepts
// replayed through the rules.
#include <memory>

#include "files/map_file.h"
#include "fuzz/checks.h"
#include "fuzz/invariants.h"
#include "game/level_loader.h"
#include "game/moves.h"
#include "game/record_codec.h"
#include "tools/tuko-map/tool.h"

namespace tuko::fuzz {

namespace {

constexpr const char* Move_letters = "lurdLURD";

// Gives the direction Check_moves expects Parse_moves to have returned. The default stands for 'd'
// and 'D' alone, because the caller gets here only once every letter is known to be in
// Move_letters.
std::int32_t Expected_direction(char letter) {
    switch (letter) {
        case 'l':
        case 'L':
            return Left;
        case 'u':
        case 'U':
            return Up;
        case 'r':
        case 'R':
            return Right;
        default:
            return Down;
    }
}

// A level with room to walk, boxes to push and walls to bump into.
std::string Replay_level() {
    // Six rows of 7 characters make exactly Level_records, so rows[k] is record k: the '@' at k =
    // 11 starts the player at (5, 2). Three goals lie uncovered, so Goals_left begins at 3.
    const char* rows =
        "  #    "
        " $. @$ "
        "  *  . "
        " #  $  "
        " .   # "
        "       ";
    std::string bytes;
    for (int k = 0; k < Level_records; ++k) {
        std::int32_t code = Floor;
        switch (rows[k]) {
            case '#':
                code = Wall;
                break;
            case '$':
                code = Box;
                break;
            case '.':
                code = Goal;
                break;
            case '*':
                code = Box_on_goal;
                break;
            case '@':
                code = Start;
                break;
        }
        unsigned char record[Record_bytes];
        Encode_record(code, record);
        bytes.append(reinterpret_cast<const char*>(record), Record_bytes);
    }
    return bytes;
}

// Stops at the first problem and names its move counting from 1; an empty string means none turned
// up. No moves at all still loads the level.
std::string Replay(const std::vector<std::int32_t>& moves) {
    // Game keeps a reference to the sink, so the sink is declared first and destroyed last.
    Checking_sink sink;
    auto game = std::make_unique<Game>(sink);
    Load_level(*game, files::Read_map_level_of(Replay_level(), 1));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const bool completed = Make_move(*game, moves[i]);
        if (!sink.problem.empty()) return "move " + std::to_string(i + 1) + ": " + sink.problem;
        if (auto broken = Broken_invariant(*game); !broken.empty())
            return "after move " + std::to_string(i + 1) + ": " + broken;
        if (completed) break;  // as play stops at the completing push
    }
    return {};
}

// The letter at `at` as a message must show it: a whole UTF-8 character, never
// part of one, and '?' for a control character or a byte that begins no character.
std::string Shown_letter(const std::string& text, std::size_t at) {
    // Where char is signed, a byte such as 0xc3 would be negative without the cast and pass for a
    // control character.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7f) return "?";
    if (lead < 0x80) return text.substr(at, 1);
    std::size_t length = 0;
    // The high bits of the first byte give the length: 0xc3 & 0xe0 is 0xc0, so 2. A lone
    // continuation byte such as 0xa9 matches no pattern and leaves 0.
    if ((lead & 0xe0) == 0xc0) length = 2;
    if ((lead & 0xf0) == 0xe0) length = 3;
    if ((lead & 0xf8) == 0xf0) length = 4;
    if (length == 0 || at + length > text.size()) return "?";
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) return "?";
    return text.substr(at, length);
}

}  // namespace

std::string Check_moves(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A zero byte counts as bad too: text keeps it, being built with its size, while the set of
    // letters ends before its terminator.
    const std::size_t bad = text.find_first_not_of(Move_letters);

    std::vector<std::int32_t> moves;
    try {
        moves = map_tool::Parse_moves(text);
    } catch (const map_tool::Tool_error& e) {
        if (bad == std::string::npos)
            return std::string("refused a valid move string: ") + e.what();
        // `bad` counts from 0 and the message from 1: for "lux" it must begin with "move 3 is
        // 'x'". What follows that beginning is not compared.
        const std::string named =
            "move " + std::to_string(bad + 1) + " is '" + Shown_letter(text, bad) + "'";
        if (std::string(e.what()).rfind(named, 0) != 0)
            return std::string("the message does not name the first bad letter: ") + e.what();
        return {};
    }
    if (bad != std::string::npos) return "accepted a non-move at " + std::to_string(bad + 1);
    if (moves.size() != text.size()) return "not one move per letter";
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i] != Expected_direction(text[i]))
            return "wrong direction for letter " + std::to_string(i + 1);
    return Replay(moves);
}

}  // namespace tuko::fuzz
