#pragma once

// Reading files whole, and the one read loop under every reader of the program.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "files/file_error.h"

namespace tuko::files {

// Reads up to `count` bytes from `fd`, retrying after an interrupt, and returns
// how many were read. A read cut short by an error sets `error` to its errno;
// 0 means the end was reached (an empty non-blocking pipe counts as its end).
std::int64_t Read_up_to(int fd, unsigned char* buffer, std::int64_t count, int& error);

struct Whole_file_options {
    std::size_t limit = std::numeric_limits<std::size_t>::max();  // a longer file is refused
    // Pipes are read to their end too (a named pipe waits for its writer, as
    // cat does); otherwise only regular files are read.
    bool pipes = false;
};

// Why a whole file could not be read; what() names the file and the cause.
class Whole_file_error : public File_error {
  public:
    enum Cause { System, Wrong_kind, Too_long };
    Whole_file_error(Cause cause, const std::string& message) : File_error(message), cause(cause) {}
    Cause cause;
};

// The whole of the file at `path`. What it may not read (a folder, a device,
// a pipe unless allowed) is refused before it is opened, since opening some
// devices does something; the descriptor is closed on every path.
std::string Read_whole_file(const std::string& path, const Whole_file_options& options = {});

}  // namespace tuko::files
