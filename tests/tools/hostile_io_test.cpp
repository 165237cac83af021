// tuko-map as a hostile or clumsy user drives it: output that cannot be
// written, targets that are no regular file, inputs without end, full disks,
// read-only folders. Each case checks the exit code, the one message, and that
// no existing file was replaced or cut.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/fixture.h"
#include "tests/support/paused_pipe.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {
namespace {

namespace fs = std::filesystem;

// One level of 5 x 3 squares with a player, a box and a goal. It takes 18 bytes of text, and the
// tests count on the tool making 168 bytes of map file from it.
const char* Level_rows = "#####\n#@$.#\n#####\n";

// Six rows of seven squares make 42 cells, and 42 four-byte integers are the 168 bytes that the
// size checks below expect for one level.
std::vector<std::int32_t> Good_level() {
    return Level_of({"  @$.  ", "       ", "       ", "       ", "       ", "       "});
}

// Type, mode, owner and bytes of a path, to tell whether anything replaced it.
struct File_state {
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    std::string bytes;
    // The defaulted comparison takes in each field, so a field added to the struct joins the
    // before-and-after check by itself. Two paths that do not exist compare equal.
    bool operator==(const File_state&) const = default;
};

// A path that cannot be examined gives the default state with exists false. That is how a target
// in a missing folder can be compared before and after like the others.
File_state State_of(const std::string& path) {
    File_state s;
    struct stat info;
    // lstat looks at the link itself and does not follow it, so a symbolic link swapped for a
    // regular file shows as a changed mode.
    if (lstat(path.c_str(), &info) != 0) return s;
    s.exists = true;
    s.mode = info.st_mode;
    s.owner = info.st_uid;
    // Reading is limited to regular files: opening a named pipe without a writer would block the
    // test, and a device such as /dev/full gives bytes without end.
    if (S_ISREG(info.st_mode)) s.bytes = Read_file(path);
    return s;
}

// Names in a folder: a temporary file left behind shows here.
std::vector<std::string> Names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to be compared with a fixed
    // list or with an earlier call.
    std::sort(names.begin(), names.end());
    return names;
}

// Every case starts from one good map, one good text and an empty target folder. The inputs lie
// beside the target folder and not in it, so whatever Names_in(target) shows was put there by the
// test or by the tool.
class Hostile : public ::testing::Test {
  protected:
    Temp_dir dir;
    std::string map, text, target;

    void SetUp() override {
        map = dir / "good.mp";
        Write_map(map, Good_level());
        text = dir / "good.xsb";
        std::ofstream(text) << Level_rows;
        target = dir / "target";
        fs::create_directory(target);
    }

    // The arguments come by value because the program's path is put in front of them. Tests that
    // start the tool through a shell or as another user call Run_program directly, since there the
    // tool is not the first word.
    Run_result Tool(std::vector<std::string> args, const Run_options& options = {}) {
        args.insert(args.begin(), TUKO_MAP);
        return Run_program(args, dir / ".", options);
    }

    // MAP, TEXT and OUT in the arguments stand for the good map, the good text
    // and a new file in the target folder.
    std::vector<std::string> With_files(std::vector<std::string> args) const {
        // Whole arguments are matched, never parts of them. Parameter lists are built before any
        // fixture has its temporary folder, so they can hold placeholders but no real paths.
        for (auto& a : args) {
            if (a == "MAP") a = map;
            if (a == "TEXT") a = text;
            if (a == "OUT") a = target + "/out.mp";
        }
        return args;
    }
};

// ---- Standard output that cannot be written -----------------------------------

struct Output_case {
    const char* name;
    // May hold the placeholders that With_files replaces when the test runs.
    std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
// Without it the parameter would be shown as raw bytes.
void PrintTo(const Output_case& c, std::ostream* out) {
    *out << c.name;
}

class Unwritable_output : public Hostile, public ::testing::WithParamInterface<Output_case> {};

// Runs the same command twice, with two different failures of standard output: a device that
// refuses every write for lack of space, then a descriptor that is not open at all. Both must end
// in exit code 2, since for these commands the output is the result.
TEST_P(Unwritable_output, IsAnErrorNamingTheCause) {
    Run_options full;
    full.out = "/dev/full";
    Run_result r = Tool(With_files(GetParam().args), full);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(r.Err_lines(), 1) << r.err;
    EXPECT_NE(r.err.find("tuko-map: cannot write output: No space left on device\n"),
              std::string::npos)
        << r.err;

    // With descriptor 1 closed, the next file the process opens gets that number, because the
    // system hands out the lowest free one. Output meant for the terminal could then land in the
    // map being read, which is why the map's size is checked after the run.
    Run_options closed;
    closed.close_out = true;
    r = Tool(With_files(GetParam().args), closed);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("cannot write output: Bad file descriptor"), std::string::npos) << r.err;
    // No file the tool opened took the closed descriptor's number and the output with it.
    EXPECT_EQ(Read_file(map).size(), 168u);
    if (fs::exists(target + "/out.mp")) {
        EXPECT_EQ(Read_file(target + "/out.mp").size(), 168u);
    }
}

