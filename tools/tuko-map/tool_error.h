#pragma once

#include <stdexcept>

namespace tuko::map_tool {

// Bad input or a failed file operation: reported on one line of stderr, exit code 2.
class Tool_error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tuko::map_tool
