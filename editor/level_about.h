#pragma once

// What a text collection says about a level beside its squares. A map file
// holds none of it; a level made in the editor has none.

#include <string>
#include <vector>

namespace tuko::editor {

struct Level_about {
    std::string title{};
    std::string author{};
    std::vector<std::string> notes{};  // its comment lines, in order
    bool operator==(const Level_about&) const = default;
};

}  // namespace tuko::editor