// The lambda turns the case's name into the last part of the test's name, as in
// Commands/Unwritable_output.IsAnErrorNamingTheCause/Help. GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, Unwritable_output,
    ::testing::Values(Output_case{"Help", {"--help"}}, Output_case{"Info", {"info", "MAP"}},
                      Output_case{"Export", {"export", "MAP"}},
                      Output_case{"ExportOne", {"export", "MAP", "1"}},
                      Output_case{"Play", {"play", "MAP", "1", "r"}},
                      Output_case{"PlayCodes", {"play", "--codes", "MAP", "1", "r"}},
                      Output_case{"Solve", {"solve", "MAP", "1"}},
                      Output_case{"Generate", {"generate", "--boxes", "1", "--attempts", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// import -o: the replaced file is the result, and its summary only a report of it.
TEST_F(Hostile, ASummaryThatCannotBeWrittenAfterImportIsAWarning) {
    // Element 0 is the read end and element 1 the write end. With the read end closed, a write to
    // the other fails with EPIPE, whose text is "Broken pipe".
    int pipe_ends[2];
    ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
    close(pipe_ends[0]);  // a pipe whose reader is gone
    struct Case {
        const char* name;
        Run_options options;
        const char* cause;
    };
    // Three ways for the summary to fail, each with its own system error. The map file goes to a
    // path named by -o and not to standard output, so none of them touches it.
    Run_options full, closed, broken;
    full.out = "/dev/full";
    closed.close_out = true;
    broken.out_fd = pipe_ends[1];
    for (const Case& c :
         {Case{"full", full, "No space left on device"},
          Case{"closed", closed, "Bad file descriptor"}, Case{"pipe", broken, "Broken pipe"}}) {
        SCOPED_TRACE(c.name);
        const std::string out = target + "/" + c.name + ".mp";
        const Run_result r = Tool({"import", "-o", out, text}, c.options);
        // Exit code 0, where the commands above give 2 for the same failure: the map file is
        // complete by then, and a script that trusts the code must not take the import for failed.
        // In the pipe case this also shows that SIGPIPE did not end the tool.
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "tuko-map: warning: " + out +
                             ": 1 level written, but this summary could not be: " + c.cause + "\n");
        EXPECT_EQ(Read_file(out).size(), 168u);
    }
    // The write end stays open until the loop is done, since the last case still hands it to the
    // tool.
    close(pipe_ends[1]);
}

// ---- Targets of import -o -----------------------------------------------------

struct Target_case {
    const char* name;
    // Makes the thing named by -o in `folder`; returns its path, or "" to skip.
    std::string (*make)(const std::string& folder);
    // A part of the expected error, looked for with find, so that the path before it need not be
    // known when the case is listed.
    const char* message;
};

void PrintTo(const Target_case& c, std::ostream* out) {
    *out << c.name;
}

std::string Make_device(const std::string& folder) {
    // A node of our own for /dev/full: were it replaced, only this copy would be.
    const std::string path = folder + "/full";
    // Creating a device node needs a privilege that plain users lack. The empty path then makes
    // the test skip itself instead of failing.
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? path : "";
}
std::string Make_fifo(const std::string& folder) {
    const std::string path = folder + "/fifo";
    return mkfifo(path.c_str(), 0644) == 0 ? path : "";
}
std::string Make_folder(const std::string& folder) {
    fs::create_directory(folder + "/sub");
    return folder + "/sub";
}
std::string Make_link_to_fifo(const std::string& folder) {
    if (Make_fifo(folder).empty()) return "";
    // The link's text is relative and is resolved from the folder the link stands in, so it
    // reaches the pipe made beside it.
    fs::create_symlink("fifo", folder + "/link");
    return folder + "/link";
}
// Makes nothing on disk. The test's checks then say that the tool did not create the missing
// folders on the way.
std::string Make_nothing_in_missing_folder(const std::string& folder) {
    return folder + "/no/such/folder/out.mp";
}

class Unreplaceable_target : public Hostile, public ::testing::WithParamInterface<Target_case> {};

// Takes the state of the path and the names in its folder, runs the import, and compares both. The
// first shows that the target was not replaced, the second that no helper file stayed behind. For
// the link case the state is that of the link, while the message speaks of the pipe it leads to.
TEST_P(Unreplaceable_target, IsRefusedAndLeftAsItWas) {
    const std::string path = GetParam().make(target);
    if (path.empty()) GTEST_SKIP() << "cannot make it here (mknod needs root)";
    const File_state before = State_of(path);
    const auto names_before = Names_in(target);

    const Run_result r = Tool({"import", "-o", path, text});
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(r.Err_lines(), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    // The summary belongs to a written map, so a refused import must print none.
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(State_of(path), before);
    EXPECT_EQ(Names_in(target), names_before) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Unreplaceable_target,
    ::testing::Values(Target_case{"Device", Make_device, "is a character device"},
                      Target_case{"NamedPipe", Make_fifo, "is a named pipe"},
                      Target_case{"Folder", Make_folder, "is a folder"},
                      Target_case{"LinkToNamedPipe", Make_link_to_fifo, "is a named pipe"},
                      Target_case{"MissingFolder", Make_nothing_in_missing_folder,
                                  "cannot write: No such file or directory in its folder "}),
    [](const auto& info) { return std::string(info.param.name); });

// The empty string is passed as an argument of its own. The tool must complain about it and not
// take the next argument, the text, for the output name.
TEST_F(Hostile, AnEmptyOutputNameIsAnError) {
    const Run_result r = Tool({"import", "-o", "", text});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "tuko-map: -o needs a file name\n");
    EXPECT_FALSE(fs::exists("ok.mp"));
}

TEST_F(Hostile, AnInputIsNeverTheOutputUnasked) {
    // The text bears the ending of a map file. Without -o the output's name is made from the
    // input's, and here that would be the input itself, so the import would destroy its own
    // source.
    const std::string named_like_a_map = target + "/levels.mp";
    std::ofstream(named_like_a_map) << Level_rows;
    const Run_result r = Tool({"import", named_like_a_map});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "tuko-map: " + named_like_a_map +
                         ": the map file would replace this text; name it with -o\n");
    EXPECT_EQ(Read_file(named_like_a_map), Level_rows);
}

// The target is a link named current.mp that leads to levels.mp. Renaming a new file over the
// link's own name would leave a regular file there and the old bytes in levels.mp, so the test
// checks the link, the place it points to, the new size and the old mode.
TEST_F(Hostile, ALinkToAFileIsFollowedAndKept) {
    const std::string file = target + "/levels.mp";
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms(0640));
    fs::create_symlink("levels.mp", target + "/current.mp");

    const Run_result r = Tool({"import", "-o", target + "/current.mp", text});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(target + "/current.mp"));
    EXPECT_EQ(fs::read_symlink(target + "/current.mp"), "levels.mp");
    EXPECT_EQ(Read_file(file).size(), 168u);
    // The mask 07777 drops the file type from the mode and keeps the permissions with the
    // set-user-ID, set-group-ID and sticky bits.
    EXPECT_EQ(State_of(file).mode & 07777, 0640u);
    EXPECT_EQ(Names_in(target), (std::vector<std::string>{"current.mp", "levels.mp"}));
}

