#pragma once

#include <sys/types.h>

namespace tuko::files {

// What a file of mode `mode` is, as the messages name it: "a folder", "a named
// pipe", "a character device"... It is never a regular file: those need no name.
const char* Kind_of_file(mode_t mode);

}  // namespace tuko::files
