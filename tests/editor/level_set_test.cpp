// Edits of several levels at once and text collections: which levels end
// where, what is said of each travelling with it, and one step of undo.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/document.h"
#include "editor/text_collection.h"
#include "game/text_format.h"
#include "tests/support/fixture.h"

namespace tuko::editor {
namespace {

using testing::Temp_dir;

// Level n: an empty level with a box on square n, so that each is told apart.
Records Level_n(int n) {
    Records level = Empty_level();
    level[n] = Box;
    return level;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Levels 0..count-1, each titled with its number in words ("t0"), level 0 current.
Document Numbered(const Temp_dir& dir, int count) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        if (n > 0) text += "\n";
        text += Level_text(Level_n(n)) + "Title: t" + std::to_string(n) + "\n";
    }
    Write(dir / "set.xsb", text);
    return Document::Open(dir / "set.xsb");
}

// The numbers of the levels in order, read from their boxes and their titles
// (which must agree).
std::vector<int> Order(const Document& d) {
    std::vector<int> order;
    for (int row = 0; row < d.Level_count(); ++row) {
        const Records& level = d.Level(row);
        const int n = static_cast<int>(std::find(level.begin(), level.end(), Box) - level.begin());
        EXPECT_EQ(d.About(row).title, n == Level_records ? "" : "t" + std::to_string(n)) << row;
        order.push_back(n == Level_records ? -1 : n);
    }
    return order;
}

struct Set_case {
    const char* name;
    std::function<void(Document&)> edit;
    std::vector<int> order;  // of the six levels after it; -1 an empty level
    int current;
};

void PrintTo(const Set_case& c, std::ostream* os) {
    *os << c.name;
}

const Set_case set_cases[] = {
    {"delete_a_range",
     [](Document& d) {
         d.Delete_levels({1, 2, 3});
     },
     {0, 4, 5},
     1},
    {"delete_a_set_in_any_order",
     [](Document& d) {
         d.Delete_levels({5, 0, 3, 3});
     },
     {1, 2, 4},
     0},
    {"delete_the_last", [](Document& d) { d.Delete_levels({5}); }, {0, 1, 2, 3, 4}, 4},
    {"delete_all",
     [](Document& d) {
         d.Delete_levels({0, 1, 2, 3, 4, 5});
     },
     {-1},
     0},
    {"rows_outside_are_left_out",
     [](Document& d) {
         d.Delete_levels({-1, 2, 6});
     },
     {0, 1, 3, 4, 5},
     2},
    {"move_a_set_down",
     [](Document& d) {
         d.Move_levels({0, 2}, 5);
     },
     {1, 3, 4, 0, 2, 5},
     3},
    {"move_a_set_to_the_end",
     [](Document& d) {
         d.Move_levels({1, 4}, 6);
     },
     {0, 2, 3, 5, 1, 4},
     4},
    {"move_a_set_up",
     [](Document& d) {
         d.Move_levels({3, 5}, 1);
     },
     {0, 3, 5, 1, 2, 4},
     1},
    {"move_to_the_top", [](Document& d) { d.Move_levels({4}, 0); }, {4, 0, 1, 2, 3, 5}, 0},
    {"move_into_itself",
     [](Document& d) {
         d.Move_levels({2, 3}, 3);
     },
     {0, 1, 2, 3, 4, 5},
     2},
    {"move_one_down", [](Document& d) { d.Move_level(+1); }, {1, 0, 2, 3, 4, 5}, 1},
    {"insert_with_titles",
     [](Document& d) {
         d.Set_current(4);
         d.Insert_levels({Level_n(7), Level_n(8)}, {{.title = "t7"}, {.title = "t8"}});
     },
     {0, 1, 2, 3, 4, 7, 8, 5},
     5},
};

class Level_set : public ::testing::TestWithParam<Set_case> {
  protected:
    Temp_dir dir;
};

TEST_P(Level_set, EditsTheLevelsWithTheirTitlesInOneStep) {
    Document d = Numbered(dir, 6);
    const std::vector<int> before = Order(d);
    GetParam().edit(d);
    EXPECT_EQ(Order(d), GetParam().order);
    EXPECT_EQ(d.Current(), GetParam().current);

    const bool changed = GetParam().order != before;
    EXPECT_EQ(d.Can_undo(), changed);
    EXPECT_EQ(d.Modified(), changed);
    d.Undo();
    EXPECT_EQ(Order(d), before);
    EXPECT_FALSE(d.Can_undo()) << "one edit, one step";
    EXPECT_FALSE(d.Modified());
    d.Redo();
    EXPECT_EQ(Order(d), GetParam().order);

    // And as the file says after a save.
    d.Save_as(dir / "after.xsb");
    EXPECT_EQ(Order(Document::Open(dir / "after.xsb")), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Document, Level_set, ::testing::ValuesIn(set_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A move over 100,000 levels changes the rows between its ends and no others.
TEST(Document, AMoveTellsTheListOnlyTheRowsBetweenItsEnds) {
    Document d;
    d.Insert_levels(std::vector<Records>(99999, Level_n(1)));
    d.Take_changes();
    const std::size_t held = d.History().Bytes_held();
    d.Move_levels({50000, 50002}, 50010);
    EXPECT_EQ(d.Take_changes(), std::vector<Change>({{50000, 10, 10}}));
    EXPECT_LT(d.History().Bytes_held() - held, 20 * sizeof(Records) + 1000);
}

// What `tuko-map export` writes comes back byte for byte from a save, with the
// squares a text has no character for and a level without a start square.
TEST(Text_collection, SavesTheTextExportWroteByteForByte) {
    Temp_dir dir;
    Records odd = Level_n(3);
    odd[10] = 7;
    odd[20] = Start;
    odd[30] = Start;
    const std::vector<Records> levels = {Level_n(1), odd, Empty_level(), Level_n(40)};
    const std::string exported = Export_text(levels);
    Write(dir / "export.txt", exported);
    Document d = Document::Open(dir / "export.txt");
    EXPECT_EQ(d.Levels(), levels);
    EXPECT_TRUE(d.Is_text());
    EXPECT_EQ(d.About(1), Level_about{}) << "\"; 2\" above level 2 is its number, not a title";
    EXPECT_EQ(d.Bytes(), exported);
    d.Save_as(dir / "copy.XSB");
    EXPECT_EQ(Read(dir / "copy.XSB"), exported);
    // A map file saved as text is what export writes of it.
    d.Save_as(dir / "map.mp");
    EXPECT_EQ(Read(dir / "map.mp"), Encode_levels(levels));
    Document map = Document::Open(dir / "map.mp");
    map.Save_as(dir / "again.sok");
    EXPECT_EQ(Read(dir / "again.sok"), exported);
}

TEST(Text_collection, KeepsTitlesAuthorsAndNotesThroughEdits) {
    Temp_dir dir;
    Write(dir / "in.xsb",
          "Sunday\n#####\n#@$.#\n#####\nAuthor: Ann\n; solution: R\n\n"
          "#####\n#.$@#\n#####\nTitle: Monday\nComment: by hand\n");
    Document d = Document::Open(dir / "in.xsb");
    ASSERT_EQ(d.Level_count(), 2);
    EXPECT_EQ(d.About(0), (Level_about{"Sunday", "Ann", {"solution: R"}}));
    EXPECT_EQ(d.About(1), (Level_about{"Monday", "", {"by hand"}}));
    d.Set_current(0);
    d.Draw(0, Wall);
    d.Move_level(+1);
    d.Duplicate_level();
    d.Save();
    const Document again = Document::Open(dir / "in.xsb");
    ASSERT_EQ(again.Level_count(), 3);
    EXPECT_EQ(again.About(0).title, "Monday");
    EXPECT_EQ(again.About(1), (Level_about{"Sunday", "Ann", {"solution: R"}}));
    EXPECT_EQ(again.About(2), again.About(1));
    EXPECT_EQ(again.Level(1)[0], Wall);
}

// What a collection says before its first level comes back before it, with
// a blank line, whatever ends its lines; the level's own heading stays its title.
TEST(Text_collection, KeepsWhatTheTextSaysBeforeItsFirstLevel) {
    Temp_dir dir;
    const std::string rows = Level_text(Level_n(2));
    const struct {
        const char* name;
        std::string text;
        std::string header;
        std::string title;
    } cases[] = {
        {"blank_line_between", "; My levels\n; by Ann\n\n; 1\n" + rows, "; My levels\n; by Ann\n",
         ""},
        {"heading_right_above", "; My levels\nFirst\n" + rows, "; My levels\n", "First"},
        {"lone_carriage_returns", "; My levels\r\r; 1\r" + rows, "; My levels\n", ""},
        {"crlf", "; My levels\r\n\r\n" + rows, "; My levels\n", ""},
        {"what_export_writes", Export_text({Level_n(2)}), "", ""},
        {"no_level_at_all", "; only words\n\n; and more\n", "; only words\n\n; and more\n", ""},
    };
    for (const auto& c : cases) {
        Write(dir / "in.txt", c.text);
        Document d = Document::Open(dir / "in.txt");
        EXPECT_EQ(d.Header(), c.header) << c.name;
        EXPECT_EQ(d.About(0).title, c.title) << c.name;
        d.Save();
        const Document again = Document::Open(dir / "in.txt");
        EXPECT_EQ(again.Header(), c.header) << c.name;
        EXPECT_EQ(again.Levels(), d.Levels()) << c.name;
        EXPECT_EQ(again.About(0), d.About(0)) << c.name;
    }
    // The first case, which is in the layout export writes after its header, byte for byte.
    Write(dir / "in.txt", cases[0].text);
    Document::Open(dir / "in.txt").Save();
    EXPECT_EQ(Read(dir / "in.txt"), cases[0].text);
}

// A text with a level the board cannot hold is not opened: a save would drop it.
TEST(Text_collection, ATextWithAWrongLevelIsRefusedWithItsLine) {
    Temp_dir dir;
    Write(dir / "bad.txt", "#####\n#@$.#\n#####\n\n####\n#$.#\n####\n\n#\n#@@#\n");
    try {
        Document::Open(dir / "bad.txt");
        FAIL() << "opened";
    } catch (const Collection_error& e) {
        EXPECT_EQ(e.line, 5);
        EXPECT_EQ(e.reader_message, "level 2: no player");
        EXPECT_EQ(e.more, 1);
    }
}

}  // namespace
}  // namespace tuko::editor
