#pragma once

// Reading levels from map files: the loader's file side, with the game's own
// failures (Map_file_error) in the read it returns.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/map_file_error.h"
#include "game/level_source.h"

namespace tuko::files {

// The map file the game opens first, looked for in the current directory.
inline constexpr const char* Default_map_file = "mups.mp";

// Level `level` of the map file at `path`, as far as it could be read. Its
// failure, if any, is a Map_file_error: the file could not be opened (no
// level_count then), the level is outside it (not found), or it ends or fails
// inside the level (the records before that are kept), or its close failed.
// Only whole levels count; the file is opened for reading only and always closed.
Level_read Read_map_level(const std::string& path, std::int32_t level);

// The same read from the bytes of a map file held in memory.
Level_read Read_map_level_of(std::string_view bytes, std::int32_t level);

// The levels of the map file at a name the window may change.
class Map_file_levels : public Level_source {
  public:
    explicit Map_file_levels(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    void Use(std::string path) { path_ = std::move(path); }
    Level_read Read(std::int32_t level) override { return Read_map_level(path_, level); }

  private:
    std::string path_;
};

// The levels of a map file's bytes in memory.
class Map_bytes_levels : public Level_source {
  public:
    explicit Map_bytes_levels(std::string bytes = {}) : bytes_(std::move(bytes)) {}
    void Set(std::string bytes) { bytes_ = std::move(bytes); }
    Level_read Read(std::int32_t level) override { return Read_map_level_of(bytes_, level); }

  private:
    std::string bytes_;
};

}  // namespace tuko::files
