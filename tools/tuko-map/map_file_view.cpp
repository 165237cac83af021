#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <iostream>

#include "files/map_file.h"
#include "files/map_file_error.h"
#include "game/level_loader.h"
#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

// Any level number the game's loader takes without a sign; the file's own
// range is checked when the level is loaded.
std::int32_t Parse_level(const std::string& text) {
    return static_cast<std::int32_t>(Parse_number(text, "level", 0, INT32_MAX));
}

Map_file_view::Map_file_view(std::string path, bool note_unused_tail) : path_(std::move(path)) {
    // A first read opens the file as the game does and reports its errors.
    const Level_read first = files::Read_map_level(path_, 1);
    try {
        if (first.failure) std::rethrow_exception(first.failure);
    } catch (const files::Map_file_error& e) {
        if (e.Error_number() != files::Io_read_beyond_end)
            throw Tool_error(path_ + ": " + e.what());
    }
    level_count_ = first.level_count.value_or(0);
    // The size the game's loader counts levels by: 0 for a device, as for the game.
    struct stat info;
    if (stat(path_.c_str(), &info) != 0) throw Tool_error(path_ + ": " + std::strerror(errno));
    size_ = info.st_size;
    tail_noted_ = !note_unused_tail;
}

// The game counts whole levels only and never reads what trails them; the tool
// does the same and says so.
void Map_file_view::Note_unused_tail() const {
    const std::int64_t records = size_ / Record_bytes % Level_records, bytes = size_ % Record_bytes;
    if (records == 0 && bytes == 0) return;
    std::string tail;
    if (records > 0) tail = std::to_string(records) + (records == 1 ? " record" : " records");
    if (records > 0 && bytes > 0) tail += " and ";
    if (bytes > 0) tail += std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    std::cerr << "tuko-map: note: " << path_ << " ends in " << tail
              << " that make no whole level; they are not used, as in the game\n";
}

void Map_file_view::Check_level(std::int32_t level) const {
    if (level >= 1 && level <= level_count_) {
        if (!tail_noted_) Note_unused_tail();
        tail_noted_ = true;
        return;
    }
    throw Tool_error(path_ + ": level " + std::to_string(level) +
                     " is out of range (the file has " + std::to_string(level_count_) +
                     (level_count_ == 1 ? " level)" : " levels)"));
}

void Map_file_view::Load(Game& game, std::int32_t level) const {
    Check_level(level);
    try {
        Load_level(game, files::Read_map_level(path_, level));
    } catch (const files::Map_file_error& e) {
        throw Tool_error(path_ + ": level " + std::to_string(level) + ": " + e.what());
    }
}

Records Map_file_view::Read_records(std::int32_t level) const {
    Check_level(level);
    const Level_read read = files::Read_map_level(path_, level);
    try {
        if (read.failure) std::rethrow_exception(read.failure);
    } catch (const files::Map_file_error& e) {
        throw Tool_error(path_ + ": level " + std::to_string(level) + ": " + e.what());
    }
    Records records{};
    std::copy(read.records.begin(), read.records.end(), records.begin());
    return records;
}

}  // namespace tuko::map_tool