TEST_F(Hostile, AReplacedFileKeepsItsModeAndOwner) {
    const std::string file = target + "/levels.mp";
    std::ofstream(file) << "old";
    // An unusual mode on purpose: a freshly made file under the common umask 022 would get 0644,
    // so 0604 can only have been carried over from the old file.
    fs::permissions(file, fs::perms(0604));
    const bool root = geteuid() == 0;
    // Giving a file to another user needs root. For anyone else the old and the new owner are the
    // same user, and comparing them would prove nothing.
    if (root) {
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }

    ASSERT_EQ(Tool({"import", "-o", file, text}).code, 0);
    EXPECT_EQ(State_of(file).mode & 07777, 0604u);
    if (root) {
        EXPECT_EQ(State_of(file).owner, 65534u);
    }
    EXPECT_EQ(Read_file(file).size(), 168u);
}

// The bits beyond the permissions are the file's too: a set-group-ID file
// stays one, and so do a set-user-ID and a sticky one.
TEST_F(Hostile, AReplacedFileKeepsItsSpecialModeBits) {
    const std::string file = target + "/levels.mp";
    // Octal modes: set-group-ID with 0640, set-user-ID with 0750, sticky with 0644, and all three
    // with 0755. The owner can write in each, so the next round can fill the same file again.
    for (const mode_t mode : {02640, 04750, 01644, 07755}) {
        std::ofstream(file) << "old";
        // The mode is set after the bytes, because writing to a file may clear its set-user-ID and
        // set-group-ID bits.
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        // chmod can report success and still drop a bit, for instance set-group-ID on a file whose
        // group the user is not in. The mode is read back so that such a system is not mistaken
        // for a failure of the tool.
        if ((State_of(file).mode & 07777) != mode) {
            ADD_FAILURE() << "this system does not keep mode " << std::oct << mode;
            continue;
        }
        const Run_result r = Tool({"import", "-o", file, text});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(State_of(file).mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Read_file(file).size(), 168u);
    }
}

// A new file gets the mode every program gives one: what the umask leaves of 0666.
TEST_F(Hostile, ANewFileHasTheModeTheUmaskLeaves) {
    for (const mode_t mask : {022, 027, 077, 002}) {
        // The number in the name is decimal, so mask 027 gives new-23.mp. The names differ from
        // round to round, and each file is therefore new.
        const std::string file = target + "/new-" + std::to_string(mask) + ".mp";
        // Spells the mask as three octal digits: 027 is 23, which gives 23 / 64 = 0, 23 / 8 % 8 =
        // 2 and 23 % 8 = 7. The shell sets it for itself and then becomes the tool, so the test's
        // own umask does not change. In the script $0 is the tool, $1 the map and $2 the text.
        const std::string command = "umask " + std::to_string(mask / 64) +
                                    std::to_string(mask / 8 % 8) + std::to_string(mask % 8) +
                                    " && exec \"$0\" import -o \"$1\" \"$2\"";
        const Run_result r = Run_program({"sh", "-c", command, TUKO_MAP, file, text}, dir / ".");
        ASSERT_EQ(r.code, 0) << r.err;
        // For mask 027 this expects 0666 & ~027 = 0640, and for 077 it expects 0600.
        EXPECT_EQ(State_of(file).mode & 07777, 0666 & ~mask) << "umask " << std::oct << mask;
    }
}

TEST_F(Hostile, LongNamesThatFitTheFolderAreWritten) {
    // Linux file systems commonly allow 255 bytes in a name. A temporary name made by adding a few
    // characters to the target's would pass that bound at 253 and 255 though the target itself
    // fits. The length counts the ending: 200 is 197 letters and ".mp".
    for (std::size_t length : {200u, 253u, 255u}) {
        const std::string name = std::string(length - 3, 'n') + ".mp";
        const Run_result r = Tool({"import", "-o", target + "/" + name, text});
        EXPECT_EQ(r.code, 0) << length << ": " << r.err;
        EXPECT_EQ(Read_file(target + "/" + name).size(), 168u) << length;
    }
}

