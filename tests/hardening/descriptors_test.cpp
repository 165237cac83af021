// Failed loads, however many, leave no file descriptor open.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "files/map_file_error.h"
#include "game/level_loader.h"
#include "tests/support/fixture.h"

namespace tuko::testing {

using namespace files;  // the failure numbers
namespace {

// Counting goes through a directory iterator that itself holds a descriptor on the folder, so
// every result is one too high. Comparing two results cancels that out.
int Open_descriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

const std::vector<std::string> One_level = {
    "#######", "#@ $ .#", "#     #", "#     #", "#     #", "#######",
};

struct Failure {
    const char* name;
    int error;                                   // the Map_file_error number expected
    // Called once per test, with that test's own empty folder.
    std::function<std::string(Temp_dir&)> make;  // makes the map file, returns its path
    std::int32_t level;
};

const Failure Failures[] = {
    {"missing_file", Io_file_not_found, [](Temp_dir& d) { return d / "none.mp"; }, 1},
    {"missing_folder", Io_invalid_filename, [](Temp_dir& d) { return d / "no/none.mp"; }, 1},
    {"folder", Io_access_denied,
     [](Temp_dir& d) {
         std::filesystem::create_directory(d / "maps.mp");
         return d / "maps.mp";
     },
     1},
    {"level_past_the_end", Io_read_beyond_end,
     [](Temp_dir& d) {
         Write_map(d / "a.mp", Level_of(One_level));
         return d / "a.mp";
     },
     2},
    {"level_zero", Io_read_beyond_end,
     [](Temp_dir& d) {
         Write_map(d / "a.mp", Level_of(One_level));
         return d / "a.mp";
     },
     0},
    {"short_last_level", Io_read_beyond_end,
     [](Temp_dir& d) {
         auto records = Level_of(One_level);
         // A level is 168 bytes, 42 records of four bytes; 30 records leave 120, so level 1 starts
         // inside the file but ends past it.
         records.resize(30);
         Write_map(d / "short.mp", records);
         return d / "short.mp";
     },
     1},
    // A pipe cannot seek to the level: the operating system's ESPIPE.
    {"fifo_without_writer", ESPIPE,
     [](Temp_dir& d) {
         // Nothing ever opens the pipe for writing, so a load that opened it in blocking mode
         // would wait here forever.
         mkfifo((d / "pipe.mp").c_str(), 0644);
         return d / "pipe.mp";
     },
     1},
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const Failure& c, std::ostream* out) {
    *out << c.name;
}

class Failed_loads : public ::testing::TestWithParam<Failure> {};

TEST_P(Failed_loads, TenThousandLeaveNoDescriptorOpen) {
    const Failure& failure = GetParam();
    Temp_dir dir;
    Write_map(dir / "good.mp", Concat({Level_of(One_level), Level_of(One_level)}));
    Recording_sink sink;
    Game game{sink};
    const std::string path = failure.make(dir);

    // Taken after the map file is made, so that only the loads can change the count.
    const int before = Open_descriptors();
    int wrong_errors = 0;
    for (int i = 0; i < 10000; ++i) {
        try {
            Load_file_level(game, path, failure.level);
            // Reached only when the load returns without throwing, which is as wrong as another
            // error number.
            ++wrong_errors;
        } catch (const Map_file_error& e) {
            if (e.Error_number() != failure.error) ++wrong_errors;
        }
    }
    EXPECT_EQ(wrong_errors, 0);
    EXPECT_EQ(Open_descriptors(), before);

    // The same game object must still load after all the failures.
    Load_file_level(game, dir / "good.mp", 2);
    EXPECT_EQ(game.Level_count, 2);
    // Positions count from 1: the @ at index 1 of the row at index 1 gives 2, 2.
    EXPECT_EQ(game.Player_x, 2);
    EXPECT_EQ(game.Player_y, 2);
    EXPECT_EQ(game.Goals_left, 1);
    EXPECT_EQ(Open_descriptors(), before);
}

INSTANTIATE_TEST_SUITE_P(Causes, Failed_loads, ::testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::testing
