#include <iostream>

#include "tool.h"

namespace tuko::map_tool {

int Export(const Args& args) {
    if (args.empty() || args.size() > 2) throw Tool_error("usage: tuko-map export FILE [LEVEL]");
    const Map_file_view file(args[0]);
    std::int32_t first = 1, last = file.Level_count();
    if (args.size() == 2) first = last = Parse_level(args[1]);
    for (std::int32_t level = first; level <= last; ++level) {
        const Records r = file.Read_records(level);
        for (int k = 0; k < Level_records; ++k)
            if (!Has_text(r[k]))
                std::cerr << "tuko-map: level " << level << ": code " << r[k] << " at ("
                          << k % 7 + 1 << "," << k / 7 + 1
                          << ") has no text form, written as floor\n";
        if (level != first) std::cout << "\n";
        std::cout << "; " << level << "\n" << Records_text(r);
    }
    return 0;
}

}  // namespace tuko::map_tool
