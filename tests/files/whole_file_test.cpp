// The file library's whole-file read and folder names.

#include "files/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "files/folder.h"
#include "tests/support/fixture.h"
#include "tests/support/paused_pipe.h"

namespace tuko::testing {
namespace {

using files::Read_to_end;
using files::Read_whole_file;
using files::Whole_file_error;
using files::Whole_file_options;

int Open_descriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

struct Refused_case {
    const char* name;
    const char* file;  // under the test folder, or an absolute path
    bool pipes;
    Whole_file_error::Cause cause;
    const char* message_tail;
};

void PrintTo(const Refused_case& c, std::ostream* out) {
    *out << c.name;
}

class Refused_read : public ::testing::TestWithParam<Refused_case> {
  protected:
    void SetUp() override {
        ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
        std::filesystem::create_directory(dir / "folder");
        std::ofstream(dir / "big") << std::string(100, 'x');
    }
    std::string Path() const {
        const std::string file = GetParam().file;
        return file.front() == '/' ? file : dir / file;
    }
    Temp_dir dir;
};

// Each refusal names the file and its cause, is told before anything blocks,
// and leaves no descriptor open.
TEST_P(Refused_read, NamesTheFileAndLeavesNoDescriptorOpen) {
    Whole_file_options options;
    options.pipes = GetParam().pipes;
    options.limit = 64;
    const int before = Open_descriptors();
    try {
        Read_whole_file(Path(), options);
        ADD_FAILURE() << Path() << " was read";
    } catch (const Whole_file_error& e) {
        EXPECT_EQ(e.cause, GetParam().cause);
        EXPECT_EQ(std::string(e.what()), Path() + ": " + GetParam().message_tail);
    }
    EXPECT_EQ(Open_descriptors(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Whole_file, Refused_read,
    ::testing::Values(
        Refused_case{"Missing", "none", false, Whole_file_error::System,
                     "cannot be read: No such file or directory"},
        Refused_case{"Folder", "folder", true, Whole_file_error::Wrong_kind, "is a folder"},
        Refused_case{"PipeWhereNoneIsRead", "pipe", false, Whole_file_error::Wrong_kind,
                     "is a named pipe; only regular files are read"},
        Refused_case{"Device", "/dev/zero", true, Whole_file_error::Wrong_kind,
                     "is a character device; only regular files and pipes are read"},
        Refused_case{"LongerThanTheLimit", "big", false, Whole_file_error::Too_long,
                     "more than 64 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Whole_file, ReadsEveryByteUpToTheLimit) {
    Temp_dir dir;
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(dir / "f", std::ios::binary) << bytes;
    EXPECT_EQ(Read_whole_file(dir / "f"), bytes);
    Whole_file_options exact;
    exact.limit = bytes.size();
    EXPECT_EQ(Read_whole_file(dir / "f", exact), bytes);
    std::ofstream(dir / "empty");
    EXPECT_EQ(Read_whole_file(dir / "empty"), "");
}

// A non-blocking pipe that is empty at first and between the writer's parts:
// every part is read, none taken for the end.
TEST(Read_to_end, WaitsThroughTheWritersPauses) {
    const std::vector<std::string> parts = {"#####\n#@$.#\n", std::string(100000, '#'), "\n"};
    for (bool non_blocking : {true, false}) {
        signal(SIGPIPE, SIG_IGN);
        Paused_pipe input(parts, non_blocking);
        EXPECT_EQ(Read_to_end(input.Reader(), "pipe"), parts[0] + parts[1] + parts[2])
            << (non_blocking ? "non-blocking" : "blocking");
    }
}

// The bound is the most bytes that may come, whole bytes of a pipe counted.
TEST(Read_to_end, TakesExactlyTheLimitAndRefusesOneByteMore) {
    signal(SIGPIPE, SIG_IGN);
    const std::string bytes(70000, 'x');  // more than one read's buffer
    {
        Paused_pipe input({bytes}, true);
        EXPECT_EQ(Read_to_end(input.Reader(), "pipe", bytes.size()), bytes);
    }
    Paused_pipe input({bytes}, true);
    try {
        Read_to_end(input.Reader(), "pipe", bytes.size() - 1);
        ADD_FAILURE() << "read more than the limit";
    } catch (const Whole_file_error& e) {
        EXPECT_EQ(e.cause, Whole_file_error::Too_long);
        EXPECT_EQ(std::string(e.what()), "pipe: more than 69999 bytes");
    }
}

// A read that fails (here the unmapped first page of this process's own
// memory, EIO) is an error with its cause, not the end of what was read.
TEST(Read_to_end, AFailedReadIsAnErrorWithItsCause) {
    const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(memory, 0);
    try {
        Read_to_end(memory, "memory");
        ADD_FAILURE() << "a failed read was taken for the end";
    } catch (const Whole_file_error& e) {
        EXPECT_EQ(e.cause, Whole_file_error::System);
        EXPECT_EQ(std::string(e.what()), "memory: cannot be read: Input/output error");
    }
    close(memory);
}

TEST(Folder_of, IsTheFolderANameIsIn) {
    EXPECT_EQ(files::Folder_of("a.mp"), ".");
    EXPECT_EQ(files::Folder_of("/a.mp"), "/");
    EXPECT_EQ(files::Folder_of("/x/y/a.mp"), "/x/y");
    EXPECT_EQ(files::Folder_of("y/a.mp"), "y");
    EXPECT_TRUE(files::Folder_exists("/"));
    EXPECT_FALSE(files::Folder_exists("/dev/null"));
}

}  // namespace
}  // namespace tuko::testing