// The tool run as a user without root's way past permission bits: as nobody
// when the test runs as root (the test's folder opened to him for reading, and
// the tool copied into it).
std::vector<std::string> As_plain_user(const Temp_dir& dir, std::vector<std::string> args) {
    // Without root the permission bits already bind the user, so the tool runs as it is. Either
    // way the result begins with a program, so it goes to Run_program and not to Tool, which would
    // add the tool a second time.
    if (geteuid() != 0) {
        args.insert(args.begin(), TUKO_MAP);
        return args;
    }
    // The command is built from the back: first the tool goes before its arguments, then the words
    // that change the user go before both. The result reads setpriv, its options, env, any
    // NAME=value pairs, the tool, its arguments.
    args.insert(args.begin(), Copy_for_other_users(TUKO_MAP, dir));
    // Under the sanitizers, their suppression files where he can read them.
    std::vector<std::string> run_as{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                    "env"};
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS"}) {
        const std::string options = Sanitizer_options_for_other_users(name, dir);
        // When neither variable has a value, env simply starts the tool with nothing added.
        if (!options.empty()) run_as.push_back(std::string(name) + "=" + options);
    }
    args.insert(args.begin(), run_as.begin(), run_as.end());
    return args;
}

// A folder the user may not write to, with a file in it he would lose.
TEST_F(Hostile, AReadOnlyFolderLeavesItsFileAlone) {
    const std::string file = target + "/levels.mp";
    std::ofstream(file) << "old levels";
    fs::permissions(file, fs::perms(0666));  // the file he may write; its folder he may not
    fs::permissions(target, fs::perms(0555));
    const Run_result r = Run_program(As_plain_user(dir, {"import", "-o", file, text}), dir / ".");
    // Write permission comes back before the checks, so that a user without root can still remove
    // the temporary folder and what is in it.
    fs::permissions(target, fs::perms(0755));
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(r.Err_lines(), 1) << r.err;
    EXPECT_NE(r.err.find(file + ": cannot write: Permission denied"), std::string::npos) << r.err;
    // The file may be written: the folder is the cause, and the message says so.
    EXPECT_NE(r.err.find("Permission denied in its folder " + target +
                         " (the file is replaced through a new file made beside it)\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_file(file), "old levels");
    EXPECT_EQ(Names_in(target), std::vector<std::string>{"levels.mp"});
}

TEST_F(Hostile, AReplacedFileWithOtherNamesIsNoted) {
    const std::string file = target + "/levels.mp", other = target + "/other.mp";
    std::ofstream(file) << "old levels";
    // Both names now lead to one file with a link count of 2. Replacing levels.mp by a new file
    // parts them: the name gets the new file, while other.mp keeps the old one and its bytes.
    fs::create_hard_link(file, other);
    const Run_result r = Tool({"import", "-o", file, text});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "tuko-map: note: " + file +
                         " had 1 other name (a hard link), which still holds the old levels\n");
    EXPECT_EQ(Read_file(file).size(), 168u);
    EXPECT_EQ(Read_file(other), "old levels");
    // Its new file has no other name: no note the next time.
    EXPECT_EQ(Tool({"import", "-o", file, text}).err, "");
}

// A file the user may not write to, in a folder he may: renaming over it would
// replace it all the same, so it is refused as a plain write would be.
TEST_F(Hostile, AFileTheUserMayNotWriteIsNotReplaced) {
    const std::string file = target + "/levels.mp";
    std::ofstream(file) << "old levels";
    fs::permissions(file, fs::perms(0444));
    // As root the test hands the folder and the file to the user the tool will run as. He can then
    // rename in the folder and owns the file, and the mode 0444 alone stands in the way.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }
    const Run_result r = Run_program(As_plain_user(dir, {"import", "-o", file, text}), dir / ".");
    EXPECT_EQ(r.code, 2);
    // The message ends at the cause and says nothing of the folder, unlike the one for a read-only
    // folder: here the file's own mode is the reason.
    EXPECT_EQ(r.err, "tuko-map: " + file + ": cannot write: Permission denied\n");
    EXPECT_EQ(Read_file(file), "old levels");
    EXPECT_EQ(Names_in(target), std::vector<std::string>{"levels.mp"});
}

// ---- In a mount namespace of the test's own: a full disk, a read-only mount --

bool Can_mount() {
    // The probe starts a shell, so its answer is kept for the rest of the process. It tries the
    // real thing, as being root does not by itself prove that a namespace may be made.
    static const bool can = std::system("unshare -m true >/dev/null 2>&1") == 0;
    return can;
}

// Runs a shell script inside a private mount namespace with a 64 KiB tmpfs
// mounted on $1 (the target folder) and the tool as $2.
Run_result In_namespace(const std::string& scratch, const std::string& folder,
                        const std::string& script) {
    // The word "sh" after the script becomes $0, the folder $1 and the tool $2. The mount is seen
    // only inside the namespace and goes away with it, so the script itself must look at the files
    // and print what it finds. Exit code 99 marks a mount that failed.
    return Run_program(
        {"unshare", "-m", "sh", "-c",
         "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99\n" + script, "sh", folder, TUKO_MAP},
        scratch);
}

TEST_F(Hostile, AFullDiskFailsExportAndLeavesImportsTargetWhole) {
    if (!Can_mount()) GTEST_SKIP() << "no private mount namespace here (needs root and unshare)";
    // 2000 levels: 336 KB of map file, 170 KB of text, either more than the disk holds.
    std::vector<std::int32_t> big;
    // 2000 levels of 168 bytes are 336000 bytes, against the 65536 of the tmpfs.
    for (int i = 0; i < 2000; ++i) {
        const auto level = Good_level();
        big.insert(big.end(), level.begin(), level.end());
    }
    Write_map(dir / "big.mp", big);
    {
        // The inner block closes the stream, so that all of the text is on disk before the tool
        // reads it.
        std::ofstream out(dir / "big.xsb");
        for (int i = 0; i < 2000; ++i) out << Level_rows << "\n";
    }
    // The order of the script matters. The good map is copied while there is room, the export then
    // fills the disk and leaves its cut output there, and the import must fail with no space for a
    // new file. cmp shows whether the old map survived, and ls -A, which lists hidden names too,
    // whether a temporary file did.
    const Run_result r = In_namespace(dir / ".", target,
                                      "cp " + map +
                                          " \"$1/levels.mp\"\n"
                                          "\"$2\" export " +
                                          dir / "big.mp" +
                                          " >\"$1/big.xsb\"\n"
                                          "echo \"export $?\"\n"
                                          "\"$2\" import -o \"$1/levels.mp\" " +
                                          dir / "big.xsb" +
                                          "\n"
                                          "echo \"import $?\"\n"
                                          "cmp -s " +
                                          map +
                                          " \"$1/levels.mp\" && echo kept\n"
                                          "ls -A \"$1\"\n");
    ASSERT_NE(r.code, 99) << "tmpfs mount failed: " << r.err;
    // The export's own output goes into the folder, so only the echo lines and the listing arrive
    // here.
    EXPECT_EQ(r.out, "export 2\nimport 2\nkept\nbig.xsb\nlevels.mp\n") << r.err;
    EXPECT_NE(r.err.find("tuko-map: cannot write output: No space left on device\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("/levels.mp: cannot write: No space left on device\n"), std::string::npos)
        << r.err;
    // Two failed commands, one line each.
    EXPECT_EQ(r.Err_lines(), 2) << r.err;
}

TEST_F(Hostile, AReadOnlyMountLeavesItsFileAlone) {
    if (!Can_mount()) GTEST_SKIP() << "no private mount namespace here (needs root and unshare)";
    // The map is copied before the remount, since afterwards nothing can be written there. The
    // exit codes and the comparison are printed because the mount cannot be seen from outside.
    const Run_result r = In_namespace(dir / ".", target,
                                      "cp " + map +
                                          " \"$1/levels.mp\"\n"
                                          "mount -o remount,ro \"$1\" || exit 99\n"
                                          "\"$2\" import -o \"$1/levels.mp\" " +
                                          text +
                                          "\n"
                                          "echo \"import $?\"\n"
                                          "cmp -s " +
                                          map + " \"$1/levels.mp\" && echo kept\n");
    ASSERT_NE(r.code, 99) << r.err;
    EXPECT_EQ(r.out, "import 2\nkept\n");
    EXPECT_NE(r.err.find("/levels.mp: cannot write: Read-only file system\n"), std::string::npos)
        << r.err;
}

// ---- Inputs of import ---------------------------------------------------------

struct Input_case {
    const char* name;
    const char* input;
    const char* message;
};

void PrintTo(const Input_case& c, std::ostream* out) {
    *out << c.name;
}

class Unbounded_input : public Hostile, public ::testing::WithParamInterface<Input_case> {};

TEST_P(Unbounded_input, IsRefusedAtOnce) {
    Run_options quick;
    // A bound for the test and not an option of the tool: should the tool wait for the end of an
    // endless device, the run is stopped and timed_out tells of it.
    quick.timeout_seconds = 10;
    const Run_result r = Tool({"import", "-o", target + "/out.mp", GetParam().input}, quick);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(r.Err_lines(), 1) << r.err;
    // The message must name the kind of input. Running into the limit on the amount of text would
    // also end the read of /dev/zero, but is not the refusal meant here.
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(target + "/out.mp"));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Unbounded_input,
    ::testing::Values(Input_case{"Zero", "/dev/zero", "/dev/zero: is a character device"},
                      Input_case{"Urandom", "/dev/urandom", "/dev/urandom: is a character device"},
                      Input_case{"Folder", "/", "/: is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hostile, ALongFileIsReadUpToTheLimit) {
    const std::string big = dir / "big.xsb";
    std::ofstream(big) << Level_rows;
    // Growing the file to 5 MiB puts it 1 MiB past the limit without writing those bytes. It
    // begins with a good level, so the size and not the start of the text must be what is refused.
    fs::resize_file(big, 5 * 1024 * 1024);  // the rest reads as NUL bytes
    const Run_result r = Tool({"import", "-o", target + "/out.mp", big});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "tuko-map: " + big +
                         ": more than 4 MiB of text, the most one import reads from all its "
                         "inputs together\n");
    EXPECT_FALSE(fs::exists(target + "/out.mp"));
}

// Files each within the bound are not together: the same 3 MiB twice, or two of them.
TEST_F(Hostile, TheLimitHoldsForAllInputsTogether) {
    const std::string big = dir / "big.xsb", other = dir / "other.xsb";
    // Whole levels of 19 bytes, 18 of rows and a blank line, until 3 MiB is reached: 165565 of
    // them make 3145735 bytes. One such text is below 4 MiB, two are 6291470 bytes and above it.
    std::string levels;
    while (levels.size() < 3 * 1024 * 1024) levels += std::string(Level_rows) + "\n";
    std::ofstream(big) << levels;
    std::ofstream(other) << levels;
    // In the first round the same file is named twice and must count twice. The error names the
    // second input, the one at which the sum passes the limit.
    for (const auto& second : {big, other}) {
        const Run_result r = Tool({"import", "-o", target + "/out.mp", big, second});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "tuko-map: " + second +
                             ": more than 4 MiB of text with the inputs before it, the most one "
                             "import reads from all its inputs together\n");
        EXPECT_FALSE(fs::exists(target + "/out.mp"));
    }
    // One of the texts alone is imported, which shows that the refusals above came from the sum
    // and not from anything in the text.
    EXPECT_EQ(Tool({"import", "-o", target + "/out.mp", big}).code, 0);
}

TEST_F(Hostile, StandardInputIsReadForADash) {
    Run_options from_text;
    from_text.in = text;
    Run_result r = Tool({"import", "-o", target + "/out.mp", "-"}, from_text);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, target + "/out.mp: 1 level\n");
    EXPECT_EQ(Read_file(target + "/out.mp").size(), 168u);
    // Without -o there is no name to make the map file's from.
    r = Tool({"import", "-"}, from_text);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "tuko-map: standard input has no name to give its map file; name it with -o\n");
    // Its errors name it.
    from_text.in = "/dev/null";
    r = Tool({"import", "-o", target + "/out.mp", "-"}, from_text);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "tuko-map: standard input: holds no level\n");
}

