/*
 * Loads levels from small map files and checks what the game holds afterwards, both when the load
 * succeeds and when it fails part of the way. A test writes a file into its temporary directory,
 * picks it with Use and calls Load, which fills the game's board, player, goals and level count
 * and reports the squares to the recording sink. The sink's log shows which squares were drawn and
 * in what order. Failures arrive as Map_file_error, whose number and text are compared, and the
 * state left behind shows how far the load got.
 */
#include "files/map_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "files/map_reader.h"
#include "tests/support/fixture.h"

namespace tuko::testing {

using namespace tuko::files;
namespace {

// The 7 by 6 squares inside the border, which the file does not store. Record 8 is the start, at x
// 2, y 2. Three goals are open and a fourth is under a box.
const std::vector<std::string> Plain = {
    "#######", "#@ $ .#", "#  $ .#", "# *   #", "#    .#", "#######",
};

class Loader : public ::testing::Test {
  protected:
    // Declared before game, which is constructed with it.
    Recording_sink sink;
    Game game{sink};
    Temp_dir dir;

    std::string path;

    // Must come before Load, which reads whatever path was set last.
    void Use(const std::string& name) { path = dir / name; }
    void Load(std::int32_t level) { Load_file_level(game, path, level); }

    // Looks at the squares outside the interior alone, so the level's own walls do not matter.
    bool Border_is_wall() const {
        for (int x = 0; x < Board_columns; ++x)
            for (int y = 0; y < Board_rows; ++y)
                if (!Is_interior(x, y) && game.Board[x][y] != Wall) return false;
        return true;
    }
};

TEST_F(Loader, ShowsEverySquareInReadingOrderRightAfterReadingIt) {
    Write_map(dir / "a.mp", Level_of(Plain));
    Use("a.mp");
    Load(1);

    // One entry for each of the 42 records. The border is rebuilt without being shown.
    ASSERT_EQ(sink.log.size(), static_cast<std::size_t>(Level_records));
    const auto codes = Level_of(Plain);
    for (int k = 0; k < Level_records; ++k) {
        // With 7 squares to a row and both coordinates from 1, record 8 is x 2, y 2.
        const auto [x, y] = Square_of_record(k);
        EXPECT_EQ(sink.log[k], "show " + std::to_string(x) + " " + std::to_string(y) + " " +
                                   std::to_string(codes[k]));
    }
    EXPECT_TRUE(Border_is_wall());
    EXPECT_EQ(game.Board[2][2], Floor);  // the start square is stored as floor
    EXPECT_EQ(game.Board[4][2], Box);
    EXPECT_EQ(game.Board[3][4], Box_on_goal);
    EXPECT_EQ(game.Player_x, 2);
    EXPECT_EQ(game.Player_y, 2);
    EXPECT_EQ(game.Goals_left, 3);  // the box on a goal does not count
    EXPECT_EQ(game.Level_count, 1);
}

TEST_F(Loader, KeepsOddCodesAndStandsOnTheLastStartSquare) {
    // Codes without a meaning of their own are stored and shown unchanged. Start squares turn to
    // floor, and of the three here the last read decides where the player stands.
    std::vector<std::int32_t> codes(Level_records, 0);
    codes[0] = 4;
    codes[1] = 5;
    codes[2] = 7;
    codes[3] = -1;
    codes[4] = 33554432;
    codes[20] = 4;  // x 7, y 3
    codes[22] = 4;  // x 2, y 4: last in reading order
    Write_map(dir / "odd.mp", codes);
    Use("odd.mp");
    Load(1);

    EXPECT_EQ(game.Board[2][1], 5);
    EXPECT_EQ(game.Board[3][1], 7);
    EXPECT_EQ(game.Board[4][1], -1);
    EXPECT_EQ(game.Board[5][1], 33554432);
    EXPECT_EQ(game.Board[1][1], Floor);
    EXPECT_EQ(game.Board[7][3], Floor);
    EXPECT_EQ(game.Player_x, 2);
    EXPECT_EQ(game.Player_y, 4);
    // The sink is given the code from the file, while the board has floor on the same square.
    EXPECT_EQ(sink.log[0], "show 1 1 4");
    EXPECT_EQ(sink.log[4], "show 5 1 33554432");
    EXPECT_EQ(game.Goals_left, 0);
}

TEST_F(Loader, LevelWithoutStartSquareLeavesThePlayerWhereHeWas) {
    auto other = Level_of(Plain);
    other[8] = 0;  // no start square
    Write_map(dir / "two.mp",
              Concat({Level_of({"@      ", "       ", "       ", "       ", "       ", "       "}),
                      other}));
    Use("two.mp");
    // Puts the player at x 1, y 1, the place he has to keep through the second load.
    Load(1);
    Load(2);
    EXPECT_EQ(game.Player_x, 1);
    EXPECT_EQ(game.Player_y, 1);
    EXPECT_EQ(game.Board[1][1], Wall);  // whatever the square now holds
}

TEST_F(Loader, ReloadRestoresTheLevel) {
    Write_map(dir / "a.mp", Level_of(Plain));
    Use("a.mp");
    Load(1);
    // Changes the board, the goals and the player as play would, so that the second load has
    // something to restore.
    game.Board[4][2] = Floor;
    game.Board[5][2] = Box;
    game.Goals_left = 0;
    game.Player_x = 3;
    Load(1);
    EXPECT_EQ(game.Board[4][2], Box);
    EXPECT_EQ(game.Board[5][2], Floor);
    EXPECT_EQ(game.Goals_left, 3);
    EXPECT_EQ(game.Player_x, 2);
}

// Whole levels counted, by file size in records and loose bytes.
struct Count_case {
    int records;
    int extra_bytes;
    // A record has 4 bytes, so a level has 42 * 4 = 168. 41 records and 3 bytes make 167 and no
    // level. 83 records and 3 bytes make 335, one short of two levels.
    int levels;
};

// GoogleTest finds this by the type's namespace and prints it in place of raw bytes.
void PrintTo(const Count_case& c, std::ostream* os) {
    *os << c.records << " records " << c.extra_bytes << " bytes";
}

class Level_count_test : public Loader, public ::testing::WithParamInterface<Count_case> {};

TEST_P(Level_count_test, CountsWholeLevelsOnly) {
    const auto& c = GetParam();
    Write_map(dir / "n.mp", std::vector<std::int32_t>(c.records, 0), c.extra_bytes);
    Use("n.mp");
    // Files without a whole level make the load fail. The error is dropped because the count must
    // be right either way.
    try {
        Load(1);
    } catch (const Map_file_error&) {
    }
    EXPECT_EQ(game.Level_count, c.levels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Level_count_test,
                         ::testing::Values(Count_case{0, 0, 0}, Count_case{41, 3, 0},
                                           Count_case{42, 0, 1}, Count_case{42, 3, 1},
                                           Count_case{85, 0, 2},  // 340 bytes
                                           Count_case{83, 3, 1}, Count_case{126, 0, 3}));

TEST_F(Loader, LevelPastTheLastStoresTheTrailingRecordsThenFails) {
    // Ten records are the first row of 7 and three squares of the second: wall, start, floor.
    auto trailing = Level_of(Plain);
    trailing.resize(10);  // #######, #@ $
    // The two loose bytes are half of an eleventh record, so reading that one fails.
    Write_map(dir / "t.mp", Concat({Level_of(Plain), trailing}), 2);
    Use("t.mp");
    Load(1);
    // Moved off the start, so that the check below shows the failed load setting him back on it.
    game.Player_x = 5;
    game.Player_y = 5;
    sink.log.clear();

    try {
        Load(2);
        FAIL() << "no error";
    } catch (const Map_file_error& e) {
        EXPECT_EQ(e.Error_number(), 100);
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    EXPECT_EQ(game.Level_count, 1);
    EXPECT_EQ(sink.log.size(), 10u);  // the failing record is not drawn
    // The tenth record, index 9: x 3, y 2, floor.
    EXPECT_EQ(sink.log.back(), "show 3 2 0");
    EXPECT_EQ(game.Player_x, 2);  // the start square among the records read
    EXPECT_EQ(game.Player_y, 2);
    // Goals are counted among the records read. Those left from level 1 at (6,2), (6,3) and (6,5)
    // are still on the board but do not count.
    EXPECT_EQ(game.Goals_left, 0);
    EXPECT_EQ(game.Board[4][2], Box);  // cells after the failure keep their codes
    EXPECT_EQ(game.Board[6][2], Goal);
}

TEST_F(Loader, GoalsAmongPartlyReadCellsAreCounted) {
    Write_map(dir / "g.mp", Level_of({"..#...."}));  // 7 records: no whole level
    Use("g.mp");
    EXPECT_THROW(Load(1), Map_file_error);
    // Six of the seven records are goals and one is a wall. They are counted even though the level
    // breaks off after them.
    EXPECT_EQ(game.Goals_left, 6);
    EXPECT_EQ(sink.Shows(), 7u);
    EXPECT_EQ(game.Level_count, 0);
}

// Levels that fail while passing over earlier ones: only the border and the count change.
class Skip_failure : public Loader, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(Skip_failure, ChangesOnlyTheBorderAndTheCount) {
    Write_map(dir / "two.mp", Concat({Level_of(Plain), Level_of(Plain)}));
    Use("two.mp");
    // Values that loading Plain would not leave, so a change to one of them shows.
    game.Board[3][3] = 77;
    game.Goals_left = 9;
    game.Player_x = 4;
    game.Player_y = 4;
    try {
        Load(GetParam());
        FAIL() << "no error";
    } catch (const Map_file_error& e) {
        EXPECT_EQ(e.Error_number(), 100);
    }
    EXPECT_TRUE(Border_is_wall());
    // The count is taken from the file's size before the level is looked for, so it is set even
    // though the load fails.
    EXPECT_EQ(game.Level_count, 2);
    EXPECT_EQ(game.Board[3][3], 77);
    EXPECT_EQ(game.Goals_left, 9);
    EXPECT_EQ(game.Player_x, 4);
    EXPECT_EQ(game.Player_y, 4);
    EXPECT_TRUE(sink.log.empty());
}

// Numbers below 1 and numbers past the two levels in the file. At 42 records a level, the position
// for INT32_MAX goes beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(Levels, Skip_failure,
                         ::testing::Values(0, -1, INT32_MIN, 4, 1000000, INT32_MAX));

// Failures at opening: only the border is rebuilt, the message names the cause.
struct Open_case {
    const char* name;
    int code;
    const char* message;
};

void PrintTo(const Open_case& c, std::ostream* os) {
    *os << c.name;
}

class Open_failure : public Loader, public ::testing::WithParamInterface<Open_case> {};

TEST_P(Open_failure, ReportsTheCauseAndChangesOnlyTheBorder) {
    // Needed by the "folder" case, where the path names a directory.
    std::filesystem::create_directory(dir / "folder");
    Use(GetParam().name);
    // Differs from what any load here would set, so it shows that the failure comes before the
    // count.
    game.Level_count = 12;
    game.Goals_left = 3;
    game.Board[2][2] = 6;
    try {
        Load(1);
        FAIL() << "no error";
    } catch (const Map_file_error& e) {
        EXPECT_EQ(e.Error_number(), GetParam().code);
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_TRUE(Border_is_wall());
    EXPECT_EQ(game.Level_count, 12);
    EXPECT_EQ(game.Goals_left, 3);
    EXPECT_EQ(game.Board[2][2], 6);
    EXPECT_TRUE(sink.log.empty());
}

// The system reports ENOENT both for a missing file and for a missing folder above it, yet the
// numbers differ, 2 and 3. The tests are named by code, so the codes must not repeat.
INSTANTIATE_TEST_SUITE_P(Causes, Open_failure,
                         ::testing::Values(Open_case{"missing.mp", 2, "File not found"},
                                           Open_case{"nowhere/x.mp", 3, "Invalid filename"},
                                           Open_case{"folder", 5, "File access denied"}),
                         [](const auto& info) { return "code" + std::to_string(info.param.code); });

TEST_F(Loader, FileFolderInThePathIsAnInvalidName) {
    Write_map(dir / "a.mp", Level_of(Plain));
    // Here a.mp is a file used as a folder, which the system reports as ENOTDIR.
    Use("a.mp/b.mp");
    try {
        Load(1);
        FAIL() << "no error";
    } catch (const Map_file_error& e) {
        EXPECT_EQ(e.Error_number(), 3);
    }
}

TEST_F(Loader, UnreadableFileIsAccessDenied) {
    // Permission bits do not stop root, so the open below would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write_map(dir / "a.mp", Level_of(Plain));
    chmod((dir / "a.mp").c_str(), 0);
    Use("a.mp");
    try {
        Load(1);
        FAIL() << "no error";
    } catch (const Map_file_error& e) {
        EXPECT_EQ(e.Error_number(), 5);
        EXPECT_STREQ(e.what(), "File access denied");
    }
}

TEST_F(Loader, NoFreeDescriptorIsTooManyOpenFiles) {
    Write_map(dir / "a.mp", Level_of(Plain));
    Use("a.mp");
    // Copies of a descriptor of the test's own (standard input may be closed)
    // until the process has no free one left.
    const int own = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(own, 0);
    std::vector<int> held{own};
    // dup returns -1 when no descriptor is free. The next line reads errno at once, before another
    // call can change it.
    for (int fd; (fd = dup(own)) >= 0;) held.push_back(fd);
    ASSERT_EQ(errno, EMFILE);
    // Kept for later instead of checked in the handler, so the descriptors are given back before a
    // result is reported. It stays 0 if no error came.
    int code = 0;
    try {
        Load(1);
    } catch (const Map_file_error& e) {
        code = e.Error_number();
    }
    for (int fd : held) close(fd);
    EXPECT_EQ(code, 4);
    EXPECT_STREQ(Map_file_error(4).what(), "Too many open files");
}

TEST_F(Loader, OtherErrorsShowTheirNumber) {
    // Numbers without a row in the table are shown as they are, negative ones included.
    EXPECT_STREQ(Map_file_error(21).what(), "I/O error 21");
    EXPECT_STREQ(Map_file_error(-7).what(), "I/O error -7");
}

// The message follows the cause: a system error outside the game's table reads
// "I/O error N" even where N equals a number of the table (EINTR is 4, EIO 5).
TEST_F(Loader, SystemErrorsOutsideTheTableNeverReadAsARow) {
    const struct {
        int error;
        int number;
        const char* message;
    } table[] = {
        {ENOENT, 2, "File not found"},      {ENOTDIR, 3, "Invalid filename"},
        {EMFILE, 4, "Too many open files"}, {ENFILE, 4, "Too many open files"},
        {EACCES, 5, "File access denied"},  {EISDIR, 5, "File access denied"},
        {EINTR, EINTR, "I/O error 4"},      {EIO, EIO, "I/O error 5"},
        {ELOOP, ELOOP, "I/O error 40"},
    };
    for (const auto& row : table) {
        // The folder of this path exists, so ENOENT means the file itself is missing and gives 2,
        // not 3.
        const Map_file_error e = Open_error(row.error, dir / "a.mp");
        EXPECT_EQ(e.Error_number(), row.number) << row.error;
        EXPECT_STREQ(e.what(), row.message) << row.error;
    }
    // Built from a system error, 5 is EIO and shows its number. Built from the game's number 5, it
    // would be the table's "File access denied".
    EXPECT_STREQ(Map_file_error::System(EIO).what(), "I/O error 5");
}

TEST_F(Loader, ReadOnlyFileLoadsAndIsLeftUntouched) {
    Write_map(dir / "ro.mp", Level_of(Plain));
    // Without write permission, an open that asked for writing would fail here for a user other
    // than root.
    chmod((dir / "ro.mp").c_str(), 0444);
    struct stat before, after;
    stat((dir / "ro.mp").c_str(), &before);
    Use("ro.mp");
    Load(1);
    stat((dir / "ro.mp").c_str(), &after);
    EXPECT_EQ(game.Level_count, 1);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
    EXPECT_EQ(before.st_size, after.st_size);
}

TEST_F(Loader, FailedLoadsLeaveNoDescriptorOpen) {
    Write_map(dir / "a.mp", Level_of(Plain));
    Use("a.mp");
    // dup returns the lowest free descriptor, so closing it at once leaves a mark to compare with.
    // One descriptor left open by a load would push the second probe higher.
    const int probe_before = dup(0);
    close(probe_before);
    // Level 5 of a one-level file, so the file is opened and the failure comes after that. The
    // loop below does the same for loads that succeed.
    for (int i = 0; i < 2000; ++i) EXPECT_THROW(Load(5), Map_file_error);
    for (int i = 0; i < 2000; ++i) Load(1);
    const int probe_after = dup(0);
    close(probe_after);
    EXPECT_EQ(probe_before, probe_after);  // the lowest free descriptor is the same
}

}  // namespace
}  // namespace tuko::testing
