/*
 * Runs a real game over map files in a temporary folder and checks the order of loads, level
 * numbers and screen effects. Tests write maps through Map or Start, call into the sequence, then
 * compare game, levels and what sink recorded. The game draws through sink, and levels keeps the
 * path that later loads open. The failure tests pin down what has already changed when a load
 * throws.
 */
#include "game/level_sequence.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "files/map_file.h"
#include "game/level_loader.h"
#include "game/moves.h"
#include "tests/support/fixture.h"

namespace tuko::testing {

using files::Map_file_error;
namespace {

using Log = std::vector<std::string>;

// Each level is completed by one push to the right.
const auto One_push = Level_of({"@$.    ", "       ", "       ", "       ", "       ", "       "});

class Sequence : public ::testing::Test {
  protected:
    Temp_dir dir;
    Recording_sink sink;
    // Built while the old folder is still current; the relative name is looked up at the load,
    // when SetUp has already moved into dir.
    files::Map_file_levels levels{files::Default_map_file};
    Game game{sink};
    std::filesystem::path old_cwd = std::filesystem::current_path();

    void SetUp() override { std::filesystem::current_path(dir / ""); }
    void TearDown() override { std::filesystem::current_path(old_cwd); }

    void Map(const std::string& name, int count) {
        Write_map(dir / name, Concat(std::vector<std::vector<std::int32_t>>(count, One_push)));
    }
    // Title state with level 1 of mups.mp under it.
    void Start(int count) {
        // The file has to exist before First_level reads it. Clearing the log then drops the 42
        // squares drawn and the title effects.
        Map("mups.mp", count);
        First_level(game, levels);
        sink.log.clear();
    }
    void Play() {
        Start_of_play(game);
        sink.log.clear();
    }
    void Complete_level() {
        // After the last level nothing new is loaded and the pushed box still covers its goal, so
        // the level is laid again: player at (1, 1), box at (2, 1), goal at (3, 1). game.Level
        // stays as it was.
        Load_level(game, levels.Read(game.Level));  // fresh copy: the push completes it
        sink.log.clear();
        Key_down(game, levels, Arrow_right);
    }
};

TEST_F(Sequence, FirstLevelLoadsTheDefaultFileUnderTheTitle) {
    Map("mups.mp", 2);
    First_level(game, levels);
    EXPECT_EQ(levels.Path(), "mups.mp");
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.Level_count, 2);
    EXPECT_FALSE(game.Playing);
    EXPECT_EQ(sink.Shows(), 42u);
    EXPECT_EQ(sink.Effects(), (Log{"raise title", "restart off"}));
}

// No map was written, so the load throws; the empty log shows that the title effects wait for a
// load that worked.
TEST_F(Sequence, FailedFirstLevelStopsAtTheLoad) {
    EXPECT_THROW(First_level(game, levels), Map_file_error);
    EXPECT_EQ(levels.Path(), "mups.mp");
    EXPECT_EQ(game.Level, 1);
    EXPECT_TRUE(sink.log.empty());
}

TEST_F(Sequence, StartOfPlayLoadsNothing) {
    Start(2);
    Start_of_play(game);
    EXPECT_TRUE(game.Playing);
    EXPECT_EQ(sink.log, (Log{"hide title", "restart on"}));
}

TEST_F(Sequence, NewGameGoesBackToLevelOneAndClearsTheVictoryScreen) {
    Start(3);
    Play();
    game.Level = 3;
    New_game(game, levels);
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(sink.Shows(), 42u);
    EXPECT_EQ(sink.Effects(), (Log{"restart on", "panel hidden", "text reset", "timer off"}));
}

TEST_F(Sequence, RestartReloadsTheLevelOnly) {
    Start(3);
    Play();
    game.Level = 2;
    // Takes the player to (1, 2), so that finding him on (1, 1) proves the board was laid again.
    Key_down(game, levels, Arrow_down);
    sink.log.clear();
    Restart(game, levels);
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(game.Player_x, 1);
    EXPECT_EQ(game.Player_y, 1);
    EXPECT_EQ(sink.Shows(), 42u);
    EXPECT_TRUE(sink.Effects().empty());
}

TEST_F(Sequence, CancelledDialogChangesNothing) {
    Start(3);
    Map("other.mp", 1);
    sink.confirm_dialog = true;
    sink.dialog_name = dir / "other.mp";
    // This confirmed choice makes other.mp the current file, giving the cancelled one a path and a
    // count of 1 to leave alone.
    Load_map_chosen(game, levels, sink);
    game.Level = 1;
    sink.confirm_dialog = false;
    sink.log.clear();
    Load_map_chosen(game, levels, sink);
    EXPECT_EQ(sink.log, (Log{"dialog"}));
    EXPECT_EQ(levels.Path(), dir / "other.mp");
    EXPECT_EQ(game.Level_count, 1);
}

TEST_F(Sequence, LoadMapLoadsLevelOneAndTouchesNothingElse) {
    Start(3);
    Play();
    game.Level = 3;
    Map("other.mp", 2);
    sink.confirm_dialog = true;
    sink.dialog_name = dir / "other.mp";
    Load_map_chosen(game, levels, sink);
    EXPECT_EQ(levels.Path(), dir / "other.mp");
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.Level_count, 2);
    EXPECT_TRUE(game.Playing);
    EXPECT_EQ(sink.Effects(), (Log{"dialog"}));
    EXPECT_EQ(sink.Shows(), 42u);
}

