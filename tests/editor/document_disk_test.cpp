// The document and the file on disk: what it reads is the most it writes (a
// file over the limit refused unread, edits and saves that would pass it
// refused), the file's stamp that tells another program's change, the names
// of one file, and the other names a save leaves with the old bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "editor/document.h"
#include "support/temp_dir.h"

namespace tuko::editor {
namespace {

using support::Temp_dir;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Records Level_with(std::int32_t code, int square) {
    Records level = Empty_level();
    level[square] = code;
    return level;
}

// Bytes this process has read through read(2) so far.
long long Bytes_read() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = -1;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

TEST(Document_limit, AFileOverTheLimitIsRefusedUnread) {
    Temp_dir dir;
    const std::string path = dir / "huge.mp";
    // As long as the limit and one byte more, all holes: no disk needed.
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(Max_file_bytes) + 1), 0);
        close(fd);
    }
    const long long before = Bytes_read();
    if (before < 0) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    try {
        Document::Open(path);
        FAIL() << "opened a file over the limit";
    } catch (const Document_error& e) {
        EXPECT_EQ(e.cause, Document_error::Too_large) << e.what();
    }
    EXPECT_LT(Bytes_read() - before, 1 << 20) << "the file was read before it was refused";
}

// A file of room for ten levels: eight in it and five loose bytes after them.
struct Nearly_full {
    Temp_dir dir;
    std::string path = dir / "levels.mp";
    static constexpr std::size_t limit = 10 * Level_bytes;
    Document document;
    Nearly_full() {
        Write(path, Encode_levels(std::vector<Records>(8, Empty_level())) + "loose");
        document = Document::Open(path, limit);
    }
};

TEST(Document_limit, EditsThatWouldPassTheLimitAreRefusedAndChangeNothing) {
    Nearly_full file;
    Document& d = file.document;
    EXPECT_EQ(d.Levels_that_fit(), 1);  // 1680 - 8 * 168 - 5 leaves room for one
    const std::vector<std::function<void()>> too_much = {
        [&] {
            d.Insert_levels({Level_with(Wall, 3), Level_with(Box, 4)});
        },
    };
    for (const auto& edit : too_much) {
        try {
            edit();
            ADD_FAILURE() << "two levels went in where one fits";
        } catch (const Document_error& e) {
            EXPECT_EQ(e.cause, Document_error::Too_large);
        }
        EXPECT_EQ(d.Level_count(), 8);
        EXPECT_FALSE(d.Modified());
        EXPECT_FALSE(d.Can_undo());
    }
    d.Duplicate_level();
    EXPECT_EQ(d.Level_count(), 9);
    EXPECT_EQ(d.Levels_that_fit(), 0);
    for (const auto& edit :
         std::vector<std::function<void()>>{[&] { d.Add_level(); }, [&] { d.Duplicate_level(); }})
        EXPECT_THROW(edit(), Document_error);
    EXPECT_EQ(d.Level_count(), 9);
    // What it saves it opens again, under the same limit.
    d.Save();
    EXPECT_EQ(Document::Open(file.path, Nearly_full::limit).Level_count(), 9);
    // A deleted level makes room again.
    d.Delete_level();
    EXPECT_EQ(d.Levels_that_fit(), 1);
}

TEST(Document_limit, ASaveThatWouldPassTheLimitIsRefusedAndTheOldFileKept) {
    Nearly_full file;
    Document& d = file.document;
    // A text collection's words take room a map file's records do not.
    const Level_about wordy{.title = std::string(2000, 't')};
    d.Insert_levels({Level_with(Wall, 3)}, {wordy});
    const std::string text = file.dir / "levels.xsb";
    try {
        d.Save_as(text);
        FAIL() << "saved more than the editor opens";
    } catch (const Document_error& e) {
        EXPECT_EQ(e.cause, Document_error::Too_large);
    }
    EXPECT_FALSE(std::filesystem::exists(text));
    EXPECT_EQ(d.Path(), file.path);
    EXPECT_TRUE(d.Modified());
    d.Save();  // as records, the words are not written and it fits
    EXPECT_EQ(Read(file.path).size(), 9 * Level_bytes + 5);
}