// Standard input handed over non-blocking by the program that starts the tool,
// its writer pausing between levels and within one: every level is read.
TEST_F(Hostile, ANonBlockingStandardInputLosesNothingAtAPause) {
    // With this signal ignored, writing to a pipe whose reader has gone returns an error instead
    // of ending the process. The setting holds for the whole process, not just for this test.
    signal(SIGPIPE, SIG_IGN);
    // The first piece stops before the last row of level one, the second before the blank line
    // that ends it. A read that finds nothing yet fails with EAGAIN on a non-blocking descriptor;
    // taking that for the end of the text would lose a row or the second level.
    const Paused_pipe levels({"#####\n#@$.#\n", "#####\n", "\n######\n#@$ .#\n######\n"}, true);
    Run_options from_pipe;
    from_pipe.in_fd = levels.Reader();
    const Run_result r = Tool({"import", "-o", target + "/out.mp", "-"}, from_pipe);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, target + "/out.mp: 2 levels\n");
    EXPECT_EQ(Read_file(target + "/out.mp").size(), 2u * 168u);
}

// generate --from reads its level through the same road.
TEST_F(Hostile, GenerateFromANonBlockingStandardInputWaitsForTheLevel) {
    signal(SIGPIPE, SIG_IGN);
    // The pause falls between the second and the third row, so a reader that gives up there has a
    // level without its lower walls.
    const Paused_pipe level({"#######\n#@ $ .#\n", "#     #\n#######\n"}, true);
    Run_options from_pipe;
    from_pipe.in_fd = level.Reader();
    const Run_result r =
        Tool({"generate", "--from", "-", "--boxes", "1", "--attempts", "3"}, from_pipe);
    EXPECT_EQ(r.code, 0) << r.err;
    // The rows vary from run to run, so the test looks for the player's sign, which shows that a
    // level was printed.
    EXPECT_NE(r.out.find('@'), std::string::npos) << r.out;
}

