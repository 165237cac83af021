#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tuko::support {

// A fresh folder under the system's temporary one, removed with all it holds
// afterwards (even where a test took its write permission away).
class Temp_dir {
  public:
    Temp_dir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tuko-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Temp_dir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace tuko::support
