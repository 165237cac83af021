#pragma once

// Finds the verdict of every level, one search at a time on the search
// thread: the current level first, then the rows in view, then the others in
// order, a slice at a time so that the window keeps answering.

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "editor/level_list.h"
#include "editor/searcher.h"
#include "editor/window_host.h"

namespace tuko::editor {

// The memory one search of the editor's (a verdict, a generated level) may take.
constexpr std::size_t Search_memory = std::size_t{512} << 20;

class Verdict_scan : public QObject {
    Q_OBJECT

  public:
    Verdict_scan(Window_host& host, Level_list& list, Searcher::Search_function search);
    ~Verdict_scan() override;  // no answer may arrive once it is gone

    // Starts the search the levels want next, or lets the one under way run.
    void Ask();
    // The document changed as `changes` say: the changed rows are looked at again.
    void Follow(const std::vector<Change>& changes);
    // A new document: every row is looked at anew.
    void Reset() { scan_row_ = 0; }
    const Searcher& Search_thread() const { return *searcher_; }

  signals:
    // A verdict came and is in the book.
    void Found();

  private:
    std::optional<Records> Next_to_search();
    void Verdict_found(const Records& level, const Verdict& verdict);

    Window_host& host_;
    Level_list& list_;
    QTimer* scan_timer_ = nullptr;  // looks on for levels without a verdict
    std::unique_ptr<Searcher> searcher_;
    std::optional<Records> searching_;  // the level the search thread is working on
    int scan_row_ = 0;                  // the levels before it all have verdicts
};

}  // namespace tuko::editor