// The bound is the most text there may be: exactly 4 MiB on a pipe is read,
// a byte more is refused.
TEST_F(Hostile, StandardInputOfExactlyTheLimitIsRead) {
    signal(SIGPIPE, SIG_IGN);
    const std::size_t limit = 4 * 1024 * 1024;
    // This local text hides the fixture's member of the same name. The 18 bytes of the level are
    // filled up with 4194286 line ends to 4194304 bytes, and blank lines add no level, so the
    // summary still says 1.
    std::string text = Level_rows;
    text.resize(limit, '\n');
    {
        const Paused_pipe whole({text}, false);
        Run_options from_pipe;
        from_pipe.in_fd = whole.Reader();
        const Run_result r = Tool({"import", "-o", target + "/out.mp", "-"}, from_pipe);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, target + "/out.mp: 1 level\n");
    }
    // The same text and one more line end make 4194305 bytes. The extra byte is blank, so nothing
    // but the count can be the reason for the refusal.
    const Paused_pipe longer({text, "\n"}, false);
    Run_options from_pipe;
    from_pipe.in_fd = longer.Reader();
    const Run_result r = Tool({"import", "-o", target + "/other.mp", "-"}, from_pipe);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "tuko-map: standard input: more than 4 MiB of text, the most one import reads from "
              "all its inputs together\n");
    EXPECT_FALSE(fs::exists(target + "/other.mp"));
}

// A read that fails is an error naming the input and the cause, never the end
// of the text: here memory that is not there (EIO), through standard input
// (the test's own) and by name (the tool's own).
TEST_F(Hostile, AFailedReadIsAnErrorNotTheEndOfTheText) {
    // Reading starts at address 0, where nothing is mapped, and fails with an input/output error.
    // The descriptor stays tied to the memory of the process that opened it, even when another
    // process reads from it.
    const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(memory, 0);
    Run_options from_memory;
    from_memory.in_fd = memory;
    Run_result r = Tool({"import", "-o", target + "/out.mp", "-"}, from_memory);
    close(memory);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "tuko-map: standard input: cannot be read: Input/output error\n");
    r = Tool({"import", "-o", target + "/out.mp", "/proc/self/mem"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "tuko-map: /proc/self/mem: cannot be read: Input/output error\n");
    // An empty folder means neither a map made from the text so far nor a temporary file.
    EXPECT_TRUE(Names_in(target).empty());
}

