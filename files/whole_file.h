#pragma once

// Reading files whole, and the one read loop under every reader of the program.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "files/file_error.h"

namespace tuko::files {

// Reads up to `count` bytes from `fd`, retrying after an interrupt, and returns
// how many were read; fewer only at the end or where `error` is set. A read cut
// short by an error sets `error` to its errno, EAGAIN where the descriptor is
// non-blocking and has nothing to give yet.
std::int64_t Read_up_to(int fd, unsigned char* buffer, std::int64_t count, int& error);

// Why a whole file could not be read; what() names the file and the cause.
class Whole_file_error : public File_error {
  public:
    enum Cause { System, Wrong_kind, Too_long };
    Whole_file_error(Cause why, const std::string& message) : File_error(message), cause(why) {}
    Cause cause;
};

// "4 MiB" for a whole number of mebibytes, else "1000 bytes".
std::string Size_text(std::size_t bytes);

// Everything `fd` gives up to its end, `name` in the messages. A descriptor
// that has nothing yet (a non-blocking pipe whose writer pauses) is waited
// for, so that no byte after a pause is lost; a failed read is an error with
// its cause, never the end. More than `limit` bytes is Too_long.
std::string Read_to_end(int fd, const std::string& name,
                        std::size_t limit = std::numeric_limits<std::size_t>::max());

struct Whole_file_options {
    std::size_t limit = std::numeric_limits<std::size_t>::max();  // a longer file is refused
    // Pipes are read to their end too (a named pipe waits for its writer, as
    // cat does); otherwise only regular files are read.
    bool pipes = false;
};

// The whole of the file at `path`. What it may not read (a folder, a device,
// a pipe unless allowed) is refused before it is opened, since opening some
// devices does something; the descriptor is closed on every path.
std::string Read_whole_file(const std::string& path, const Whole_file_options& options = {});

}  // namespace tuko::files
