// Every exit code the README promises for tuko-map, one row each: the
// command, its input, the code and the one line that says why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/fixture.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {
namespace {

// Texts that the rows' arguments name in capitals; each is imported into NAME.mp.
const std::vector<std::pair<std::string, std::string>> Texts = {
    {"GOOD", "#####\n#@$.#\n#####\n"},  // solved by one push to the right
    {"DEAD", "#####\n#.@$#\n#####\n"},  // the box stands in a corner
    {"NOSTART", "#####\n#.$ #\n#####\n; no start square\n"},
    // The three above in one file: each level of it is answered on a line of its own.
    {"MIXED",
     "#####\n#@$.#\n#####\n\n#####\n#.@$#\n#####\n\n#####\n#.$ #\n#####\n; no start square\n"},
    // Eight boxes in an open hall: more positions than a megabyte of tables holds.
    {"HALL",
     "#########\n#.  .  .#\n# $ $ $ #\n#  $@$  #\n# $ $ $ #\n#.  .  .#\n#.     .#\n#########\n"},
};

struct Exit_case {
    const char* name;
    std::vector<std::string>
        args;  // GOOD etc. the map files above, TEXT and NOSTART_TEXT texts, OUT a new file
    int code;
    bool on_stderr;        // where the message stands
    const char* message;   // a part of that stream
    const char* out = "";  // standard output, when not a file to read back
};

void PrintTo(const Exit_case& c, std::ostream* out) {
    *out << c.name;
}

class Exit_code : public ::testing::TestWithParam<Exit_case> {
  protected:
    Temp_dir dir;

    void SetUp() override {
        for (const auto& [name, text] : Texts) {
            std::ofstream(dir / (name + ".xsb")) << text;
            const Run_result r = Run_program(
                {TUKO_MAP, "import", "-o", dir / (name + ".mp"), dir / (name + ".xsb")}, dir / ".");
            ASSERT_EQ(r.code, 0) << name << ": " << r.err;
        }
        std::ofstream(dir / "bad.xsb") << "#####\n#@$.#\n#####\n\n#####\n#$.#\n#####\n";
        // A pipe that no one ever opens for writing: reading it never even begins.
        ASSERT_EQ(mkfifo((dir / "silent").c_str(), 0600), 0);
    }

