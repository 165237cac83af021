#pragma once

// Levels kept as a text collection (.xsb, .txt, .sok), the form `tuko-map
// export` writes and `tuko-map import` reads, through the same reader and writer.

#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"
#include "editor/level_about.h"
#include "game/record_codec.h"
#include "game/text_format.h"

namespace tuko::editor {

// Whether the editor keeps the file at `path` as text: by its name's ending.
bool Is_text_collection(const std::string& path);

// A text the editor does not open: the first wrong level's line and what the
// reader said of it, and how many more were wrong.
class Collection_error : public Document_error {
  public:
    Collection_error(int at_line, const std::string& said, int more_wrong);
    int line;
    std::string reader_message;
    int more;
};

struct Collection {
    std::vector<Records> levels;
    std::vector<Level_about> about;  // one for each level
    // What the text says before its first level (a name, an author, notes
    // about the whole collection): its lines before the first level's rows
    // and the line right above them, which heads the level.
    std::string header;
};

// Every level of the text. A text with a level the board cannot hold is
// refused whole (Collection_error naming the line and how many more): what
// was left out would be lost at the next save. A title that is only the
// level's own number ("; 3" above the third level, as export writes) is no title.
Collection Read_collection(std::string_view text);
// The same of levels already read without errors.
Collection Collection_of(Text_levels read);

// The text of the levels; untitled levels are numbered as export numbers
// them. A header comes first, a blank line after it.
std::string Collection_text(const std::vector<Records>& levels,
                            const std::vector<Level_about>& about, const std::string& header = {});

}  // namespace tuko::editor
