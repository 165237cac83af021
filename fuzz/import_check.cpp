// The text importer on arbitrary text.
#include <algorithm>
#include <sstream>

#include "checks.h"
#include "xsb.h"

namespace tuko::fuzz {

namespace {

using tuko::Records;

int Count_in_rows(const map_tool::Text_level& level, char item) {
    int n = 0;
    for (const auto& row : level.rows)
        n += static_cast<int>(std::count(row.begin(), row.end(), item));
    return n;
}

int Count_in_records(const Records& records, std::int32_t code) {
    return static_cast<int>(std::count(records.begin(), records.end(), code));
}

// A stored level keeps every item of the text and holds only the codes the text can say.
std::string Check_stored(const map_tool::Text_level& level, const Records& records) {
    if (Count_in_records(records, Start) != 1)
        return std::to_string(Count_in_records(records, Start)) + " start squares stored";
    for (std::int32_t code : records)
        if (!tuko::Has_text(code)) return "stored code " + std::to_string(code);
    const struct {
        char item;
        std::int32_t code;
    } items[] = {{'$', Box}, {'.', Goal}, {'*', Box_on_goal}};
    for (const auto& [item, code] : items)
        if (Count_in_rows(level, item) != Count_in_records(records, code))
            return std::string("the count of '") + item + "' changed on the way into records";
    return {};
}

// Records_text -> Parse_levels -> To_records gives the same records back.
std::string Check_round_trip(const Records& records) {
    std::istringstream text(map_tool::Records_text(records));
    const auto again = map_tool::Parse_levels(text);
    if (again.size() != 1) return std::to_string(again.size()) + " levels read back from one";
    std::string reason;
    const auto back = map_tool::To_records(again[0], reason);
    if (!back) return "the written level is refused: " + reason;
    if (*back != records) return "the round trip changed the records";
    return {};
}

}  // namespace

std::string Check_import(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto levels = map_tool::Parse_levels(in);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string which = "level " + std::to_string(i + 1) + ": ";
        if (levels[i].rows.empty() || levels[i].first_line < 1)
            return which + "parsed without rows or line";
        std::string reason;
        const auto records = map_tool::To_records(levels[i], reason);
        if (!records) {
            if (reason.empty()) return which + "refused without a reason";
            continue;
        }
        if (auto wrong = Check_stored(levels[i], *records); !wrong.empty()) return which + wrong;
        if (auto wrong = Check_round_trip(*records); !wrong.empty()) return which + wrong;
    }
    return {};
}

}  // namespace tuko::fuzz