// A writer that opens the pipe and never writes nor closes it: only the time limit ends the read.
TEST_F(Hostile, APipeThatNeverEndsStopsAtTheTimeLimit) {
    const std::string fifo = dir / "silent";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> stop = false;
    // Opening a pipe for writing waits for a reader. Once the tool has opened it, this thread
    // holds the write end without a word, so the tool sees neither bytes nor an end. From here to
    // the join no ASSERT may return early: destroying a thread that is not joined ends the
    // process.
    std::thread writer([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (fd >= 0) close(fd);
    });
    Run_options quick;
    // Two limits are at work: the tool's own of 1 s, which is under test, and 10 s for the runner,
    // which stops a tool that ignores the first.
    quick.timeout_seconds = 10;
    const Run_result r =
        Tool({"import", "--max-seconds", "1", "-o", target + "/out.mp", fifo}, quick);
    stop = true;
    // A non-blocking open for reading returns at once and frees a writer still waiting in its own
    // open. stop is set before it, so the freed thread leaves its loop and the join cannot hang.
    const int unblock =
        open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // in case the tool never opened it
    if (unblock >= 0) close(unblock);
    writer.join();
    EXPECT_FALSE(r.timed_out);
    // Code 3 tells a run ended by its time limit from the errors, which give 2.
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "tuko-map: import stopped at its time limit of 1 s; nothing written\n");
    EXPECT_TRUE(Names_in(target).empty());
}

TEST_F(Hostile, APipeWithoutEndIsReadUpToTheLimit) {
    const std::string fifo = dir / "endless";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        signal(SIGPIPE, SIG_IGN);
        const int fd = open(fifo.c_str(), O_WRONLY);
        // Nothing but walls and no line end, so the text never completes a row. 1024 of these
        // chunks reach 4 MiB, and the tool has to stop by counting bytes and not by waiting for a
        // line.
        const std::string chunk(4096, '#');
        // The loop ends when a write fails, which happens once the tool has closed its end. For
        // that the ignored SIGPIPE is needed, as the signal would otherwise end the test.
        while (fd >= 0 && !stop && write(fd, chunk.data(), chunk.size()) > 0) {
        }
        if (fd >= 0) close(fd);
    });
    Run_options quick;
    quick.timeout_seconds = 10;
    const Run_result r = Tool({"import", "-o", target + "/out.mp", fifo}, quick);
    stop = true;
    // Should the tool never have opened the pipe, a reader that comes and goes
    // lets the writer's open return and its next write fail.
    const int unblock = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (unblock >= 0) close(unblock);
    writer.join();
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("more than 4 MiB of text"), std::string::npos) << r.err;
}

TEST_F(Hostile, ANamedPipeWaitsForItsWriterAsCatDoes) {
    const std::string fifo = dir / "levels";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        signal(SIGPIPE, SIG_IGN);
        // The delay lets the tool come to the pipe first. An open that does not wait for a writer
        // would find an empty input there and report that it holds no level.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::ofstream(fifo) << Level_rows << "\n" << Level_rows;
    });
    const Run_result r = Tool({"import", "-o", target + "/out.mp", fifo});
    // A reader that opens and closes again lets the writer's open return, so that the join ends
    // even when the test is about to fail.
    const int unblock = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // in case the tool never read
    if (unblock >= 0) close(unblock);
    writer.join();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, target + "/out.mp: 2 levels\n");
    EXPECT_EQ(Read_file(target + "/out.mp").size(), 2u * 168u);
}

// ---- Text in every form of the standard format --------------------------------

struct Text_case {
    const char* name;
    const char* text;
    int code;
    // Which of the two it is follows from code: 0 means a board, anything else a message.
    const char* expected;  // the level as export writes it, or "LINE: message"
};

void PrintTo(const Text_case& c, std::ostream* out) {
    *out << c.name;
}

class Text_forms : public Hostile, public ::testing::WithParamInterface<Text_case> {};

// A good text goes through import and back out through export, so different spellings of a board
// can be compared in one form. A bad text must give exactly one message with its line number and
// leave no map.
TEST_P(Text_forms, ImportAsTheirExpandedBoardOrSayWhereTheyAreWrong) {
    const std::string input = dir / "in.xsb";
    std::ofstream(input) << GetParam().text;
    const std::string out = target + "/out.mp";
    const Run_result r = Tool({"import", "-o", out, input});
    ASSERT_EQ(r.code, GetParam().code) << r.err;
    if (r.code != 0) {
        EXPECT_EQ(r.err, "tuko-map: " + input + ":" + GetParam().expected + "\n");
        EXPECT_FALSE(fs::exists(out));
        // There is no map to export after a refused import.
        return;
    }
    const Run_result text = Tool({"export", out});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out, std::string("; 1\n") + GetParam().expected);
}

// The board as export writes it, given rows 3 to 5 (the rest is wall).
#define BOARD(r3, r4, r5) \
    "#########\n#########\n#########\n" r3 "\n" r4 "\n" r5 "\n#########\n#########\n"