    std::vector<std::string> Arguments(std::vector<std::string> args) const {
        for (auto& a : args) {
            for (const auto& [name, text] : Texts)
                if (a == name) a = dir / (name + ".mp");
            if (a == "TEXT") a = dir / "GOOD.xsb";
            if (a == "NOSTART_TEXT") a = dir / "NOSTART.xsb";
            if (a == "BAD") a = dir / "bad.xsb";
            if (a == "OUT") a = dir / "out.mp";
            if (a == "FIFO") a = dir / "silent";
        }
        args.insert(args.begin(), TUKO_MAP);
        return args;
    }
};

TEST_P(Exit_code, IsThePromisedOneWithItsMessage) {
    const Exit_case& c = GetParam();
    Run_options options;
    options.timeout_seconds = 60;
    options.out = c.out;
    const Run_result r = Run_program(Arguments(c.args), dir / ".", options);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.code, c.code) << "out: " << r.out << "\nerr: " << r.err;
    const std::string& stream = c.on_stderr ? r.err : r.out;
    EXPECT_NE(stream.find(c.message), std::string::npos) << "out: " << r.out << "\nerr: " << r.err;
    // An error is one line on stderr and nothing on stdout.
    if (c.code == 2) {
        EXPECT_EQ(r.Err_lines(), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readme, Exit_code,
    ::testing::Values(
        // 0: success.
        Exit_case{"Help", {"--help"}, 0, false, "usage: tuko-map COMMAND"},
        Exit_case{"Info", {"info", "GOOD"}, 0, false, "levels 1\n"},
        Exit_case{"Export", {"export", "GOOD"}, 0, false, "###@$.###\n"},
        Exit_case{"Import", {"import", "-o", "OUT", "TEXT"}, 0, false, "out.mp: 1 level\n"},
        Exit_case{"ImportWithoutItsSummary",
                  {"import", "-o", "OUT", "TEXT"},
                  0,
                  true,
                  "1 level written, but this summary could not be: No space left on device",
                  "/dev/full"},
        Exit_case{"PlayCompleted", {"play", "GOOD", "1", "r"}, 0, false, "completed at move 1\n"},
        Exit_case{"SolveSolved", {"solve", "GOOD", "1"}, 0, false, "pushes 1 moves 1\n"},
        Exit_case{"SolveEveryLevel",
                  {"solve", "--threads", "3", "GOOD"},
                  0,
                  false,
                  "level 1: pushes 1 moves 1 positions 1 R\n"},
        Exit_case{"GenerateLevel",
                  {"generate", "--seed", "1", "--boxes", "1", "--attempts", "3"},
                  0,
                  false,
                  "; solution: "},
        Exit_case{"GenerateOnEveryCore",
                  {"generate", "--seed", "1", "--boxes", "1", "--attempts", "3", "--threads", "0"},
                  0,
                  false,
                  "; solution: "},
        // 1: a "no" answer.
        Exit_case{"PlayNotCompleted", {"play", "GOOD", "1", "l"}, 1, false, "not completed\n"},
        Exit_case{"SolveNoSolution", {"solve", "DEAD", "1"}, 1, false, "no solution\n"},
        Exit_case{"SolveEveryLevelOneWithout",
                  {"solve", "MIXED"},
                  1,
                  false,
                  "level 1: pushes 1 moves 1 positions 1 R\nlevel 2: no solution, positions 0\n"
                  "level 3: no start square\n"},
        Exit_case{"GenerateNoLevel",
                  {"generate", "--boxes", "2", "--attempts", "1", "--min-pushes", "10000"},
                  1,
                  false,
                  "no level\n"},
        // 2: an error, told on one line of stderr.
        Exit_case{"UnknownCommand", {"frobnicate"}, 2, true, "unknown command 'frobnicate'"},
        Exit_case{
            "ImportRefusesALevel", {"import", "-o", "OUT", "BAD"}, 2, true, "nothing written"},
        Exit_case{"SolveWithoutStart", {"solve", "NOSTART", "1"}, 2, true, "has no start square"},
        Exit_case{"SolveBadLimit",
                  {"solve", "--max-seconds", "0", "GOOD", "1"},
                  2,
                  true,
                  "--max-seconds '0' is not a number from 1 to"},
        Exit_case{"GenerateMostBoxesBelowBoxes",
                  {"generate", "--boxes", "4", "--max-boxes", "3"},
                  2,
                  true,
                  "--max-boxes 3 is fewer than --boxes 4"},
        Exit_case{"GenerateRoomLargerThanTheBoard",
                  {"generate", "--max-floor", "43"},
                  2,
                  true,
                  "--max-floor '43' is not a number from 12 to 42"},
        Exit_case{"GenerateAimedAtNeither",
                  {"generate", "--aim", "far"},
                  2,
                  true,
                  "--aim 'far' is neither clear nor any"},
        Exit_case{"GenerateFromALevelWithoutStart",
                  {"generate", "--from", "NOSTART_TEXT"},
                  2,
                  true,
                  "NOSTART.xsb: its first level has no start square"},
        Exit_case{"GenerateBadOption",
                  {"generate", "--colour", "red"},
                  2,
                  true,
                  "unknown option '--colour'"},
        // 3: a limit reached.
        Exit_case{
            "SolveGaveUp", {"solve", "--max-memory", "1", "HALL", "1"}, 3, false, "gave up after "},
        Exit_case{"SolveEveryLevelOneGaveUp",
                  {"solve", "--max-memory", "1", "HALL"},
                  3,
                  false,
                  "level 1: gave up after "},
        Exit_case{"ImportStoppedAtItsTimeLimit",
                  {"import", "--max-seconds", "1", "-o", "OUT", "FIFO"},
                  3,
                  true,
                  "import stopped at its time limit of 1 s; nothing written"},
        // Rooms of 6 boxes deepened 100,000 steps take a minute each here, so
        // the time limit stops the search long before its attempts run out.
        Exit_case{"GenerateStoppedWithoutALevel",
                  {"generate", "--boxes", "6", "--attempts", "100000", "--deepen", "100000",
                   "--min-pushes", "10000", "--max-seconds", "1"},
                  3,
                  true,
                  "the time limit of 1 s stopped the search; no level was found by then"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::testing
