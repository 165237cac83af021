#pragma once

#include <string>
#include <string_view>

namespace tuko::fuzz {

// A file in memory (memfd) with a path the loader can open: fuzzing at
// memory speed, with no files left behind.
class Memory_file {
  public:
    Memory_file();
    ~Memory_file();
    Memory_file(const Memory_file&) = delete;
    Memory_file& operator=(const Memory_file&) = delete;

    // Replaces the whole contents.
    void Set(std::string_view bytes);
    const std::string& Path() const { return path_; }

  private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace tuko::fuzz
