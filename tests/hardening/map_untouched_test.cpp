// A map file is only ever read: never written, created, changed or locked,
// by a single load or by a whole game, in a read-only file or folder.
//
// The tests may run as root, whom permissions do not stop; so they compare
// what any write would change (contents, size, inode, mtime, ctime, the
// folder's entries) and look for locks while the file is open.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/map_file_error.h"
#include "game/level_loader.h"
#include "game/level_sequence.h"
#include "game/moves.h"
#include "tests/hardening/file_state.h"
#include "tests/hardening/lock_probe.h"
#include "tests/support/fixture.h"

namespace tuko::testing {

using files::Map_file_error;
namespace {

// Three levels and the keys that complete each.
const std::vector<std::vector<std::string>> Levels = {
    {"@$.    ", "       ", "       ", "       ", "       ", "       "},
    {"  @    ", "  $    ", "  .    ", "       ", "       ", "#######"},
    {" @$.   ", "  $    ", "  .    ", "       ", "       ", "       "},
};
const std::vector<std::vector<std::uint16_t>> Solutions = {
    {Arrow_right}, {Arrow_down}, {Arrow_left, Arrow_right, Arrow_right, Arrow_down}};

std::vector<std::int32_t> All_levels() {
    std::vector<std::vector<std::int32_t>> levels;
    for (const auto& rows : Levels) levels.push_back(Level_of(rows));
    return Concat(levels);
}

// Looks for locks on the file at its first show request: the file is open then.
class Probing_sink : public Recording_sink {
  public:
    std::string path;
    std::string locks;
    bool probed = false;

    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override {
        if (!probed && !path.empty()) {
            probed = true;
            locks = Locks_on(path);
        }
        Recording_sink::Show(x, y, n);
    }
};

struct Modes {
    const char* name;
    std::filesystem::perms file, folder;
};

using std::filesystem::perms;
const Modes Mode_cases[] = {
    {"read_only_file", perms(0444), perms(0755)},
    {"read_only_folder", perms(0644), perms(0555)},
    {"both_read_only", perms(0444), perms(0555)},
};

void PrintTo(const Modes& c, std::ostream* out) {
    *out << c.name;
}

class Untouched : public ::testing::TestWithParam<Modes> {
  protected:
    Temp_dir top;
    std::string folder = top / "maps";
    std::string map = folder + "/levels.mp";

    void SetUp() override {
        std::filesystem::create_directory(folder);
        Write_map(map, All_levels());
        std::filesystem::permissions(map, GetParam().file);
        std::filesystem::permissions(folder, GetParam().folder);
    }
    void TearDown() override { std::filesystem::permissions(folder, perms(0755)); }
};

TEST_P(Untouched, LoadsNeitherWriteNorCreateNorLock) {
    const File_state file_before = State_of(map), folder_before = State_of(folder);

    for (std::int32_t level : {1, 2, 3, 4, 0, 3}) {
        Probing_sink sink;
        sink.path = map;
        Game game{sink};
        try {
            Load_file_level(game, map, level);
        } catch (const Map_file_error&) {
            EXPECT_TRUE(level < 1 || level > 3) << "level " << level;
        }
        EXPECT_EQ(sink.locks, "") << "level " << level;
        EXPECT_EQ(game.Level_count, 3);
    }
    Recording_sink sink;
    Game game{sink};
    EXPECT_THROW(Load_file_level(game, folder + "/new.mp", 1), Map_file_error);

    EXPECT_EQ(State_of(map), file_before);
    EXPECT_EQ(State_of(folder), folder_before);
    EXPECT_FALSE(std::filesystem::exists(folder + "/new.mp"));
}

TEST_P(Untouched, AWholeGameLeavesTheFilesAsTheyWere) {
    const std::string other = folder + "/other.mp";
    // Everything placed while the folder may still be written: only root could
    // rename in it once it is read-only.
    std::filesystem::permissions(folder, perms(0755));
    Write_map(other, All_levels());
    std::filesystem::permissions(other, GetParam().file);
    std::filesystem::rename(map, folder + "/mups.mp");
    map = folder + "/mups.mp";
    std::filesystem::permissions(folder, GetParam().folder);
    const File_state map_before = State_of(map), other_before = State_of(other),
                     folder_before = State_of(folder);

    const auto old_folder = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Recording_sink sink;
    files::Map_file_levels levels{files::Default_map_file};
    Game game{sink};
    auto play_all = [&] {
        for (const auto& keys : Solutions)
            for (std::uint16_t key : keys) Key_down(game, levels, key);
    };
    First_level(game, levels);  // mups.mp of the current folder
    Start_of_play(game);
    play_all();
    const bool won_first = sink.log.back() == "timer on";
    New_game(game, levels);
    Key_down(game, levels, Arrow_down);
    Restart(game, levels);
    sink.confirm_dialog = true;
    sink.dialog_name = other;
    Load_map_chosen(game, levels, sink);
    play_all();
    const bool won_second = sink.log.back() == "timer on";
    std::filesystem::current_path(old_folder);

    EXPECT_TRUE(won_first);  // every level was played to the final victory
    EXPECT_TRUE(won_second);
    EXPECT_EQ(game.Level, 3);
    EXPECT_EQ(State_of(map), map_before);
    EXPECT_EQ(State_of(other), other_before);
    EXPECT_EQ(State_of(folder), folder_before);
}

INSTANTIATE_TEST_SUITE_P(Modes, Untouched, ::testing::ValuesIn(Mode_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lock probe itself finds the locks a process holds, so that its silence
// above means something.
struct Held_lock {
    const char* name;
    bool (*take)(int fd);
};

const Held_lock Held_locks[] = {
    {"fcntl_read_lock",
     [](int fd) {
         struct flock lock {};
         lock.l_type = F_RDLCK;
         lock.l_whence = SEEK_SET;
         return fcntl(fd, F_SETLK, &lock) == 0;
     }},
    {"shared_flock", [](int fd) { return flock(fd, LOCK_SH) == 0; }},
};

void PrintTo(const Held_lock& c, std::ostream* out) {
    *out << c.name;
}

class Lock_probe : public ::testing::TestWithParam<Held_lock> {};

TEST_P(Lock_probe, SeesALockThatIsHeld) {
    Temp_dir dir;
    Write_map(dir / "a.mp", All_levels());
    EXPECT_EQ(Locks_on(dir / "a.mp"), "");
    const int fd = open((dir / "a.mp").c_str(), O_RDONLY);
    ASSERT_TRUE(GetParam().take(fd));
    EXPECT_NE(Locks_on(dir / "a.mp"), "");
    close(fd);
    EXPECT_EQ(Locks_on(dir / "a.mp"), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, Lock_probe, ::testing::ValuesIn(Held_locks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::testing
