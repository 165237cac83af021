/*
 * Finds a path's folder from its text alone, and asks the file system only whether a folder
 * exists.
 */
#include "files/folder.h"

#include <sys/stat.h>

namespace tuko::files {

std::string Folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // Cutting at 0 would give an empty name.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool Folder_exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace tuko::files
