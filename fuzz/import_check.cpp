// The text importer on arbitrary text, and every stored level written back in
// each form of the standard text format.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>

#include "fuzz/checks.h"
#include "game/cell_text.h"
#include "game/text_format.h"
#include "game/utf8.h"

namespace tuko::fuzz {

namespace {

using tuko::Records;

// Whether a message is whole UTF-8 text without control characters.
bool Is_clean_text(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t length = Character_length(s, i);
        if (length == 0 || lead < 0x20 || lead == 0x7f) return false;
        i += length;
    }
    return true;
}

// Splits a level's text into its board rows and the comment lines after them.
void Split(const std::string& text, std::vector<std::string>& rows, std::string& comments) {
    // Expects every line to end in '\n', so that end + 1 is the start of the next line. An empty
    // line counts as a row.
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line[0] == ';')
            comments += line + "\n";
        else
            rows.push_back(line);
        at = end + 1;
    }
}

// Writes a run as its length and the character, and a single character without a count: "###  $"
// becomes "3#2 $".
std::string Run_length(const std::string& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size();) {
        std::size_t n = 1;
        while (i + n < row.size() && row[i + n] == row[i]) ++n;
        if (n > 1) out += std::to_string(n);
        out += row[i];
        i += n;
    }
    return out;
}

// A stored level holds one start square and only codes the text has characters
// for, unless the text says otherwise in the lines written for that.
std::string Check_stored(const Records& records, std::string_view text) {
    // Reports the first mismatch between the stored codes and the input text. Two start squares,
    // for example, pass if the text contains "code 4 at (", and a code 17 without a character
    // passes if it contains "code 17 at (".
    const auto starts = std::count(records.begin(), records.end(), tuko::Start);
    if (starts == 0 && text.find("no start square") == std::string_view::npos)
        return "stored without a start square";
    if (starts > 1 && text.find("code 4 at (") == std::string_view::npos)
        return std::to_string(starts) + " start squares stored";
    for (std::int32_t code : records)
        if (!tuko::Has_text(code) &&
            text.find("code " + std::to_string(code) + " at (") == std::string_view::npos)
            return "stored code " + std::to_string(code);
    return {};
}

// The level written in the forms the reader must take alike.
std::vector<std::pair<const char*, std::string>> Forms_of(const Records& records) {
    // The comment lines go into every form along with the rows, because they can carry codes that
    // have no character, and the records read back must equal the original.
    std::vector<std::string> rows;
    std::string comments;
    Split(tuko::Level_text(records), rows, comments);
    std::string counted, joined, indented, dashed, crlf;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        counted += Run_length(rows[i]) + "\n";
        // The separator stands between rows and not after the last: "#####" and "#@$.#" become
        // "5#|#@$.#".
        joined += (i ? "|" : "") + Run_length(rows[i]);
        indented += "   " + rows[i] + "\n";
        std::string dashes = rows[i];
        // Rows alternate between the two floor characters, so one text holds both: "# #" becomes
        // "#_#" in the first row and "#-#" in the second.
        for (char& c : dashes)
            if (c == ' ') c = (i % 2) ? '-' : '_';
        dashed += dashes + "\n";
        // The comment lines keep their plain "\n", so this form mixes both line ends.
        crlf += rows[i] + "\r\n";
    }
    // The headings, titles and comment block around the board must not change the result. The
    // "####" inside the comment block looks like a board row, and reading it as one would give a
    // second level or other records.
    return {{"counts", "; heading\n" + counted + comments + "Title: t\nAuthor: a\n"},
            {"rows split by |", joined + "\n" + comments},
            {"indented", "Title: before\n" + indented + comments},
            {"floor as - and _", dashed + comments + "Comment:\n####\nComment-End:\n"},
            {"CRLF", crlf + comments}};
}

// Every form must import without errors, as exactly one level, with the same records. The message
// names the first form that fails.
std::string Check_written_back(const Records& records) {
    for (const auto& [form, text] : Forms_of(records)) {
        const tuko::Text_import again = tuko::Import_text(text);
        if (!again.errors.empty())
            return std::string("written ") + form + ", refused: " + again.errors[0].message;
        if (again.levels.size() != 1)
            return std::string("written ") + form + ", " + std::to_string(again.levels.size()) +
                   " levels read back";
        if (again.levels[0] != records)
            return std::string("written ") + form + ", read back with other records";
    }
    return {};
}

}  // namespace

std::string Check_import(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tuko::Text_import imported = tuko::Import_text(text);

    // Each refused level is told once, and no error points past the text.
    // At most one line for each line end, "\n" or "\r", and one after the last.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                       std::count(text.begin(), text.end(), '\r')) +
                      1;
    // Numbers of the refused levels, taken from the messages; they are needed again below to work
    // out how many levels were read.
    std::set<long> refused;
    for (const auto& e : imported.errors) {
        // The bound is generous where "\r\n" ends a line, as both characters count: "a\r\nb" gives
        // 3.
        if (e.line < 1 || e.line > lines)
            return "an error on line " + std::to_string(e.line) + " of " + std::to_string(lines);
        if (e.message.empty() || !Is_clean_text(e.message))
            return "an error message that is empty or not clean text";
        // Messages that do not start with "level " are not about a refused level and are not
        // counted. For "level 3: ..." the number is read from the seventh character on, and a
        // second 3 fails the insert.
        if (e.message.rfind("level ", 0) == 0) {
            const long number = std::strtol(e.message.c_str() + 6, nullptr, 10);
            if (!refused.insert(number).second)
                return "level " + std::to_string(number) + " refused twice";
        }
    }
    // Stored and refused levels together make up the levels read. With two stored and one refused
    // there are 3, so a refusal numbered 4 is wrong.
    const long levels = static_cast<long>(imported.levels.size() + refused.size());
    if (!refused.empty() && *refused.rbegin() > levels)
        return "a refused level numbered past the levels read";

    const tuko::Text_levels read = tuko::Read_text(text);
    // The sizes are compared first, so that the loop can index both lists alike.
    if (read.levels.size() != imported.levels.size()) return "Read_text and Import_text differ";
    for (std::size_t i = 0; i < read.levels.size(); ++i)
        if (read.levels[i].records != imported.levels[i]) return "Read_text and Import_text differ";

    for (std::size_t i = 0; i < imported.levels.size(); ++i) {
        // Counts stored levels, so after a refused level this number is lower than the level's
        // place in the text.
        const std::string which = "stored level " + std::to_string(i + 1) + ": ";
        if (auto wrong = Check_stored(imported.levels[i], text); !wrong.empty())
            return which + wrong;
        if (auto wrong = Check_written_back(imported.levels[i]); !wrong.empty())
            return which + wrong;
    }

    // Check_written_back tried one level at a time; here they share one text, so the borders
    // between them are tested too. If nothing was stored, the export must import as no levels and
    // no errors.
    const tuko::Text_import all = tuko::Import_text(tuko::Export_text(imported.levels));
    if (!all.errors.empty() || all.levels != imported.levels)
        return "the exported levels import as something else";
    return {};
}

}  // namespace tuko::fuzz
