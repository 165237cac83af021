#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace tuko {

// One level as its source gave it: everything read before a failure, so that
// the rules leave behind exactly what they would have laid by then.
struct Level_read {
    std::optional<std::int32_t> level_count;  // the source's whole levels, once it was opened
    bool found = false;                       // the level is in the source: its records follow
    std::vector<std::int32_t> records;  // all of the level's, or those read before the failure
    std::exception_ptr failure;         // what ended the read, thrown once the rest is laid
};

// Where the levels of a game come from (the map file the window chose, for the
// game); the level sequence asks it for each level it lays.
class Level_source {
  public:
    virtual ~Level_source() = default;
    virtual Level_read Read(std::int32_t level) = 0;
};

}  // namespace tuko