TEST_F(Sequence, CompletedLevelShowsTheMessageThenLoadsTheNext) {
    Start(3);
    Play();
    Complete_level();
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(sink.Effects(), (Log{"level message"}));
    EXPECT_EQ(sink.Shows(), 3u + 42u);
}

TEST_F(Sequence, LastLevelBringsTheFinalVictory) {
    Start(2);
    Play();
    Complete_level();
    Complete_level();
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(sink.Effects(), (Log{"restart off", "panel shown", "timer on"}));
    // The push alone is drawn: level 2 of 2 is the last, so no load follows.
    EXPECT_EQ(sink.Shows(), 3u);
    EXPECT_TRUE(game.Playing);

    // Keys still move the covered board, and a completing push wins again.
    Complete_level();
    EXPECT_EQ(sink.Effects(), (Log{"restart off", "panel shown", "timer on"}));
}

TEST_F(Sequence, OneLevelFileGoesStraightToTheVictory) {
    Start(1);
    Play();
    Complete_level();
    EXPECT_EQ(sink.Effects(), (Log{"restart off", "panel shown", "timer on"}));
}

TEST_F(Sequence, LevelBeyondTheCountNeverReachesTheVictory) {
    Start(2);
    Play();
    game.Level = 5;  // e.g. the file shrank
    Load_level(game, levels.Read(1));
    sink.log.clear();
    // 5 is not equal to the count of 2, so the push is handled like that of an ordinary level:
    // message, Level raised to 6, then a read beyond the two levels, which throws.
    EXPECT_THROW(Key_down(game, levels, Arrow_right), Map_file_error);
    EXPECT_EQ(sink.Effects(), (Log{"level message"}));
    EXPECT_EQ(game.Level, 6);  // raised before the failing load
}

TEST_F(Sequence, FailedNewGameLeavesTheVictoryScreenUp) {
    Start(1);
    Play();
    Complete_level();
    std::filesystem::remove(dir / "mups.mp");
    // Level is reset to 1 before the read that throws, while the screen calls come after it and
    // are not reached.
    game.Level = 7;
    sink.log.clear();
    EXPECT_THROW(New_game(game, levels), Map_file_error);
    EXPECT_EQ(game.Level, 1);
    EXPECT_TRUE(sink.log.empty());
}

TEST_F(Sequence, FailedLoadMapKeepsTheNewNameAndLevelOne) {
    Start(3);
    Play();
    game.Level = 3;
    sink.confirm_dialog = true;
    sink.dialog_name = dir / "missing.mp";
    // The new path and level 1 are set before the load, so its failure does not bring the old map
    // back.
    EXPECT_THROW(Load_map_chosen(game, levels, sink), Map_file_error);
    EXPECT_EQ(levels.Path(), dir / "missing.mp");
    EXPECT_EQ(game.Level, 1);
    EXPECT_THROW(Restart(game, levels), Map_file_error);  // every later load opens the new name
}

}  // namespace
}  // namespace tuko::testing
