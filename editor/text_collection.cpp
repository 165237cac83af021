/*
 * Converts between the text of a level collection and the editor's levels, with their titles,
 * authors and notes kept in a parallel list. Reading lets the game's reader parse the text, then
 * goes back to the raw text for the header, the lines ahead of the first level. Writing puts the
 * header back in front of what the game's writer makes.
 */
#include "editor/text_collection.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>

#include "game/text_format.h"

namespace tuko::editor {

// Goes by the ending alone, in any case of letters, so "MAPS.XSB" counts; the file is not opened.
bool Is_text_collection(const std::string& path) {
    std::string ending = std::filesystem::path(path).extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".xsb" || ending == ".txt" || ending == ".sok";
}

namespace {

// The lines of `text` before line `line` (counted from 1) but the one right
// above it, without the blank lines at their end, each with its line end.
std::string Lines_before(std::string_view text, int line) {
    if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);  // as the reader skips it
    std::vector<std::string_view> lines;
    // Lines end as the reader ends them: "\n", "\r\n" or a lone "\r".
    while (static_cast<int>(lines.size()) < line - 2 && !text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // "\r\n" has to count as one line end; taken as two, it would throw off the count against
        // the reader's line numbers.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    const auto blank = [](std::string_view l) {
        return l.find_first_not_of(" \t") == std::string_view::npos;
    };
    while (!lines.empty() && blank(lines.back())) lines.pop_back();
    std::string header;
    for (std::string_view l : lines) header.append(l).append("\n");
    return header;
}

std::string Error_message(int line, const std::string& reader_message, int more) {
    std::string message = "line " + std::to_string(line) + ": " + reader_message;
    if (more > 0) message += " (and " + std::to_string(more) + " more)";
    return message;
}

}  // namespace

// The base class gets the finished message; the fields keep its parts for callers that word it
// themselves.
Collection_error::Collection_error(int at_line, const std::string& said, int more_wrong)
    : Document_error(Error_message(at_line, said, more_wrong)),
      line(at_line),
      reader_message(said),
      more(more_wrong) {}

Collection Read_collection(std::string_view text) {
    Text_levels read = Read_text(text);
    if (!read.errors.empty()) {
        const Text_error& first = read.errors.front();
        // One error is told in full and the others counted: three errors give "(and 2 more)".
        throw Collection_error(first.line, first.message, static_cast<int>(read.errors.size()) - 1);
    }
    // A text of no level is all header: its lines stay for the levels drawn after them.
    const int first_row =
        read.levels.empty() ? std::numeric_limits<int>::max() : read.levels.front().line;
    // `read` is given away here, so its errors and first row had to be used before.
    Collection collection = Collection_of(std::move(read));
    collection.header = Lines_before(text, first_row);
    return collection;
}

Collection Collection_of(Text_levels read) {
    Collection collection;
    collection.levels.reserve(read.levels.size());
    collection.about.reserve(read.levels.size());
    for (std::size_t i = 0; i < read.levels.size(); ++i) {
        Text_level& level = read.levels[i];
        // A title that is just the level's place is taken as no title: "3" on the third level is
        // cleared, but on the fifth it stays.
        if (level.title == std::to_string(i + 1)) level.title.clear();
        collection.levels.push_back(level.records);
        collection.about.push_back(
            {std::move(level.title), std::move(level.author), std::move(level.notes)});
    }
    return collection;
}

std::string Collection_text(const std::vector<Records>& levels,
                            const std::vector<Level_about>& about, const std::string& header) {
    std::vector<Text_level> text(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        text[i].records = levels[i];
        // `about` may be shorter than `levels`; the levels beyond its end go out without title,
        // author or notes.
        if (i < about.size()) {
            text[i].title = about[i].title;
            text[i].author = about[i].author;
            text[i].notes = about[i].notes;
        }
    }
    // The header ends with its own line end, so the added one makes a blank line; an empty header
    // adds nothing.
    return (header.empty() ? header : header + "\n") + tuko::Collection_text(text);
}

}  // namespace tuko::editor
