#pragma once

// The history of a document's edits, each step holding only the levels it
// changed, and the whole history held within a bound of memory: past it the
// oldest steps are forgotten.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "editor/level_about.h"
#include "game/record_codec.h"

namespace tuko::editor {

// What an edit did to the list of levels: at row `at`, `removed` levels gave
// way to `inserted` ones (the same count for a level changed in place).
struct Change {
    int at = 0;
    int removed = 0;
    int inserted = 0;
    bool operator==(const Change&) const = default;
};

// One edit: the levels before and after it from row `at` on (what is said
// about each beside it), and which level was current and what revision the
// document had on either side.
struct Step {
    int at = 0;
    std::vector<Records> before{}, after{};
    // As many as the levels, or none when nothing is said of any of them.
    std::vector<Level_about> about_before{}, about_after{};
    int current_before = 0, current_after = 0;
    std::uint64_t revision_before = 0, revision_after = 0;
};

class Undo_store {
  public:
    // 64 MiB holds about 200,000 levels of history: a paste of a large set
    // can be undone, and a long session of drawing (336 bytes a step) never
    // nears it.
    static constexpr std::size_t Default_limit = std::size_t{64} << 20;
    explicit Undo_store(std::size_t limit_bytes = Default_limit) : limit_(limit_bytes) {}

    // A new edit: the steps that could be redone are gone.
    void Push(Step step);
    bool Can_undo() const { return !undo_.empty(); }
    bool Can_redo() const { return !redo_.empty(); }
    // The step to take back (it moves to the redo side), and the reverse.
    const Step& Take_undo();
    const Step& Take_redo();

    // The memory the steps hold, and how many there are.
    std::size_t Bytes_held() const { return bytes_; }
    std::size_t Steps() const { return undo_.size() + redo_.size(); }

    static std::size_t Bytes_of(const Step& step);

  private:
    void Keep_within_limit();

    std::size_t limit_;
    std::size_t bytes_ = 0;
    std::deque<Step> undo_, redo_;
};

}  // namespace tuko::editor
