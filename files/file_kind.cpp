/*
 * Tests the mode's type with the stat macros in turn and returns a string literal, so callers have
 * nothing to free.
 */
#include "files/file_kind.h"

#include <sys/stat.h>

namespace tuko::files {

const char* Kind_of_file(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "a special file";
}

}  // namespace tuko::files
