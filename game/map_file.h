#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "game.h"

namespace tuko {

// Numbers the I/O error carries besides the operating system's own codes.
enum Io_error_code : int {
    Io_file_not_found = 2,
    Io_invalid_filename = 3,
    Io_too_many_open_files = 4,
    Io_access_denied = 5,
    Io_read_beyond_end = 100,
};

// The error of a failed file operation: its number and a fixed English message.
class Map_file_error : public std::runtime_error {
  public:
    explicit Map_file_error(int code);
    int Error_number;
};

// The message the error of a number shows, e.g. "File not found", "I/O error 21".
std::string Io_error_message(int code);

// Bytes in one level of a map file: 42 little-endian 32-bit records.
constexpr std::int64_t Level_bytes = 4 * Level_records;

// Loads level `level` of game.Map_file onto the board, showing every square as
// it is read. Throws Map_file_error; what a failure leaves behind depends on the
// step at which it happens (border always rebuilt, then Level_count, then the
// cells read so far).
void Load_level(Game& game, std::int32_t level);

}  // namespace tuko
