#include <iostream>

#include "generator.h"
#include "level_text.h"
#include "tool.h"

namespace tuko::map_tool {

// A new level of our own, printed as text with its optimal solution. The same
// options give the same level.
int Generate(const Args& args) {
    solver::Generate_options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 == args.size())
            throw Tool_error(
                "usage: tuko-map generate [--seed N] [--boxes N] [--attempts N] "
                "[--deepen N] [--min-pushes N]");
        const std::string& value = args[++i];
        if (option == "--seed")
            options.seed = static_cast<std::uint32_t>(Parse_number(value, option, 0, 2147483647));
        else if (option == "--boxes")
            options.boxes = Parse_number(value, option, 1, 10);
        else if (option == "--attempts")
            options.attempts = Parse_number(value, option, 1, 100000);
        else if (option == "--deepen")
            options.improve_steps = Parse_number(value, option, 0, 100000);
        else if (option == "--min-pushes")
            options.min_pushes = Parse_number(value, option, 1, 10000);
        else
            throw Tool_error("unknown option " + option);
    }

    const auto level = solver::Generate(options);
    if (!level) {
        std::cout << "no level\n";
        return 1;
    }
    std::cout << "; seed " << options.seed << ", " << options.boxes
              << (options.boxes == 1 ? " box, " : " boxes, ") << level->solution.pushes
              << " pushes, " << level->solution.moves << " moves\n";
    for (const std::string& row : solver::Level_rows(level->level)) std::cout << row << "\n";
    std::cout << "; solution: " << level->solution.lurd << "\n";
    return 0;
}

}  // namespace tuko::map_tool
