/*
 * Holds the levels of a map file with what is said of each, reads and writes them, and makes every
 * edit undoable. An edit builds a Step holding a run of levels before and after; Apply carries it
 * out through Replace, which also notes the change for Take_changes, and pushes it to the history.
 * Undo and Redo put the same runs back through Replace. A stroke changes the level at once and
 * becomes a single step when it ends. levels_ and about_ run in parallel and must keep the same
 * length, and there is at least one level. Each step carries revision numbers, so going back to
 * the saved state brings back its number.
 */
#include "editor/document.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "editor/text_collection.h"
#include "files/safe_file.h"
#include "files/whole_file.h"
#include "game/board.h"

namespace tuko::editor {

Records Empty_level() {
    Records level;
    level.fill(Floor);
    return level;
}

// Starts with one level, since current_ must have one to point at and Set_current clamps to
// Level_count() - 1.
Document::Document() {
    levels_.push_back(Empty_level());
    about_.emplace_back();
}

namespace {

// The whole of a regular file. A folder, a device or a pipe is refused before
// it is opened: /dev/zero would never end, a pipe could block.
std::string Read_map_file(const std::string& path, std::size_t limit) {
    // Turns the file errors into Document_error, so callers have one type to catch; only a file
    // over the limit is marked Too_large.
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

Disk_stamp Stamp_of(const std::string& path) {
    struct stat info;
    // No name, or a file that stat cannot reach, gives the empty stamp, which callers read as no
    // file there. stat follows symbolic links, so the stamp is that of the file they lead to.
    if (path.empty() || stat(path.c_str(), &info) != 0) return {};
    // Device and inode tell a file put in place by a rename from the old one, even when size and
    // time agree. The seconds are widened to 64 bits before the multiplication: 2 s and 5 ns give
    // 2000000005.
    return {
        .exists = true,
        .device = static_cast<std::uint64_t>(info.st_dev),
        .inode = static_cast<std::uint64_t>(info.st_ino),
        .size = static_cast<std::uint64_t>(info.st_size),
        .modified_ns = std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Files on disk are compared by device and inode, so two names linked to one file count as the
// same. If just one of them exists they differ, and an empty name is never the same as anything.
bool Same_file(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    const Disk_stamp first = Stamp_of(a), second = Stamp_of(b);
    if (first.exists || second.exists)
        return first.exists && second.exists && first.device == second.device &&
               first.inode == second.inode;
    // With neither file there, only the names are left to compare; weakly_canonical resolves the
    // part of the path that exists and tidies the rest, such as a/../b.
    std::error_code ignored;
    return std::filesystem::weakly_canonical(a, ignored) ==
           std::filesystem::weakly_canonical(b, ignored);
}

Document Document::Open(const std::string& path, std::size_t limit) {
    // Taken before the read: a change during it shows as a change later, and
    // the user is asked rather than the change lost.
    const Disk_stamp stamp = Stamp_of(path);
    const std::string bytes = Read_map_file(path, limit);

    // The constructor's empty level has to go, or it would stand before the levels of the file.
    Document document;
    document.levels_.clear();
    document.about_.clear();
    // The name decides the form, not the content. A text collection fills in words and header, a
    // record file the trailing bytes.
    if (Is_text_collection(path)) {
        Collection read = Read_collection(bytes);
        document.levels_ = std::move(read.levels);
        document.about_ = std::move(read.about);
        document.header_ = std::move(read.header);
    } else {
        document.Read_records(bytes);
    }
    // A file without a whole level still opens with one level to draw on;
    // what it held is kept after it.
    // That level is not in the file yet: the document starts unsaved.
    if (document.levels_.empty()) {
        document.levels_.push_back(Empty_level());
        document.about_.emplace_back();
        // The highest number there is, which revisions counted up one by one do not reach, so no
        // undo makes the document look saved.
        document.saved_revision_ = ~std::uint64_t{0};
    }
    document.path_ = path;
    document.stamp_ = stamp;
    document.limit_ = limit;
    return document;
}

// Writes nothing. The stamp is taken anew so that later checks compare with the file now under
// this name, and the form used by Bytes follows the name.
void Document::Set_path(const std::string& path) {
    path_ = path;
    stamp_ = Stamp_of(path);
}

// Counts in the record form, whatever form the file has. A document at or over the limit gives 0
// before the subtraction, which is unsigned and would wrap round. Part of a level does not count:
// room for two and a half gives 2.
int Document::Levels_that_fit() const {
    const std::size_t used = levels_.size() * Level_bytes + trailing_.size();
    return used >= limit_ ? 0 : static_cast<int>((limit_ - used) / Level_bytes);
}

// Levels lie one after another without a header. A file of three levels and 10 more bytes gives 3
// levels, and the 10 bytes go to trailing_, which Bytes_as writes back behind the levels.
void Document::Read_records(const std::string& bytes) {
    constexpr std::size_t level_bytes = Level_records * Record_bytes;
    const std::size_t whole = bytes.size() / level_bytes;
    levels_.reserve(whole);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t l = 0; l < whole; ++l) {
        Records level;
        for (int k = 0; k < Level_records; ++k)
            level[k] = Decode_record(data + l * level_bytes + k * Record_bytes);
        levels_.push_back(level);
    }
    // The record form holds no words, so each level gets a blank entry to keep the two lists
    // equally long.
    about_.resize(levels_.size());
    trailing_ = bytes.substr(whole * level_bytes);
}

bool Document::Is_text() const {
    return Is_text_collection(path_);
}

std::string Document::Bytes() const {
    return Bytes_as(Is_text());
}

// The text form carries the words and the header but not the trailing bytes; the record form
// carries the trailing bytes but neither words nor header.
std::string Document::Bytes_as(bool text) const {
    if (text) return Collection_text(levels_, about_, header_);
    return Encode_levels(levels_) + trailing_;
}

std::int64_t Document::Save() {
    if (path_.empty()) throw Document_error("the file has no name yet");
    return Save_as(path_);
}

std::int64_t Document::Save_as(const std::string& path) {
    // The form follows the new name, so saving under another kind of name converts the file.
    const std::string bytes = Bytes_as(Is_text_collection(path));
    // Checked before the disk is touched, so that the editor does not write a file it would then
    // refuse to open.
    if (bytes.size() > limit_)
        throw Document_error(path + ": more than the editor opens", Document_error::Too_large);
    const files::Replaced replaced = files::Replace_file_safely(path, bytes);
    // Reached only once the file is written: if the write throws, name, stamp and saved revision
    // stay as they were. The stamp is taken after the write, or the editor's own save would look
    // like a change by someone else.
    path_ = path;
    stamp_ = Stamp_of(path);
    saved_revision_ = revision_;
    return replaced.other_names;
}

void Document::Set_current(int index) {
    current_ = std::clamp(index, 0, Level_count() - 1);
}

// Hands the changes over and leaves the list empty, so each is given out once.
std::vector<Change> Document::Take_changes() {
    return std::exchange(changes_, {});
}

namespace {

// Most levels have nothing said of them: their steps keep no words.
void Drop_if_blank(std::vector<Level_about>& about) {
    // An empty list then stands for blank words, and Replace fills in as many blanks as there are
    // levels.
    if (std::all_of(about.begin(), about.end(),
                    [](const Level_about& a) { return a == Level_about{}; }))
        about.clear();
}

}  // namespace

// Edits, strokes, undo and redo all change the levels here, which keeps levels_ and about_ in
// step. The count levels from at on give way to the new ones; said is either empty or as long as
// with.
void Document::Replace(int at, std::size_t count, const std::vector<Records>& with,
                       const std::vector<Level_about>& said) {
    const std::vector<Level_about> blank(said.empty() ? with.size() : 0);
    const std::vector<Level_about>& with_about = said.empty() ? blank : said;
    const auto first = levels_.begin() + at;
    const auto first_about = about_.begin() + at;
    if (count == with.size()) {
        std::copy(with.begin(), with.end(), first);
        std::copy(with_about.begin(), with_about.end(), first_about);
    } else {
        const auto n = static_cast<std::ptrdiff_t>(count);
        levels_.erase(first, first + n);
        // Starts again from begin(), because the erase has made first invalid.
        levels_.insert(levels_.begin() + at, with.begin(), with.end());
        about_.erase(first_about, first_about + n);
        about_.insert(about_.begin() + at, with_about.begin(), with_about.end());
    }
    // Position, levels taken out, levels put in: two levels inserted at 3 are noted as 3, 0, 2.
    changes_.push_back({at, static_cast<int>(count), static_cast<int>(with.size())});
}

// Both ends are included. The after side starts as a copy, so a caller changes only what differs;
// setting current_after is left to the caller.
Step Document::Span_step(int first, int last) const {
    Step step{.at = first,
              .before = {levels_.begin() + first, levels_.begin() + last + 1},
              .about_before = {about_.begin() + first, about_.begin() + last + 1}};
    step.after = step.before;
    step.about_after = step.about_before;
    return step;
}

// With 6 levels, 5, 2, 2 and -1 become 2, 5. unique drops only neighbours, so the sort must come
// first; Delete_levels and Move_levels rely on the order.
std::vector<int> Document::Valid_rows(std::vector<int> rows) const {
    std::erase_if(rows, [this](int row) { return row < 0 || row >= Level_count(); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void Document::Apply(Step step) {
    // An open stroke is a step of its own and must reach the history before this one.
    End_stroke();
    const bool same = step.before == step.after && step.about_before == step.about_after;
    if (same && step.current_after == current_) return;
    Replace(step.at, step.before.size(), step.after, step.about_after);
    step.current_before = current_;
    current_ = step.current_after;
    if (same) return;  // only another level chosen
    Drop_if_blank(step.about_before);
    Drop_if_blank(step.about_after);
    step.revision_before = revision_;
    // Numbers are not used twice: after undoing from 3 to 2, the next edit gets 4, so it cannot be
    // taken for the state that was saved as 3.
    step.revision_after = revision_ = next_revision_++;
    history_.Push(std::move(step));
}

void Document::Draw(int square, std::int32_t code) {
    if (square < 0 || square >= Level_records) return;
    // A stroke stays on the level it began on, even if another one is chosen meanwhile.
    const int row = in_stroke_ ? stroke_row_ : current_;
    Records level = levels_[row];
    // A level keeps one start square at most: the old one turns to floor before the new one is
    // set. Drawing it where it already stands leaves the level equal, and nothing is noted.
    if (code == Start)
        for (auto& cell : level)
            if (cell == Start) cell = Floor;
    level[square] = code;
    if (level == levels_[row]) return;
    if (in_stroke_) {
        Replace(row, 1, {level}, {about_[row]});  // one step at the stroke's end
        return;
    }
    Step step = Span_step(row, row);
    step.after[0] = level;
    step.current_after = row;
    Apply(std::move(step));
}

void Document::Begin_stroke() {
    // A second call must not replace stroke_before_, or the squares drawn so far could no longer
    // be undone.
    if (in_stroke_) return;
    in_stroke_ = true;
    stroke_row_ = current_;
    stroke_before_ = levels_[current_];
}

void Document::End_stroke() {
    if (!in_stroke_) return;
    in_stroke_ = false;
    const Records drawn = levels_[stroke_row_];
    // Squares drawn and then put back as they were leave no step.
    if (drawn == stroke_before_) return;
    Step step = Span_step(stroke_row_, stroke_row_);
    // The level already holds what was drawn, so Span_step has it on both sides and the old one is
    // put back here. For the same reason the step goes straight to the history and not through
    // Apply, which would replace the level again.
    step.before[0] = stroke_before_;
    Drop_if_blank(step.about_before);
    Drop_if_blank(step.about_after);
    step.current_before = step.current_after = stroke_row_;
    step.revision_before = revision_;
    step.revision_after = revision_ = next_revision_++;
    history_.Push(std::move(step));
}

void Document::Replace_level(const Records& level) {
    Step step = Span_step(current_, current_);
    step.after[0] = level;
    step.current_after = current_;
    Apply(std::move(step));
}

void Document::Add_level() {
    Insert_levels({Empty_level()});
}

void Document::Duplicate_level() {
    Insert_levels({Level(current_)}, {About(current_)});
}

void Document::Insert_levels(const std::vector<Records>& levels,
                             const std::vector<Level_about>& about) {
    if (levels.empty()) return;
    // Refused as a whole before anything changes; it never inserts just some of them.
    if (levels.size() > static_cast<std::size_t>(Levels_that_fit()))
        throw Document_error("more levels than the file may hold", Document_error::Too_large);
    std::vector<Level_about> said = about;
    // A list of words shorter than the levels is filled up with blanks, as Replace copies one
    // entry for each level. An empty one stays empty and means blanks throughout.
    if (!said.empty()) said.resize(levels.size());
    Apply({.at = current_ + 1,
           .before = {},
           .after = levels,
           .about_after = std::move(said),
           .current_after = current_ + 1});
}

void Document::Delete_level() {
    Delete_levels({current_});
}

// The step spans from the first to the last deleted row and keeps those between. Deleting rows 1
// and 3 of 5 replaces rows 1 to 3 by the old row 2; three levels are left and row 1 becomes
// current.
void Document::Delete_levels(std::vector<int> rows) {
    rows = Valid_rows(std::move(rows));
    if (rows.empty()) return;
    Step step = Span_step(rows.front(), rows.back());
    step.after.clear();
    step.about_after.clear();
    if (rows.size() == levels_.size()) {  // the file keeps one level
        step.after = {Empty_level()};
        step.about_after.resize(1);
    }
    auto deleted = rows.begin();
    for (int row = rows.front(); row <= rows.back(); ++row) {
        // One pass is enough because the rows are sorted and free of duplicates.
        if (deleted != rows.end() && *deleted == row) {
            ++deleted;
            continue;
        }
        step.after.push_back(levels_[row]);
        step.about_after.push_back(about_[row]);
    }
    const int left = std::max(1, Level_count() - static_cast<int>(rows.size()));
    step.current_after = std::min(rows.front(), left - 1);
    Apply(std::move(step));
}

// to names a gap: the rows go before the level now at to, and Level_count() means the end. With A
// B C D E, rows 0 and 3 moved to 2 give B A D C E, and 1 is returned, the new place of the first
// one moved.
int Document::Move_levels(std::vector<int> rows, int to) {
    rows = Valid_rows(std::move(rows));
    if (rows.empty()) return current_;
    to = std::clamp(to, 0, Level_count());
    const int first = std::min(rows.front(), to);
    // Gap to lies behind row to - 1, so the span has to reach that far even when all the moved
    // rows lie higher up.
    const int last = std::max(rows.back(), to - 1);
    Step step = Span_step(first, last);
    step.after.clear();
    step.about_after.clear();
    std::vector<bool> moved(static_cast<std::size_t>(last - first + 1), false);
    for (int row : rows) moved[static_cast<std::size_t>(row - first)] = true;
    auto take = [&](int row) {
        step.after.push_back(levels_[row]);
        step.about_after.push_back(about_[row]);
    };
    for (int row = first; row < to; ++row)
        if (!moved[static_cast<std::size_t>(row - first)]) take(row);
    step.current_after = first + static_cast<int>(step.after.size());
    for (int row : rows) take(row);
    for (int row = to; row <= last; ++row)
        if (!moved[static_cast<std::size_t>(row - first)]) take(row);
    // Read before the step is moved away.
    const int moved_to = step.current_after;
    Apply(std::move(step));
    return moved_to;
}

void Document::Move_level(int by) {
    const int to = current_ + by;
    if (to < 0 || to >= Level_count()) return;
    // Moving down has to pass the next level: from row 2 by 1 the gap is 4, since gap 3 is right
    // behind the level itself and would change nothing.
    Move_levels({current_}, by > 0 ? to + 1 : to);
}

void Document::Undo() {
    // Closes an open stroke first, so that it is the step taken back.
    End_stroke();
    if (!history_.Can_undo()) return;
    const Step& step = history_.Take_undo();
    // The run on hand is as long as the after side, so that many levels make way for the before
    // side: undoing an insertion of two takes out two and puts back none.
    Replace(step.at, step.after.size(), step.before, step.about_before);
    current_ = step.current_before;
    revision_ = step.revision_before;
}

void Document::Redo() {
    End_stroke();
    if (!history_.Can_redo()) return;
    const Step& step = history_.Take_redo();
    Replace(step.at, step.before.size(), step.after, step.about_after);
    current_ = step.current_after;
    // Takes back the number the step had when it was made, so redoing up to the saved state
    // matches saved_revision_ again.
    revision_ = step.revision_after;
}

}  // namespace tuko::editor
