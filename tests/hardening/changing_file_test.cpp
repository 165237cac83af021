// A map file that changes between two loads: the next load sees the file as
// it is then, and Level_count follows it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "files/map_file_error.h"
#include "game/level_loader.h"
#include "tests/support/fixture.h"

namespace tuko::testing {

using files::Io_read_beyond_end;
using files::Map_file_error;
namespace {

// Level n: the player in column n, everything else floor, one box and goal.
std::vector<std::int32_t> Levels(int count) {
    std::vector<std::vector<std::int32_t>> levels;
    for (int n = 1; n <= count; ++n) {
        std::vector<std::string> rows(6, "       ");
        rows[2] = " $.    ";
        rows[0][(n - 1) % Interior_columns] = '@';
        levels.push_back(Level_of(rows));
    }
    return Concat(levels);
}

enum class How { In_place, Replaced };

struct Change {
    const char* name;
    int levels_before;
    std::int32_t first_load;
    int levels_after;
    int extra_bytes_after;
    How how;
    std::int32_t next_load;
    std::int32_t expected_count;
    bool next_loads;
};

const Change Change_cases[] = {
    {"grown_in_place", 2, 2, 5, 0, How::In_place, 5, 5, true},
    {"grown_by_replacing", 2, 1, 4, 0, How::Replaced, 4, 4, true},
    {"shrunk_below_the_level", 5, 5, 2, 0, How::In_place, 5, 2, false},
    {"shrunk_by_replacing", 5, 4, 3, 0, How::Replaced, 4, 3, false},
    {"shrunk_to_the_level", 5, 3, 3, 0, How::In_place, 3, 3, true},
    {"cut_inside_a_level", 3, 3, 2, 100, How::In_place, 3, 2, false},
    {"cut_to_less_than_a_level", 3, 1, 0, 100, How::In_place, 1, 0, false},
    {"emptied", 3, 2, 0, 0, How::In_place, 1, 0, false},
    {"trailing_bytes_added", 2, 2, 2, 37, How::In_place, 2, 2, true},
};

void PrintTo(const Change& c, std::ostream* out) {
    *out << c.name;
}

class Changing_file : public ::testing::TestWithParam<Change> {};

TEST_P(Changing_file, NextLoadFollowsTheFile) {
    const Change& c = GetParam();
    Temp_dir dir;
    const std::string map = dir / "m.mp";
    Write_map(map, Levels(c.levels_before));
    Recording_sink sink;
    Game game{sink};
    Load_file_level(game, map, c.first_load);
    ASSERT_EQ(game.Level_count, c.levels_before);

    if (c.how == How::In_place) {
        // Rewritten through the same inode, as an editor saving in place does.
        Write_map(map, Levels(c.levels_after), c.extra_bytes_after);
    } else {
        Write_map(dir / "new.mp", Levels(c.levels_after), c.extra_bytes_after);
        std::filesystem::rename(dir / "new.mp", map);
    }

    try {
        Load_file_level(game, map, c.next_load);
        EXPECT_TRUE(c.next_loads);
        EXPECT_EQ(game.Player_x,
                  (c.next_load - 1) % Interior_columns + 1);  // the level loaded is the new file's
        EXPECT_EQ(game.Player_y, 1);
        EXPECT_EQ(game.Goals_left, 1);
    } catch (const Map_file_error& e) {
        EXPECT_FALSE(c.next_loads) << e.what();
        EXPECT_EQ(e.Error_number(), Io_read_beyond_end);
    }
    EXPECT_EQ(game.Level_count, c.expected_count);
}

INSTANTIATE_TEST_SUITE_P(Changes, Changing_file, ::testing::ValuesIn(Change_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::testing
