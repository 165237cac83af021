// A huge map file: loading its last level reads that level and nothing else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/level_loader.h"
#include "tests/support/fixture.h"

namespace tuko::testing {
namespace {

// Bytes this process has read through read() and friends so far.
long long Bytes_read() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        long long value = 0;
        io >> value;
        if (key == "rchar:") return value;
    }
    return -1;
}

class Sparse_file : public ::testing::TestWithParam<long long> {};

TEST_P(Sparse_file, LastLevelLoadsWithoutReadingTheRest) {
    const long long size = GetParam();
    const long long levels = size / Level_bytes;
    Temp_dir dir;
    const std::string map = dir / "huge.mp";

    // All holes (zeros: floor) but the last level.
    std::vector<std::string> rows(6, "       ");
    rows[3] = "  @$. #";
    Write_map(dir / "last.mp", Level_of(rows));
    std::ifstream last_in(dir / "last.mp", std::ios::binary);
    const std::string last{std::istreambuf_iterator<char>(last_in), {}};
    const int fd = open(map.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    ASSERT_EQ(pwrite(fd, last.data(), last.size(), (levels - 1) * Level_bytes),
              static_cast<ssize_t>(last.size()));
    close(fd);

    Recording_sink sink;
    Game game{sink};

    // What reading /proc/self/io costs itself, to take it off the measurement.
    const long long a = Bytes_read(), b = Bytes_read();
    Load_file_level(game, map, static_cast<std::int32_t>(levels));
    const long long c = Bytes_read();
    const long long read_by_load = (c - b) - (b - a);

    EXPECT_EQ(game.Level_count, levels);
    EXPECT_EQ(game.Player_x, 3);
    EXPECT_EQ(game.Player_y, 4);
    EXPECT_EQ(game.Board[4][4], Box);
    EXPECT_EQ(game.Board[7][4], Wall);
    EXPECT_EQ(game.Goals_left, 1);
    // One level is 168 bytes; a few bytes of slack for the digits of rchar growing.
    EXPECT_GE(read_by_load, Level_bytes - 8);
    EXPECT_LE(read_by_load, Level_bytes + 8);
}

// 2 GiB, just past what a signed 32-bit offset holds; and past 4 GiB.
INSTANTIATE_TEST_SUITE_P(Sizes, Sparse_file,
                         ::testing::Values(2LL << 30, (4LL << 30) + 5 * Level_bytes + 3));

}  // namespace
}  // namespace tuko::testing
