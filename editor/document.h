#pragma once

// A map file being edited: its levels, the bytes after the last whole level,
// and the history of edits. No widgets: the window shows it and asks it to change.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/record_codec.h"

namespace tuko::editor {

class Document_error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A level of floor only; the board's own border is the wall around it.
Records Empty_level();

class Document {
  public:
    // A new file of one empty level, with no name yet.
    Document();

    // Reads a map file: every whole level, and whatever follows the last one
    // (records that make no whole level, loose bytes), kept for saving.
    static Document Open(const std::string& path);

    // Writes the levels and the kept bytes after them, through a temporary
    // file: a failed save leaves the old file as it was, and the document unsaved.
    void Save();
    void Save_as(const std::string& path);

    const std::string& Path() const { return path_; }
    // Names the file that Save writes, for a new file not on disk yet.
    void Set_path(const std::string& path) { path_ = path; }
    const std::vector<Records>& Levels() const { return state_.levels; }
    int Level_count() const { return static_cast<int>(state_.levels.size()); }
    const Records& Level(int index) const { return state_.levels.at(index); }
    const std::string& Trailing() const { return trailing_; }
    // The file's bytes as a save would write them.
    std::string Bytes() const;

    // The level on the board (counted from 0). Choosing it is no edit.
    int Current() const { return state_.current; }
    void Set_current(int index);

    bool Modified() const { return state_.revision != saved_revision_; }

    // Edits. Each is one step of undo, except that the squares drawn between
    // Begin_stroke and End_stroke make one step together. An edit that
    // changes nothing leaves no step. Indices are counted from 0.

    // Puts code on square (counted from 0, row by row) of the current level.
    // The start square is one to a level: placing it clears the others.
    void Draw(int square, std::int32_t code);
    void Begin_stroke();
    void End_stroke();

    void Add_level();         // an empty level after the current one
    void Duplicate_level();   // a copy of the current level after it
    void Delete_level();      // the last level is never deleted: it is emptied
    void Move_level(int by);  // the current level up (-1) or down (+1)
    // New levels after the current one; the first of them becomes current.
    void Insert_levels(const std::vector<Records>& levels);

    bool Can_undo() const { return !undo_.empty(); }
    bool Can_redo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

  private:
    struct State {
        std::vector<Records> levels;
        int current = 0;
        std::uint64_t revision = 0;
    };

    // Records the state before an edit; Commit keeps it as an undo step if the
    // edit changed anything.
    void Begin();
    void Commit();

    State state_;
    State before_;
    bool in_stroke_ = false;
    std::vector<State> undo_, redo_;
    std::uint64_t next_revision_ = 1;
    std::uint64_t saved_revision_ = 0;
    std::string trailing_;
    std::string path_;
};

}  // namespace tuko::editor
