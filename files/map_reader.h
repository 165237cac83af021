#pragma once

// The file-system calls that read a map file, and the mapping of the system's
// errors to the game's. A port to another system changes this unit only.

#include <cstdint>
#include <string>

#include "files/descriptor.h"
#include "files/map_file_error.h"

namespace tuko::files {

// The error of a failed open of `path` with the system's error number `error`.
Map_file_error Open_error(int error, const std::string& path);

// A map file opened for reading only. Never creates, writes or locks the file;
// closes it on every path. Every failure throws Map_file_error.
class Map_reader {
  public:
    explicit Map_reader(const std::string& path);

    std::int64_t Size() const { return size_; }

    void Seek(std::int64_t offset);

    // Reads up to `count` bytes and returns how many were read. A read cut
    // short by an error sets `error` to its errno; 0 means the end of the file
    // was reached (an empty pipe is its end for us).
    std::int64_t Read(unsigned char* buffer, std::int64_t count, int& error);

    // Closes the file; a failure to close throws after the read has completed.
    void Close();

  private:
    Descriptor file_;
    std::int64_t size_ = 0;
};

}  // namespace tuko::files