// A count repeats the square after it: "#2.$2 #" opens to "#..$  #". The board is 9 x 8 and the
// text sits in its middle, so a 7-wide text gets one more column of wall on each side and a 5-wide
// one two, as in "###@$.###". Two bytes that form one UTF-8 character are shown as that character,
// a lone byte as its hexadecimal value.
INSTANTIATE_TEST_SUITE_P(
    Forms, Text_forms,
    ::testing::Values(
        Text_case{"Counts", "7#\n#2.$2 #\n#@4 #\n7#\n", 0,
                  BOARD("##..$  ##", "##@    ##", "#########")},
        Text_case{"CountsOfFloorAsDashes", "7#\n#@3-$#\n#.4_#\n7#\n", 0,
                  BOARD("##@   $##", "##.    ##", "#########")},
        Text_case{"RowsSplitByBars", "5#|#@$.#|5#\n", 0,
                  BOARD("###@$.###", "#########", "#########")},
        Text_case{"IndentedByThreeSpaces", "   #######\n   #@ $ .#\n   #######\n", 0,
                  BOARD("##@ $ .##", "#########", "#########")},
        Text_case{"TitleAuthorAndCommentAfterTheBoard",
                  "#####\n#@$.#\n#####\nTitle: One\nAuthor: Us\nComment:\n#####\nComment-End:\n", 0,
                  BOARD("###@$.###", "#########", "#########")},
        Text_case{"CrLfLineEnds", "#####\r\n#@$.#\r\n#####\r\n", 0,
                  BOARD("###@$.###", "#########", "#########")},
        Text_case{"ATabInARow", "#####\n#@$.#\n#\t  #\n#####\n", 2,
                  "3: level 1: a tab in a row (write floor as ' ', '-' or '_'); nothing written"},
        Text_case{"ACountAtTheEndOfARow", "#####\n#@$.3\n#####\n", 2,
                  "2: level 1: a count at the end of a row (a count stands before a square); "
                  "nothing written"},
        Text_case{"AStrayCharacterInARow", "#####\n#@$.#\n#\xd0\xb6  #\n#####\n", 2,
                  "3: level 1: '\xd0\xb6' is no board character; nothing written"},
        Text_case{"AStrayByteInARow", "#####\n#@$\xd0.#\n#####\n", 2,
                  "2: level 1: the byte 0xd0 is no board character; nothing written"},
        Text_case{"ACodeLineOnAWall", "#####\n#@$.#\n#####\n; code 7 at (1,1)\n", 2,
                  "4: level 1: the square (1,1) of a code line is not floor in the rows; "
                  "nothing written"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef BOARD

TEST_F(Hostile, ManyBadLevelsAreToldOncePerCause) {
    const std::string input = dir / "bad.xsb";
    {
        std::ofstream out(input);
        for (int i = 0; i < 10000; ++i) out << "#####\n# $.#\n#####\n\n";
        out << "##########\n#@$.     #\n##########\n";
    }
    const Run_result r = Tool({"import", "-o", target + "/out.mp", input});
    EXPECT_EQ(r.code, 2);
    // Two causes give two messages. The first names the place where its cause first occurs and
    // counts the other 9999, and the closing "nothing written" stands once, at the end.
    EXPECT_EQ(r.err, "tuko-map: " + input +
                         ":1: level 1: no player (and 9999 more like it)\n"
                         "tuko-map: " +
                         input +
                         ":40001: level 10001: 10 x 3 does not fit the 7 x 6 interior; "
                         "nothing written\n");
}

// ---- Numbers ------------------------------------------------------------------

struct Number_case {
    const char* name;
    std::vector<std::string> args;
    // The whole message after the program's name. It is compared for equality, so the value in
    // quotes and both ends of the range must be right.
    const char* message;
};

void PrintTo(const Number_case& c, std::ostream* out) {
    *out << c.name;
}

class Strict_numbers : public Hostile, public ::testing::WithParamInterface<Number_case> {};

// A bad number must be refused before any work: nothing may be on standard output, not even from a
// command that could have gone on with a default.
TEST_P(Strict_numbers, AreRefusedWithTheirRange) {
    const Run_result r = Tool(With_files(GetParam().args));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, std::string("tuko-map: ") + GetParam().message + "\n");
    EXPECT_TRUE(r.out.empty());
}

// These are spellings that the usual C conversions let through or cut short: they skip a leading
// space, accept a plus sign, stop at the point in "1.5" and turn an empty string into 0. The
// 20-digit level exceeds 9223372036854775807, the largest 64-bit signed integer, so it must be
// refused and not wrapped into the range.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Strict_numbers,
    ::testing::Values(
        Number_case{"SpaceBefore",
                    {"generate", "--seed", " 5"},
                    "--seed ' 5' is not a number from 0 to 2147483647"},
        Number_case{"SpaceAfter",
                    {"generate", "--seed", "5 "},
                    "--seed '5 ' is not a number from 0 to 2147483647"},
        Number_case{
            "Plus", {"generate", "--boxes", "+2"}, "--boxes '+2' is not a number from 1 to 10"},
        Number_case{
            "Minus", {"generate", "--boxes", "-2"}, "--boxes '-2' is not a number from 1 to 10"},
        Number_case{"Empty",
                    {"generate", "--attempts", ""},
                    "--attempts '' is not a number from 1 to 100000"},
        Number_case{"NegativeThreads",
                    {"generate", "--threads", "-1"},
                    "--threads '-1' is not a number from 0 to 1024"},
        Number_case{"AboveTheRange",
                    {"generate", "--max-seconds", "31536001"},
                    "--max-seconds '31536001' is not a number from 1 to 31536000"},
        Number_case{"SolveSeconds",
                    {"solve", "--max-seconds", "1.5", "MAP", "1"},
                    "--max-seconds '1.5' is not a number from 1 to 31536000"},
        Number_case{"LevelWithSpace",
                    {"play", "MAP", " 1", "r"},
                    "level ' 1' is not a number from 0 to 2147483647"},
        Number_case{"LevelPastInt64",
                    {"export", "MAP", "99999999999999999999"},
                    "level '99999999999999999999' is not a number from 0 to 2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::testing
