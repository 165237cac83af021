#include "editor/document.h"

#include <algorithm>
#include <utility>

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
    levels_.push_back(Empty_level());
}

namespace {

// The whole of a regular file. A folder, a device or a pipe is refused before
// it is opened: /dev/zero would never end, a pipe could block.
std::string Read_map_file(const std::string& path, std::size_t limit) {
    try {
        return files::Read_whole_file(path, {.limit = limit});
    } catch (const files::Whole_file_error& e) {
        throw Document_error(e.what(), e.cause == files::Whole_file_error::Too_long
                                           ? Document_error::Too_large
                                           : Document_error::Other);
    } catch (const files::File_error& e) {
        throw Document_error(e.what());
    }
}

}  // namespace

Document Document::Open(const std::string& path, std::size_t limit) {
    const std::string bytes = Read_map_file(path, limit);

    Document document;
    document.levels_.clear();
    constexpr std::size_t level_bytes = Level_records * Record_bytes;
    const std::size_t whole = bytes.size() / level_bytes;
    document.levels_.reserve(whole);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t l = 0; l < whole; ++l) {
        Records level;
        for (int k = 0; k < Level_records; ++k)
            level[k] = Decode_record(data + l * level_bytes + k * Record_bytes);
        document.levels_.push_back(level);
    }
    document.trailing_ = bytes.substr(whole * level_bytes);
    // A file without a whole level still opens with one level to draw on;
    // what it held is kept after it.
    // That level is not in the file yet: the document starts unsaved.
    if (document.levels_.empty()) {
        document.levels_.push_back(Empty_level());
        document.saved_revision_ = ~std::uint64_t{0};
    }
    document.path_ = path;
    return document;
}

std::string Document::Bytes() const {
    return Encode_levels(levels_) + trailing_;
}

void Document::Save() {
    if (path_.empty()) throw Document_error("the file has no name yet");
    Save_as(path_);
}

void Document::Save_as(const std::string& path) {
    files::Replace_file_safely(path, Bytes());
    path_ = path;
    saved_revision_ = revision_;
}

void Document::Set_current(int index) {
    current_ = std::clamp(index, 0, Level_count() - 1);
}

std::vector<Change> Document::Take_changes() {
    return std::exchange(changes_, {});
}

void Document::Replace(int at, std::size_t count, const std::vector<Records>& with) {
    const auto first = levels_.begin() + at;
    if (count == with.size()) {
        std::copy(with.begin(), with.end(), first);
    } else {
        levels_.erase(first, first + static_cast<std::ptrdiff_t>(count));
        levels_.insert(levels_.begin() + at, with.begin(), with.end());
    }
    changes_.push_back({at, static_cast<int>(count), static_cast<int>(with.size())});
}

void Document::Apply(Step step) {
    End_stroke();
    if (step.before == step.after && step.current_after == current_) return;
    Replace(step.at, step.before.size(), step.after);
    step.current_before = current_;
    current_ = step.current_after;
    if (step.before == step.after) return;  // only another level chosen
    step.revision_before = revision_;
    step.revision_after = revision_ = next_revision_++;
    history_.Push(std::move(step));
}

void Document::Draw(int square, std::int32_t code) {
    if (square < 0 || square >= Level_records) return;
    const int row = in_stroke_ ? stroke_row_ : current_;
    Records level = levels_[row];
    if (code == Start)
        for (auto& cell : level)
            if (cell == Start) cell = Floor;
    level[square] = code;
    if (level == levels_[row]) return;
    if (in_stroke_) {
        Replace(row, 1, {level});  // one step at the stroke's end
        return;
    }
    Apply({.at = row, .before = {levels_[row]}, .after = {level}, .current_after = row});
}

void Document::Begin_stroke() {
    if (in_stroke_) return;
    in_stroke_ = true;
    stroke_row_ = current_;
    stroke_before_ = levels_[current_];
}

void Document::End_stroke() {
    if (!in_stroke_) return;
    in_stroke_ = false;
    const Records drawn = levels_[stroke_row_];
    if (drawn == stroke_before_) return;
    Step step{.at = stroke_row_, .before = {stroke_before_}, .after = {drawn}};
    step.current_before = step.current_after = stroke_row_;
    step.revision_before = revision_;
    step.revision_after = revision_ = next_revision_++;
    history_.Push(std::move(step));
}

void Document::Replace_level(const Records& level) {
    Apply({.at = current_,
           .before = {levels_[current_]},
           .after = {level},
           .current_after = current_});
}

void Document::Add_level() {
    Insert_levels({Empty_level()});
}

void Document::Duplicate_level() {
    Insert_levels({Level(current_)});
}

void Document::Insert_levels(const std::vector<Records>& levels) {
    if (levels.empty()) return;
    Apply({.at = current_ + 1, .before = {}, .after = levels, .current_after = current_ + 1});
}

void Document::Delete_level() {
    if (Level_count() == 1) {
        Apply({.at = 0, .before = {levels_[0]}, .after = {Empty_level()}});
        return;
    }
    Apply({.at = current_,
           .before = {levels_[current_]},
           .after = {},
           .current_after = std::min(current_, Level_count() - 2)});
}

void Document::Move_level(int by) {
    const int to = current_ + by;
    if (to < 0 || to >= Level_count()) return;
    const int at = std::min(current_, to);
    Apply({.at = at,
           .before = {levels_[at], levels_[at + 1]},
           .after = {levels_[at + 1], levels_[at]},
           .current_after = to});
}

void Document::Undo() {
    End_stroke();
    if (!history_.Can_undo()) return;
    const Step& step = history_.Take_undo();
    Replace(step.at, step.after.size(), step.before);
    current_ = step.current_before;
    revision_ = step.revision_before;
}

void Document::Redo() {
    End_stroke();
    if (!history_.Can_redo()) return;
    const Step& step = history_.Take_redo();
    Replace(step.at, step.before.size(), step.after);
    current_ = step.current_after;
    revision_ = step.revision_after;
}

}  // namespace tuko::editor
