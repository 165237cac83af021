#pragma once

#include <stdexcept>

namespace tuko::files {

// A file that could not be read or written, with one line naming the file and the cause.
class File_error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tuko::files
