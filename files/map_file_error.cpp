/*
 * Pairs each failure's number with its message: a fixed phrase for the named codes, one built from
 * the number for the rest.
 */
#include "files/map_file_error.h"

namespace tuko::files {

namespace {

std::string System_message(int error) {
    return "I/O error " + std::to_string(error);
}

}  // namespace

std::string Io_error_message(int code) {
    switch (code) {
        case Io_file_not_found:
            return "File not found";
        case Io_invalid_filename:
            return "Invalid filename";
        case Io_too_many_open_files:
            return "Too many open files";
        case Io_access_denied:
            return "File access denied";
        case Io_read_beyond_end:
            return "Read beyond end of file";
        default:
            return System_message(code);
    }
}

Map_file_error::Map_file_error(int code) : Map_file_error(code, Io_error_message(code)) {}

Map_file_error::Map_file_error(int number, const std::string& message)
    : std::runtime_error(message), error_number_(number) {}

// Passes its own message and so bypasses the table of named codes: System(5) reads "I/O error 5",
// while Map_file_error(5) reads "File access denied".
Map_file_error Map_file_error::System(int error) {
    return Map_file_error(error, System_message(error));
}

}  // namespace tuko::files
