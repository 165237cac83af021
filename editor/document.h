#pragma once

// A map file being edited: its levels, the bytes after the last whole level,
// and the history of edits. No widgets: the window shows it and asks it to change.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/level_about.h"
#include "editor/undo_store.h"
#include "game/record_codec.h"

namespace tuko::editor {

class Document_error : public std::runtime_error {
  public:
    enum Cause { Other, Too_large };
    explicit Document_error(const std::string& message, Cause why = Other)
        : std::runtime_error(message), cause(why) {}
    Cause cause;
};

// A level of floor only; the board's own border is the wall around it.
Records Empty_level();

// The largest file the editor opens, and so the largest it writes: about
// 400,000 levels. Its levels, their verdicts and a full history take a few
// hundred megabytes at most.
constexpr std::size_t Max_file_bytes = std::size_t{64} << 20;

// What a file on disk was when the document read or wrote it: another
// program's save, or another window's, gives the name another stamp.
struct Disk_stamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const Disk_stamp&) const = default;
};
// The stamp of the file a path names now (following links).
Disk_stamp Stamp_of(const std::string& path);
// Whether two paths name one file: the same file on disk (a link, a hard
// link, another spelling), or for a file not yet there the same absolute name.
bool Same_file(const std::string& a, const std::string& b);

class Document {
  public:
    // A new file of one empty level, with no name yet.
    Document();

    // Reads a map file: every whole level, and whatever follows the last one
    // (records that make no whole level, loose bytes), kept for saving; or a
    // text collection (by its name's ending, text_collection.h) with what it
    // says about each level. A file longer than `limit` is refused with the
    // cause Too_large, unread; the document then writes none longer either.
    static Document Open(const std::string& path, std::size_t limit = Max_file_bytes);

    // Writes the levels and the kept bytes after them, through a temporary
    // file: a failed save leaves the old file as it was, and the document
    // unsaved. A name of a text collection is written as text, which has no
    // place for the kept bytes. A file that would pass the limit is refused
    // (Too_large). The old file's other hard links keep its old bytes: their
    // count is returned.
    std::int64_t Save();
    std::int64_t Save_as(const std::string& path);

    const std::string& Path() const { return path_; }
    // Names the file that Save writes, for a new file not on disk yet.
    void Set_path(const std::string& path);
    // Whether the file at Path() is no longer the one last read or written.
    bool Changed_on_disk() const { return Stamp_of(path_) != stamp_; }
    const Disk_stamp& Stamp() const { return stamp_; }

    // How many more levels fit within the limit: as many as the records of a
    // map file allow, which the text of a board never passes; a save counts
    // what a text collection's words add.
    int Levels_that_fit() const;
    const std::vector<Records>& Levels() const { return levels_; }
    int Level_count() const { return static_cast<int>(levels_.size()); }
    const Records& Level(int index) const { return levels_.at(index); }
    const Level_about& About(int index) const { return about_.at(index); }
    const std::vector<Level_about>& Abouts() const { return about_; }
    // What a text collection says before its first level; written back with it.
    const std::string& Header() const { return header_; }
    const std::string& Trailing() const { return trailing_; }
    // The file's bytes as a save would write them.
    std::string Bytes() const;
    bool Is_text() const;

    // The level on the board (counted from 0). Choosing it is no edit.
    int Current() const { return current_; }
    void Set_current(int index);

    bool Modified() const { return revision_ != saved_revision_; }

    // Edits. Each is one step of undo, except that the squares drawn between
    // Begin_stroke and End_stroke make one step together. An edit that
    // changes nothing leaves no step. Indices are counted from 0.

    // Puts code on square (counted from 0, row by row) of the current level.
    // The start square is one to a level: placing it clears the others.
    void Draw(int square, std::int32_t code);
    void Begin_stroke();
    void End_stroke();
    // The current level becomes `level` (a mirror, a shift).
    void Replace_level(const Records& level);

    void Add_level();         // an empty level after the current one
    void Duplicate_level();   // a copy of the current level after it
    void Delete_level();      // the last level is never deleted: it is emptied
    void Move_level(int by);  // the current level up (-1) or down (+1)
    // New levels after the current one, with what is said of them (nothing
    // when `about` is empty); the first of them becomes current. More than
    // Levels_that_fit() are refused (Too_large), and nothing changes.
    void Insert_levels(const std::vector<Records>& levels,
                       const std::vector<Level_about>& about = {});
    // Levels at once, by their rows (in any order, each once). Deleting them
    // all leaves one empty level. Moving puts them, in their order, before
    // row `to` (counted before the move; Level_count() is the end) and
    // returns where the first of them is then; it becomes current.
    void Delete_levels(std::vector<int> rows);
    int Move_levels(std::vector<int> rows, int to);

    bool Can_undo() const { return history_.Can_undo(); }
    bool Can_redo() const { return history_.Can_redo(); }
    void Undo();
    void Redo();
    const Undo_store& History() const { return history_; }

    // What the edits, undos and redos did to the list of levels since the
    // last call, in order: a view of the levels follows them row by row.
    std::vector<Change> Take_changes();

  private:
    // Makes the edit `step` describes (its `after` levels in place of its
    // `before` ones) and keeps it as a step of undo, unless it changes nothing.
    void Apply(Step step);
    void Read_records(const std::string& bytes);
    std::string Bytes_as(bool text) const;
    void Replace(int at, std::size_t count, const std::vector<Records>& with,
                 const std::vector<Level_about>& with_about);
    // A step over the rows first..last that as yet changes nothing: their
    // levels stand both before and after it, for the edit to change.
    Step Span_step(int first, int last) const;
    // The rows sorted, each once, those outside the levels left out.
    std::vector<int> Valid_rows(std::vector<int> rows) const;

    std::vector<Records> levels_;
    std::vector<Level_about> about_;  // one for each level
    std::string header_;
    int current_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t next_revision_ = 1;
    std::uint64_t saved_revision_ = 0;
    Undo_store history_;
    std::vector<Change> changes_;
    bool in_stroke_ = false;
    int stroke_row_ = 0;
    Records stroke_before_{};
    std::string trailing_;
    std::string path_;
    Disk_stamp stamp_;
    std::size_t limit_ = Max_file_bytes;
};

}  // namespace tuko::editor
