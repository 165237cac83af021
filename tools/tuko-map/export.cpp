#include <iostream>

#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

// Every level, or one, in the standard text form. Squares the text has no
// character for (codes outside the table, start squares beyond the player's)
// are written as floor with a "; code" line after the level: other tools read
// floor there, and import reads the code back, so nothing is lost on our side.
int Export(const Args& args) {
    if (args.empty() || args.size() > 2) throw Tool_error("usage: tuko-map export FILE [LEVEL]");
    const Map_file_view file(args[0]);
    std::int32_t first = 1, last = file.Level_count();
    if (args.size() == 2) first = last = Parse_level(args[1]);
    std::int64_t code_lines = 0;
    std::string first_code;
    for (std::int32_t level = first; level <= last; ++level) {
        const std::string text = Level_text(file.Read_records(level));
        if (level != first) std::cout << "\n";
        std::cout << "; " << level << "\n" << text;
        for (auto at = text.find("; code "); at != std::string::npos;
             at = text.find("; code ", at + 1))
            if (code_lines++ == 0)
                first_code = "level " + std::to_string(level) + ": " +
                             text.substr(at + 2, text.find('\n', at) - at - 2);
    }
    if (code_lines > 0) {
        std::cerr << "tuko-map: note: " << first_code;
        if (code_lines > 1) std::cerr << " and " << code_lines - 1 << " more squares";
        std::cerr << (code_lines > 1 ? " have" : " has")
                  << " no character of the text: written as floor with a \"; code\" line, "
                     "which import reads back and other tools ignore\n";
    }
    return 0;
}

}  // namespace tuko::map_tool
