#include "editor/document.h"

#include <algorithm>

#include "files/safe_file.h"
#include "files/whole_file.h"
#include "game/board.h"

namespace tuko::editor {

Records Empty_level() {
    Records level;
    level.fill(Floor);
    return level;
}

Document::Document() {
    state_.levels.push_back(Empty_level());
}

namespace {

// The whole of a regular file. A folder, a device or a pipe is refused before
// it is opened: /dev/zero would never end, a pipe could block.
std::string Read_map_file(const std::string& path) {
    try {
        return files::Read_whole_file(path);
    } catch (const files::File_error& e) {
        throw Document_error(e.what());
    }
}

}  // namespace

Document Document::Open(const std::string& path) {
    const std::string bytes = Read_map_file(path);

    Document document;
    document.state_.levels.clear();
    constexpr std::size_t level_bytes = Level_records * Record_bytes;
    const std::size_t whole = bytes.size() / level_bytes;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t l = 0; l < whole; ++l) {
        Records level;
        for (int k = 0; k < Level_records; ++k)
            level[k] = Decode_record(data + l * level_bytes + k * Record_bytes);
        document.state_.levels.push_back(level);
    }
    document.trailing_ = bytes.substr(whole * level_bytes);
    // A file without a whole level still opens with one level to draw on;
    // what it held is kept after it.
    // That level is not in the file yet: the document starts unsaved.
    if (document.state_.levels.empty()) {
        document.state_.levels.push_back(Empty_level());
        document.saved_revision_ = ~std::uint64_t{0};
    }
    document.path_ = path;
    return document;
}

std::string Document::Bytes() const {
    return Encode_levels(state_.levels) + trailing_;
}

void Document::Save() {
    if (path_.empty()) throw Document_error("the file has no name yet");
    Save_as(path_);
}

void Document::Save_as(const std::string& path) {
    files::Replace_file_safely(path, Bytes());
    path_ = path;
    saved_revision_ = state_.revision;
}

void Document::Set_current(int index) {
    state_.current = std::clamp(index, 0, Level_count() - 1);
}

void Document::Begin() {
    if (!in_stroke_) before_ = state_;
}

void Document::Commit() {
    if (in_stroke_) return;
    if (before_.levels == state_.levels) return;
    undo_.push_back(before_);
    redo_.clear();
    state_.revision = next_revision_++;
}

void Document::Draw(int square, std::int32_t code) {
    if (square < 0 || square >= Level_records) return;
    Begin();
    Records& level = state_.levels[state_.current];
    if (code == Start)
        for (auto& cell : level)
            if (cell == Start) cell = Floor;
    level[square] = code;
    Commit();
}

void Document::Begin_stroke() {
    if (in_stroke_) return;
    Begin();
    in_stroke_ = true;
}

void Document::End_stroke() {
    if (!in_stroke_) return;
    in_stroke_ = false;
    Commit();
}

void Document::Add_level() {
    Insert_levels({Empty_level()});
}

void Document::Duplicate_level() {
    Insert_levels({Level(state_.current)});
}

void Document::Insert_levels(const std::vector<Records>& levels) {
    if (levels.empty()) return;
    Begin();
    state_.levels.insert(state_.levels.begin() + state_.current + 1, levels.begin(), levels.end());
    state_.current += 1;
    Commit();
}

void Document::Delete_level() {
    Begin();
    if (Level_count() == 1) {
        state_.levels[0] = Empty_level();
    } else {
        state_.levels.erase(state_.levels.begin() + state_.current);
        state_.current = std::min(state_.current, Level_count() - 1);
    }
    Commit();
}

void Document::Move_level(int by) {
    const int to = state_.current + by;
    if (to < 0 || to >= Level_count()) return;
    Begin();
    std::swap(state_.levels[state_.current], state_.levels[to]);
    state_.current = to;
    Commit();
}

void Document::Undo() {
    if (undo_.empty()) return;
    End_stroke();
    redo_.push_back(state_);
    state_ = undo_.back();
    undo_.pop_back();
}

void Document::Redo() {
    if (redo_.empty()) return;
    End_stroke();
    undo_.push_back(state_);
    state_ = redo_.back();
    redo_.pop_back();
}

}  // namespace tuko::editor
