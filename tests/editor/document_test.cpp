// The editor's document: edits and their undo, saving and loading byte for
// byte, and saves that fail.

#include "editor/document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "editor/searcher.h"
#include "editor/verdict.h"
#include "tests/support/fixture.h"

namespace tuko::editor {
namespace {

using testing::Level_of;
using testing::Temp_dir;

// The array starts as zeros, so a shorter list leaves zeros behind it. The copy checks no bounds:
// codes must not be longer than a level.
Records To_records(const std::vector<std::int32_t>& codes) {
    Records r{};
    std::copy(codes.begin(), codes.end(), r.begin());
    return r;
}

// One push to the right solves this level, which the Searcher test relies on.
const Records level_a =
    To_records(Level_of({"@$.    ", "       ", "       ", "       ", "       ", "      #"}));
// The start is in square 8 and a box in square 10; squares 9 and 15 to 17 are floor, so the edits
// below that draw there really change something.
const Records level_b =
    To_records(Level_of({"#######", "#@ $ .#", "#     #", "#  *  #", "#     #", "#######"}));

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A document of levels a and b, b current, saved: edits start from here.
Document Two_levels(const Temp_dir& dir) {
    Write(dir / "two.mp", Encode_levels({level_a, level_b}));
    Document d = Document::Open(dir / "two.mp");
    // With b last, an added level lands in row 2 and a move up swaps rows 0 and 1.
    d.Set_current(1);
    return d;
}

Records With(Records r, int square, std::int32_t code) {
    r[square] = code;
    return r;
}

struct Edit_case {
    const char* name;
    std::function<void(Document&)> edit;
    std::vector<Records> levels;  // after the edit
    int current;
    // Each is the row, the number of rows removed there and the number inserted: adding after b
    // gives {2, 0, 1}, deleting b gives {1, 1, 0}.
    std::vector<Change> changes;  // what it did to the rows of the list
    // Levels before plus levels after. A draw keeps one of each, an insertion just the new ones,
    // and a move both rows twice, hence 4.
    std::size_t levels_held;      // by its step of undo
};

void PrintTo(const Edit_case& c, std::ostream* os) {
    *os << c.name;
}

const Records empty = Empty_level();
constexpr std::size_t Level_bytes_of_test = Level_records * Record_bytes;
// Counted from zero this is row 1, column 1: 1 * 7 + 1 = 8.
const int b_start = 8;  // (2, 2) in level b

const Edit_case edit_cases[] = {
    {"draw_a_wall",
     [](Document& d) { d.Draw(9, Wall); },
     {level_a, With(level_b, 9, Wall)},
     1,
     {{1, 1, 1}},
     2},
    {"placing_the_start_moves_it",
     [](Document& d) { d.Draw(15, Start); },
     {level_a, With(With(level_b, b_start, Floor), 15, Start)},
     1,
     {{1, 1, 1}},
     2},
    {"drawing_over_the_start_removes_it",
     [](Document& d) { d.Draw(b_start, Box); },
     {level_a, With(level_b, b_start, Box)},
     1,
     {{1, 1, 1}},
     2},
    {"a_stroke_is_one_step",
     [](Document& d) {
         // Every draw reports its own change to the list, so three are expected, yet the whole
         // stroke is one step that holds b once before and once after.
         d.Begin_stroke();
         for (int square : {15, 16, 17}) d.Draw(square, Goal);
         d.End_stroke();
     },
     {level_a, With(With(With(level_b, 15, Goal), 16, Goal), 17, Goal)},
     1,
     {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
     2},
    {"add_after_the_current",
     [](Document& d) { d.Add_level(); },
     {level_a, level_b, empty},
     2,
     {{2, 0, 1}},
     1},
    {"duplicate",
     [](Document& d) { d.Duplicate_level(); },
     {level_a, level_b, level_b},
     2,
     {{2, 0, 1}},
     1},
    {"delete", [](Document& d) { d.Delete_level(); }, {level_a}, 0, {{1, 1, 0}}, 1},
    {"move_up", [](Document& d) { d.Move_level(-1); }, {level_b, level_a}, 0, {{0, 2, 2}}, 4},
    {"insert_text_levels",
     [](Document& d) {
         d.Insert_levels({level_a, level_a});
     },
     {level_a, level_b, level_a, level_a},
     2,
     {{2, 0, 2}},
     2},
};

class Edits : public ::testing::TestWithParam<Edit_case> {
  protected:
    Temp_dir dir;
};

TEST_P(Edits, ChangeTheLevelsAndUndoToTheSavedFile) {
    Document d = Two_levels(dir);
    const std::vector<Records> before = d.Levels();
    // Empties the list of changes, so that the next call returns what the edit alone did.
    d.Take_changes();
    GetParam().edit(d);
    EXPECT_EQ(d.Levels(), GetParam().levels);
    EXPECT_EQ(d.Current(), GetParam().current);
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(d.Take_changes(), GetParam().changes);
    // The step holds the levels the edit changed, not the document.
    const std::size_t level_size = sizeof(Records);
    // The lower bound shows that the levels are counted at all; the upper one allows 256 bytes for
    // the step's own bookkeeping.
    EXPECT_GE(d.History().Bytes_held(), GetParam().levels_held * level_size);
    EXPECT_LE(d.History().Bytes_held(), GetParam().levels_held * level_size + 256);

    ASSERT_TRUE(d.Can_undo());
    d.Undo();
    const Change& last = GetParam().changes.back();
    // Undo reports one change with the two counts exchanged: an added row {2, 0, 1} comes back as
    // {2, 1, 0}. A stroke's three changes are the same, so its last one stands for the whole step.
    EXPECT_EQ(d.Take_changes(), std::vector<Change>({{last.at, last.inserted, last.removed}}));
    EXPECT_EQ(d.Levels(), before);
    EXPECT_EQ(d.Current(), 1);
    EXPECT_FALSE(d.Modified()) << "undone to what the file holds";
    EXPECT_FALSE(d.Can_undo()) << "one edit, one step";

    ASSERT_TRUE(d.Can_redo());
    d.Redo();
    EXPECT_EQ(d.Levels(), GetParam().levels);
    EXPECT_EQ(d.Current(), GetParam().current);
    EXPECT_TRUE(d.Modified());
}

INSTANTIATE_TEST_SUITE_P(Document, Edits, ::testing::ValuesIn(edit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Edits that change nothing leave no step of undo.
TEST(Document, EditsThatChangeNothingLeaveNoStep) {
    Temp_dir dir;
    Document d = Two_levels(dir);
    // Draws the code that is already there.
    d.Draw(0, level_b[0]);
    d.Move_level(+1);  // b is the last level
    d.Begin_stroke();
    d.End_stroke();
    // Squares run from 0 to Level_records - 1; one on either side is ignored without an exception.
    d.Draw(-1, Wall);
    d.Draw(Level_records, Wall);
    EXPECT_FALSE(d.Can_undo());
    EXPECT_FALSE(d.Modified());
}

// A draw on a large file holds two levels, not a copy of the file: a
// thousand of them stay far below the size of the file itself.
TEST(Document, UndoOfDrawingOnALargeFileHoldsOnlyTheLevelsDrawn) {
    Temp_dir dir;
    Write(dir / "large.mp", Encode_levels(std::vector<Records>(100000, level_b)));
    Document d = Document::Open(dir / "large.mp");
    for (int i = 0; i < 1000; ++i) {
        // The highest row is 999 * 97 = 96903, inside the file, and no level is drawn on twice.
        // Squares 9 and 10 hold floor and a box, so a wall or a goal always changes them and makes
        // a step.
        d.Set_current(i * 97);
        d.Draw(i % 2 ? 9 : 10, i % 3 ? Wall : Goal);
    }
    EXPECT_EQ(d.History().Steps(), 1000u);
    // Two levels of 168 bytes per step come to 336000 bytes, which leaves about 700 bytes per step
    // for bookkeeping under the bound of 1 MiB.
    EXPECT_LT(d.History().Bytes_held(), std::size_t{1} << 20);
    for (int i = 0; i < 1000; ++i) d.Undo();
    EXPECT_FALSE(d.Modified());
    EXPECT_EQ(d.Levels(), std::vector<Records>(100000, level_b));
}

// Steps taken back and then given up for a new edit leave their room to the
// steps still to be undone: a bound of four holds the first edit and the new one.
TEST(Document, StepsGivenUpForANewEditFreeTheirRoom) {
    const Step one_level = {.before = {level_a}, .after = {level_b}};
    Undo_store store(4 * Undo_store::Bytes_of(one_level));
    for (int i = 0; i < 4; ++i) store.Push({.at = i, .before = {level_a}, .after = {level_b}});
    // Steps 3, 2 and 1 can now be redone; step 0 is the one left to undo.
    for (int i = 0; i < 3; ++i) store.Take_undo();
    for (int round = 0; round < 3; ++round) {
        // The push drops what could be redone: three steps in the first round, the previous
        // round's new step later. If their bytes were still counted, the store would seem over its
        // bound and forget step 0.
        store.Push({.at = 10 + round, .before = {level_a}, .after = {level_b}});
        EXPECT_EQ(store.Bytes_held(), 2 * Undo_store::Bytes_of(one_level));
        EXPECT_EQ(store.Take_undo().at, 10 + round);
    }
    ASSERT_TRUE(store.Can_undo()) << "the first edit was forgotten";
    EXPECT_EQ(store.Take_undo().at, 0);
}

// Past its bound the history forgets its oldest steps, never the newest.
TEST(Document, TheHistoryForgetsItsOldestStepsPastItsBound) {
    // Room for the records of ten levels but for just four Step objects. Of the eight steps of two
    // levels each, 4 to 7 must remain.
    Undo_store store(10 * sizeof(Records) + 4 * sizeof(Step));
    for (int i = 0; i < 8; ++i) store.Push({.at = i, .before = {level_a}, .after = {level_b}});
    EXPECT_LE(store.Bytes_held(), 10 * sizeof(Records) + 4 * sizeof(Step));
    EXPECT_EQ(store.Steps(), 4u);
    EXPECT_EQ(store.Take_undo().at, 7);
    // One step larger than the bound is still kept, alone.
    store.Push({.at = 9, .before = {}, .after = std::vector<Records>(50, level_a)});
    // Steps 4 to 6 could still be undone before this push. Fifty levels are over the bound by
    // themselves, so those steps all go and the new one stays.
    EXPECT_EQ(store.Steps(), 1u);
    EXPECT_EQ(store.Take_undo().at, 9);
    EXPECT_FALSE(store.Can_undo());
}

TEST(Document, AFileLargerThanTheLimitIsRefusedWithThatCause) {
    Temp_dir dir;
    Write(dir / "big.mp", Encode_levels(std::vector<Records>(10, level_a)));
    try {
        Document::Open(dir / "big.mp", 9 * Level_bytes_of_test);
        ADD_FAILURE() << "opened a file over the limit";
    } catch (const Document_error& e) {
        EXPECT_EQ(e.cause, Document_error::Too_large) << e.what();
    }
    // The limit is inclusive: a file of exactly that length opens.
    EXPECT_EQ(Document::Open(dir / "big.mp", 10 * Level_bytes_of_test).Level_count(), 10);
}

TEST(Document, TheLastLevelIsEmptiedNotDeleted) {
    Document d;
    d.Draw(3, Box);
    // A document keeps at least one level, so deleting the only one puts an empty level in its
    // place. That is a step of its own, and undoing it brings the box back.
    d.Delete_level();
    ASSERT_EQ(d.Level_count(), 1);
    EXPECT_EQ(d.Level(0), Empty_level());
    d.Undo();
    EXPECT_EQ(d.Level(0), With(Empty_level(), 3, Box));
}

TEST(Document, AnEditAfterUndoDropsTheRedo) {
    Document d;
    d.Draw(1, Wall);
    d.Undo();
    d.Draw(2, Box);
    EXPECT_FALSE(d.Can_redo());
    // Undoes the box alone. The wall, undone before, must not come back.
    d.Undo();
    EXPECT_EQ(d.Level(0), Empty_level());
}

// Files whose bytes a save must give back exactly.
struct File_case {
    const char* name;
    std::string bytes;
    // Whole levels in the file; what follows them is kept as trailing bytes.
    int levels;
};

void PrintTo(const File_case& c, std::ostream* os) {
    *os << c.name;
}

std::string Odd_codes() {
    // The codes are replaced by other numbers, negative ones and the smallest 32-bit value
    // included. Reading must neither reject nor normalise them, or the save would differ from the
    // file.
    Records r = level_b;
    r[10] = 5;
    r[11] = 7;
    r[12] = -1;
    r[13] = 33554432;
    r[14] = INT32_MIN;
    return Encode_levels({level_a, r});
}

std::string Loose_bytes(int n) {
    return std::string(n, '\x07');
}

// The tails are 40 bytes (ten records), 3 bytes, and 41 * 4 + 3 = 167 bytes, one short of a whole
// level and so the longest tail there can be.
const File_case file_cases[] = {
    {"whole_levels", Encode_levels({level_a, level_b}), 2},
    {"codes_outside_the_table", Odd_codes(), 2},
    {"trailing_records", Encode_levels({level_a}) + Encode_levels({level_b}).substr(0, 40), 1},
    {"trailing_bytes", Encode_levels({level_a, level_b}) + Loose_bytes(3), 2},
    {"trailing_records_and_bytes",
     Encode_levels({level_b}) + Encode_levels({level_a}).substr(0, 41 * 4 + 3), 1},
};

class Round_trip : public ::testing::TestWithParam<File_case> {
  protected:
    Temp_dir dir;
};

TEST_P(Round_trip, SavesTheBytesItRead) {
    Write(dir / "in.mp", GetParam().bytes);
    Document d = Document::Open(dir / "in.mp");
    EXPECT_EQ(d.Level_count(), GetParam().levels);
    EXPECT_FALSE(d.Modified());
    d.Save_as(dir / "out.mp");
    EXPECT_EQ(Read(dir / "out.mp"), GetParam().bytes);
    // Saving once more must neither lose the trailing bytes nor append them twice.
    d.Save();
    EXPECT_EQ(Read(dir / "out.mp"), GetParam().bytes);
}

TEST_P(Round_trip, KeepsTheTrailingBytesAfterAnEdit) {
    Write(dir / "in.mp", GetParam().bytes);
    Document d = Document::Open(dir / "in.mp");
    // Adding goes after the current level, so the last one is made current to put the new level
    // right before the trailing bytes.
    d.Set_current(d.Level_count() - 1);
    d.Add_level();
    d.Save();
    const std::string saved = Read(dir / "in.mp");
    // Where the tail must start now. For trailing_records the file grows from 208 to 376 bytes,
    // and its 40 loose bytes start at 336.
    const std::size_t whole = (GetParam().levels + 1) * Level_bytes_of_test;
    ASSERT_EQ(saved.size(), GetParam().bytes.size() + Level_bytes_of_test);
    EXPECT_EQ(saved.substr(whole),
              GetParam().bytes.substr(GetParam().levels * Level_bytes_of_test));
    EXPECT_EQ(Document::Open(dir / "in.mp").Level(GetParam().levels), Empty_level());
}

INSTANTIATE_TEST_SUITE_P(Document, Round_trip, ::testing::ValuesIn(file_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Document, AFileWithoutAWholeLevelOpensWithOneToDrawOn) {
    Temp_dir dir;
    Write(dir / "short.mp", Loose_bytes(10));
    Document d = Document::Open(dir / "short.mp");
    EXPECT_EQ(d.Level_count(), 1);
    EXPECT_TRUE(d.Modified()) << "the empty level is not in the file";
    d.Save();
    // The new level goes in front of the ten loose bytes, as the levels of a file precede its
    // tail.
    EXPECT_EQ(Read(dir / "short.mp"), Encode_levels({Empty_level()}) + Loose_bytes(10));
}

// What is no map file is refused at once, never read (a device would never
// end, a pipe would block).
TEST(Document, OpensOnlyRegularFiles) {
    Temp_dir dir;
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    for (const std::string& path :
         {dir / "none.mp", dir / "folder", dir / "pipe", std::string("/dev/zero")}) {
        try {
            Document::Open(path);
            ADD_FAILURE() << path << " opened";
        } catch (const Document_error& e) {
            // A search with rfind from position 0 can match at the very start only: the message
            // must begin with the path and a colon.
            EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(Document, SavingFollowsALinkAndKeepsIt) {
    Temp_dir dir;
    Write(dir / "real.mp", Encode_levels({level_a}));
    std::filesystem::create_symlink(dir / "real.mp", dir / "link.mp");
    Document d = Document::Open(dir / "link.mp");
    d.Add_level();
    d.Save();
    // A save that put a new file in place of the name it was given would leave a plain file here
    // and the old bytes in real.mp.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.mp"));
    EXPECT_EQ(Read(dir / "real.mp"), Encode_levels({level_a, Empty_level()}));
}

std::set<std::string> Files_in(const std::string& folder) {
    // A set, because a directory is listed in no particular order. A leftover temporary file shows
    // up as an extra name.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A special file of the test's own: were the refusal to break, a save over a
// real device node would replace it.
TEST(Document, SavingRefusesASpecialFile) {
    Temp_dir dir;
    const std::string pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Document d;
    EXPECT_THROW(d.Save_as(pipe), std::runtime_error);
    // A refused Save_as must not give the document the new name.
    EXPECT_EQ(d.Path(), "");
    struct stat after {};
    ASSERT_EQ(stat(pipe.c_str(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    EXPECT_EQ(Files_in(dir / ""), std::set<std::string>{"pipe"});
}

// What a failed save must leave: the old file whole, nothing new beside it
// (no temporary file), the document still unsaved under its old name.
void Expect_failed_save(const std::string& folder, const std::string& path,
                        const std::string& old) {
    Document d = Document::Open(path);
    // Makes 42 levels of 168 bytes, 7056 in all, against the 336 of the old file, so the save
    // needs more room than the old file had.
    for (int i = 0; i < 40; ++i) d.Duplicate_level();
    const auto before = Files_in(folder);
    EXPECT_THROW(d.Save(), std::runtime_error);
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(d.Path(), path);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Files_in(folder), before);
}

// Runs the check in a child process (which may change its user or its
// mounts); returns the child's failures, or -1 when it could not set up.
int In_child(const std::function<bool()>& set_up, const std::function<void()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        // The code 200 is kept for a failed set-up; the checks themselves end in 0 or 1. With
        // _exit the child skips the destructors and exit handlers it inherited, so it does not
        // remove the parent's temporary folder or run the remaining tests.
        if (!set_up()) _exit(200);
        check();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code; 100 makes the caller's comparison with 0 fail.
    if (!WIFEXITED(status)) return 100;
    return WEXITSTATUS(status) == 200 ? -1 : WEXITSTATUS(status);
}

TEST(Document, AFailedSaveInAFolderThatCannotBeWrittenLeavesTheOldFile) {
    Temp_dir dir;
    const std::string folder = dir / "maps";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/level.mp";
    const std::string old = Encode_levels({level_a, level_b});
    Write(path, old);
    // Another user must be able to pass through the outer folder and read the file. Just the maps
    // folder is closed to writing, so creating a file beside the old one fails even where the old
    // file itself is writable.
    chmod((dir / "").c_str(), 0755);
    chmod(folder.c_str(), 0555);
    chmod(path.c_str(), 0644);
    // Root writes whatever the bits say: the save runs as nobody then.
    const bool root = geteuid() == 0;
    const passwd* nobody = getpwnam("nobody");
    if (root && !nobody) GTEST_SKIP() << "running as root and there is no user nobody";
    const int result = In_child(
        [&] {
            if (!root) return true;
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            return setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
        },
        [&] { Expect_failed_save(folder, path, old); });
    if (result < 0) GTEST_SKIP() << "cannot become nobody";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Read(path), old);
}

TEST(Document, AFailedSaveOnAFullDiskLeavesTheOldFile) {
    Temp_dir dir;
    const std::string folder = dir / "disk";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/level.mp";
    const std::string old = Encode_levels({level_a, level_b});
    const int result = In_child(
        [&] {
            // A small disk of its own, seen by this process only.
            if (unshare(CLONE_NEWNS) != 0) return false;
            // Makes all mounts private to this namespace. With shared mounts the small disk would
            // appear in the parent's namespace too.
            if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
            if (mount("tuko-test", folder.c_str(), "tmpfs", 0, "size=32k") != 0) return false;
            // Written after the mount, which hides whatever the folder held before. The parent
            // does not see this file, so the old bytes are checked in the child.
            Write(path, old);
            // Fill it up to the last block.
            std::ofstream filler(folder + "/filler", std::ios::binary);
            // Flushing after each small block brings a full disk to light at once: the failed
            // flush marks the stream bad, and the next write ends the loop.
            const std::string block(512, 'x');
            while (filler.write(block.data(), block.size())) filler.flush();
            return Read(path) == old;
        },
        [&] { Expect_failed_save(folder, path, old); });
    if (result < 0) GTEST_SKIP() << "cannot mount a small disk here (needs CAP_SYS_ADMIN)";
    EXPECT_EQ(result, 0);
}

// The verdicts that need no search, and the book that keeps the others.
TEST(Verdict, NeedsNoSearchWithoutStartOrWithTooFewBoxes) {
    struct Case {
        Records level;
        // Empty when the level needs a search. In the third case a box on a goal counts as a box
        // and as a goal, so two goals face one box.
        std::optional<Verdict_kind> kind;
    };
    const Case cases[] = {
        {Empty_level(), Verdict_kind::No_start},
        {With(With(Empty_level(), 0, Start), 1, Goal), Verdict_kind::Too_few_boxes},
        {With(With(With(Empty_level(), 0, Start), 1, Goal), 2, Box_on_goal),
         Verdict_kind::Too_few_boxes},
        {level_a, std::nullopt},
        {level_b, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto verdict = Verdict_without_search(c.level);
        EXPECT_EQ(verdict.has_value(), c.kind.has_value());
        if (verdict && c.kind) {
            EXPECT_EQ(verdict->kind, *c.kind);
        }
    }
}

TEST(Verdict, TheBookFindsAVerdictByTheLevelsContents) {
    Verdict_book book;
    EXPECT_FALSE(book.Find(level_a));
    book.Record(level_a, Verdict{Verdict_kind::Solvable, 1, 1, 0, "R"});
    ASSERT_TRUE(book.Find(level_a));
    EXPECT_EQ(book.Find(level_a)->lurd, "R");
    EXPECT_FALSE(book.Find(level_b));
    // Nothing was recorded for the empty level: the book also answers where no search is needed.
    EXPECT_EQ(book.Find(Empty_level())->kind, Verdict_kind::No_start);
}

// The search thread answers with the verdict of the level it was asked about.
TEST(Searcher, AnswersForTheLevelAskedAbout) {
    // These three stand outside the inner block so that they outlive the searcher, whose callback
    // uses them.
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::pair<Records, Verdict>> answers;
    {
        Searcher searcher(
            [&](const Records& level, const Verdict& verdict) {
                // The lock is needed because the callback runs on the search thread while the test
                // reads the answers.
                std::lock_guard lock(mutex);
                answers.emplace_back(level, verdict);
                answered.notify_one();
            },
            10, 0);
        // Walls to the right, below and diagonally shut the start in its corner, so no move is
        // possible and the box cannot reach its goal.
        const Records closed_in = To_records(
            Level_of({"@#$.   ", "##     ", "       ", "       ", "       ", "       "}));
        searcher.Start(level_a);
        std::unique_lock lock(mutex);
        // The condition is checked before waiting, so an answer that came early is not missed; the
        // ten seconds keep a silent searcher from hanging the test.
        ASSERT_TRUE(
            answered.wait_for(lock, std::chrono::seconds(10), [&] { return answers.size() == 1; }));
        // The callback needs this mutex to deliver, so the test does not hold it while it starts
        // the second search.
        lock.unlock();
        searcher.Start(closed_in);
        lock.lock();
        ASSERT_TRUE(
            answered.wait_for(lock, std::chrono::seconds(10), [&] { return answers.size() == 2; }));
    }
    EXPECT_EQ(answers[0].first, level_a);
    EXPECT_EQ(answers[0].second.kind, Verdict_kind::Solvable);
    EXPECT_EQ(answers[0].second.pushes, 1);
    EXPECT_EQ(answers[0].second.moves, 1);
    EXPECT_EQ(answers[0].second.lurd, "R");
    EXPECT_EQ(answers[1].second.kind, Verdict_kind::No_solution);
}

}  // namespace
}  // namespace tuko::editor
