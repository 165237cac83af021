#pragma once

// Writing a file so that a failure leaves the old one whole, and so that no
// device, pipe or folder is ever replaced.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace tuko::files {

// Replaces the file at `path` with `bytes` through a temporary file in the same folder,
// synced, renamed; follows a symbolic link to a regular file; refuses special files.
// Throws File_error with one line naming the file and the cause.
//
// The new file keeps the old one's mode (and its owner when run as root); a new
// name gets the usual mode of a new file (0666 less the umask). The temporary
// name is short and names the program (temporary_file.h), so any name that fits
// the folder can be written. The file's data are synced before the rename and
// the folder after it.
//
// A new file is a new inode: other hard links to the old one keep the old
// bytes, and the result counts them so that the user can be told.
struct Replaced {
    std::int64_t other_names = 0;  // hard links of the old file besides `path`
};
Replaced Replace_file_safely(const std::string& path, std::string_view bytes);

}  // namespace tuko::files
