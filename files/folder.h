#pragma once

#include <string>

namespace tuko::files {

// The folder a path names its file in: "." for a bare name, "/" at the root.
std::string Folder_of(const std::string& path);

// Whether `path` names an existing folder (following links).
bool Folder_exists(const std::string& path);

}  // namespace tuko::files
