/*
 * Opens one map file through Map_file_view and prints its size, its level count and what is left
 * over, then tallies each level on a line of its own. Odd contents are only printed: whatever the
 * tallies are, the result is 0, and errors leave as exceptions.
 */
#include <iostream>

#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

// Whole levels, what trails them, and per level its boxes, goals, start
// squares and codes outside the table.
int Info(const Args& args) {
    if (args.size() != 1) throw Tool_error("usage: tuko-map info FILE");
    // The view's own note about an unused tail is switched off, since the trailing line below
    // tells the same.
    const Map_file_view file(args[0], false);
    const std::int64_t records = file.Size() / Record_bytes;
    std::cout << "file " << args[0] << "\n"
              << "size " << file.Size() << " bytes\n"
              << "levels " << file.Level_count() << "\n"
              << "trailing " << records % Level_records << " records " << file.Size() % Record_bytes
              << " bytes\n";
    for (std::int32_t level = 1; level <= file.Level_count(); ++level) {
        const Records r = file.Read_records(level);
        int boxes = 0, goals = 0, starts = 0;
        std::string odd;
        for (int k = 0; k < Level_records; ++k) {
            const std::int32_t code = r[k];
            // A box on a goal counts on both sides: one Box, one Goal and one Box_on_goal give
            // boxes 2, goals 2.
            boxes += code == Box || code == Box_on_goal;
            goals += code == Goal || code == Box_on_goal;
            starts += code == Start;
            if (Has_text(code)) continue;
            const Square square = Square_of_record(k);
            odd += " " + std::to_string(code) + " at (" + std::to_string(square.x) + "," +
                   std::to_string(square.y) + ")";
        }
        std::cout << "level " << level << ": boxes " << boxes << ", goals " << goals
                  << ", start squares " << starts;
        if (!odd.empty()) std::cout << ", codes outside the table:" << odd;
        std::cout << "\n";
    }
    return 0;
}

}  // namespace tuko::map_tool
