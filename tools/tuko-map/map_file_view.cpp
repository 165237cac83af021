#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "map_file.h"
#include "null_sink.h"
#include "tool.h"

namespace tuko::map_tool {

namespace {

// Keeps the codes the loader shows, which are the records as read.
class Capture_sink : public Null_sink {
  public:
    Records records{};
    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override {
        records[(y - 1) * Interior_columns + (x - 1)] = n;
    }
};

}  // namespace

std::int32_t Parse_level(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || text[0] == ' ' || errno == ERANGE || value < INT32_MIN ||
        value > INT32_MAX)
        throw Tool_error("level '" + text + "' is not a number");
    return static_cast<std::int32_t>(value);
}

Map_file_view::Map_file_view(std::string path, bool whole_records_only) : path_(std::move(path)) {
    // A first load opens the file as the game does and reports its errors.
    Capture_sink sink;
    Game game{sink};
    game.Map_file = path_;
    try {
        Load_level(game, 1);
    } catch (const Map_file_error& e) {
        if (e.Error_number != Io_read_beyond_end) throw Tool_error(path_ + ": " + e.what());
    }
    level_count_ = game.Level_count;
    std::error_code error;
    size_ = static_cast<std::int64_t>(std::filesystem::file_size(path_, error));
    if (error) throw Tool_error(path_ + ": " + error.message());
    if (whole_records_only && size_ % 4 != 0)
        throw Tool_error(path_ + ": size " + std::to_string(size_) +
                         " bytes is not a whole number of 4-byte records");
}

void Map_file_view::Check_level(std::int32_t level) const {
    if (level >= 1 && level <= level_count_) return;
    throw Tool_error(path_ + ": level " + std::to_string(level) +
                     " is out of range (the file has " + std::to_string(level_count_) +
                     (level_count_ == 1 ? " level)" : " levels)"));
}

void Map_file_view::Load(Game& game, std::int32_t level) const {
    Check_level(level);
    game.Map_file = path_;
    try {
        Load_level(game, level);
    } catch (const Map_file_error& e) {
        throw Tool_error(path_ + ": level " + std::to_string(level) + ": " + e.what());
    }
}

Records Map_file_view::Read_records(std::int32_t level) const {
    Capture_sink sink;
    Game game{sink};
    Load(game, level);
    return sink.records;
}

}  // namespace tuko::map_tool
