// import -o makes its file lasting in the one order that survives a crash:
// the new file's data synced, then renamed over the target, then the folder
// that records the rename synced. Watched from outside with strace.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "tests/support/fixture.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {
namespace {

// The syncs and renames of a trace, in order, as "sync PATH" and "rename FROM TO",
// with each descriptor named by the path it was opened with.
std::vector<std::string> Events_of(const std::string& log) {
    static const std::regex open(R"rx(openat\(AT_FDCWD, "([^"]*)", [^)]*\) = (\d+))rx");
    static const std::regex sync(R"rx(f(?:data)?sync\((\d+)\)\s*= 0)rx");
    static const std::regex rename(
        R"rx(rename(?:at2?)?\((?:AT_FDCWD, )?"([^"]*)", (?:AT_FDCWD, )?"([^"]*)".*= 0)rx");
    std::map<std::string, std::string> paths;  // descriptor -> path
    std::vector<std::string> events;
    std::istringstream lines(log);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, m, open))
            paths[m[2]] = m[1];
        else if (std::regex_search(line, m, sync))
            events.push_back("sync " + paths[m[1]]);
        else if (std::regex_search(line, m, rename))
            events.push_back("rename " + std::string(m[1]) + " " + std::string(m[2]));
    }
    return events;
}

TEST(Import, SyncsTheFileThenRenamesThenSyncsTheFolder) {
    Temp_dir dir;
    const std::string folder = dir / "out", target = folder + "/levels.mp", text = dir / "in.xsb";
    std::filesystem::create_directory(folder);
    std::ofstream(text) << "#####\n#@$.#\n#####\n";
    std::ofstream(target) << "old";
    const std::string log = dir / "trace";
    const Run_result r = Run_program(
        {"strace", "-f", "-o", log, "-e", "trace=openat,fsync,fdatasync,rename,renameat,renameat2",
         TUKO_MAP, "import", "-o", target, text},
        dir / ".");
    if (r.err.rfind("cannot start", 0) == 0) GTEST_SKIP() << "no strace here";
    if (r.code != 0 && r.err.find("ptrace") != std::string::npos)
        GTEST_SKIP() << "strace may not trace here: " << r.err;
    ASSERT_EQ(r.code, 0) << r.err;

    const std::vector<std::string> events = Events_of(Read_file(log));
    // The temporary file is the one renamed over the target.
    std::string temporary;
    for (const std::string& e : events)
        if (e.rfind("rename ", 0) == 0 && e.size() > target.size() &&
            e.substr(e.size() - target.size() - 1) == " " + target)
            temporary = e.substr(7, e.size() - 7 - target.size() - 1);
    ASSERT_EQ(temporary.rfind(folder + "/.tuko-map-", 0), 0u) << ::testing::PrintToString(events);

    const std::vector<std::string> expected = {
        "sync " + temporary, "rename " + temporary + " " + target, "sync " + folder};
    std::vector<std::string> seen;  // the events about these three names
    for (const std::string& e : events)
        if (std::find(expected.begin(), expected.end(), e) != expected.end()) seen.push_back(e);
    EXPECT_EQ(seen, expected) << ::testing::PrintToString(events);
    EXPECT_EQ(Read_file(target).size(), 168u);
}

// A close of the new file that fails (as on a network file system that only
// then writes back) fails the import: the target keeps its old bytes.
TEST(Import, AFailedCloseOfTheNewFileLeavesTheOldOne) {
    Temp_dir dir;
    const std::string target = dir / "levels.mp", text = dir / "in.xsb", log = dir / "trace";
    std::ofstream(text) << "#####\n#@$.#\n#####\n";
    std::ofstream(target) << "old";
    // Which close is the new file's: the first after the first sync.
    Run_result r = Run_program(
        {"strace", "-o", log, "-e", "trace=close,fsync", TUKO_MAP, "import", "-o", target, text},
        dir / ".");
    if (r.err.rfind("cannot start", 0) == 0) GTEST_SKIP() << "no strace here";
    if (r.code != 0 && r.err.find("ptrace") != std::string::npos)
        GTEST_SKIP() << "strace may not trace here: " << r.err;
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(Read_file(log));
    int closes = 0;
    for (std::string line; std::getline(lines, line) && line.rfind("fsync(", 0) != 0;)
        closes += line.rfind("close(", 0) == 0;
    std::ofstream(target) << "old";

    const std::string fail = "inject=close:error=EIO:when=" + std::to_string(closes + 1);
    r = Run_program({"strace", "-o", log, "-e", "trace=close", "-e", fail, TUKO_MAP, "import", "-o",
                     target, text},
                    dir / ".");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "tuko-map: " + target + ": cannot write: Input/output error\n");
    EXPECT_EQ(Read_file(target), "old");
    for (const auto& entry : std::filesystem::directory_iterator(dir / "."))
        EXPECT_EQ(entry.path().filename().string().rfind(".tuko-map-", 0), std::string::npos)
            << "a temporary file was left";
}

}  // namespace
}  // namespace tuko::testing
