#pragma once

#include <stdexcept>
#include <string>

namespace tuko::files {

// The numbers of the failures the game names itself. Any other failure
// carries the operating system's error number.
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
    // One of the failures above, with its own message.
    explicit Map_file_error(int code);
    // The failure's number: one of the game's own above, else the system's.
    int Error_number() const { return error_number_; }

    // Any other failure, by the system's error number: "I/O error N", also
    // when N happens to equal one of the numbers above (EIO is 5).
    static Map_file_error System(int error);

  private:
    Map_file_error(int number, const std::string& message);
    int error_number_;
};

// The message of one of the game's own failures, e.g. "File not found";
// "I/O error N" for any other number.
std::string Io_error_message(int code);

}  // namespace tuko::files