// What happens to the file after the document read it, and whether the
// document sees it as another file.
struct Disk_case {
    const char* name;
    std::function<void(const std::string& path)> meanwhile;
    bool changed;
};

void PrintTo(const Disk_case& c, std::ostream* out) {
    *out << c.name;
}

const Disk_case disk_cases[] = {
    {"nothing", [](const std::string&) {}, false},
    {"read again by another program", [](const std::string& path) { Read(path); }, false},
    {"written in place, longer",
     [](const std::string& path) {
         Write(path, Encode_levels({Empty_level(), Empty_level()}));
     },
     true},
    {"written in place, as long, later",
     [](const std::string& path) {
         Write(path, Encode_levels({Level_with(Wall, 5)}));
         const timespec later[2] = {{0, UTIME_OMIT}, {2000000000, 0}};
         utimensat(AT_FDCWD, path.c_str(), later, 0);
     },
     true},
    {"replaced by a rename",
     [](const std::string& path) {
         Write(path + ".new", Encode_levels({Empty_level()}));
         std::filesystem::rename(path + ".new", path);
     },
     true},
    {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, true},
};

class Disk_change : public ::testing::TestWithParam<Disk_case> {};

TEST_P(Disk_change, IsSeenFromTheFilesStamp) {
    Temp_dir dir;
    const std::string path = dir / "levels.mp";
    Write(path, Encode_levels({Empty_level()}));
    Document d = Document::Open(path);
    EXPECT_FALSE(d.Changed_on_disk());
    GetParam().meanwhile(path);
    EXPECT_EQ(d.Changed_on_disk(), GetParam().changed);
    // Its own save is the file it knows.
    d.Save();
    EXPECT_FALSE(d.Changed_on_disk());
}

INSTANTIATE_TEST_SUITE_P(Document, Disk_change, ::testing::ValuesIn(disk_cases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(Document, ANewFileMadeMeanwhileUnderItsNameIsAChange) {
    Temp_dir dir;
    Document d;
    d.Set_path(dir / "new.mp");
    EXPECT_FALSE(d.Changed_on_disk());
    Write(dir / "new.mp", "another program's");
    EXPECT_TRUE(d.Changed_on_disk());
}

TEST(Document, NamesOfOneFile) {
    Temp_dir dir;
    const std::string a = dir / "a.mp";
    Write(a, "a");
    Write(dir / "b.mp", "b");
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink(a, dir / "link.mp");
    std::filesystem::create_hard_link(a, dir / "hard.mp");
    const struct {
        std::string other;
        bool same;
    } names[] = {
        {a, true},
        {dir / "sub/../a.mp", true},
        {dir / "link.mp", true},
        {dir / "hard.mp", true},
        {dir / "b.mp", false},
        {dir / "not there.mp", false},
        {"", false},
    };
    for (const auto& name : names) EXPECT_EQ(Same_file(a, name.other), name.same) << name.other;
    // Files not on disk yet are one when their names are.
    EXPECT_TRUE(Same_file(dir / "new.mp", dir / "sub/../new.mp"));
    EXPECT_FALSE(Same_file(dir / "new.mp", dir / "other new.mp"));
}

TEST(Document, ASaveCountsTheOtherNamesThatKeepTheOldBytes) {
    Temp_dir dir;
    const std::string path = dir / "levels.mp";
    const std::string old = Encode_levels({Empty_level()});
    Write(path, old);
    std::filesystem::create_hard_link(path, dir / "second.mp");
    std::filesystem::create_hard_link(path, dir / "third.mp");
    Document d = Document::Open(path);
    d.Add_level();
    EXPECT_EQ(d.Save(), 2);
    EXPECT_EQ(Read(dir / "second.mp"), old);
    EXPECT_EQ(Read(path).size(), 2 * Level_bytes);
    d.Add_level();
    EXPECT_EQ(d.Save(), 0);  // a file of its own now
}

}  // namespace
}  // namespace tuko::editor
