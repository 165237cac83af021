/*
 * Picks the next level without a verdict, hands it to the searcher, and records the answer when it
 * comes. Scrolling, the scan timer and each answer all lead to Ask, so one finished search brings
 * on the next. scan_row_ remembers how far the look through the whole list has come, and Follow
 * moves it back when an earlier row changes.
 */
#include "editor/verdict_scan.h"

#include "ui/toolkit/guard.h"

namespace tuko::editor {

namespace {

constexpr double Search_seconds = 10;
// Levels looked at for a missing verdict in one turn of the event loop:
// well under a millisecond's work.
constexpr int Scan_slice = 2000;

}  // namespace

Verdict_scan::Verdict_scan(Window_host& host, Level_list& list, Searcher::Search_function search)
    : host_(host), list_(list) {
    scan_timer_ = new QTimer(this);
    scan_timer_->setSingleShot(true);
    connect(scan_timer_, &QTimer::timeout, this, [this] { toolkit::Guarded([&] { Ask(); }); });
    connect(&list, &Level_list::Scrolled, this, [this] { toolkit::Guarded([&] { Ask(); }); });
    searcher_ = std::make_unique<Searcher>(
        [this](const Records& level, const Verdict& verdict) {
            // From the search thread to the window's own.
            QMetaObject::invokeMethod(
                this,
                [this, level, verdict] {
                    toolkit::Guarded([&] { Verdict_found(level, verdict); });
                },
                Qt::QueuedConnection);
        },
        Search_seconds, Search_memory, std::move(search));
}

Verdict_scan::~Verdict_scan() {
    // The searcher's callback posts to this object, so the searcher goes while the object is still
    // whole. Calls already queued for it are discarded by QObject's destructor.
    searcher_.reset();
}

void Verdict_scan::Follow(const std::vector<Change>& changes) {
    // Only ever moves back: from row 500, a change at 120 resumes the look at 120, and one at 700
    // leaves it at 500.
    for (const Change& change : changes) scan_row_ = std::min(scan_row_, change.at);
}

std::optional<Records> Verdict_scan::Next_to_search() {
    const Document& document = host_.Doc();
    const auto unknown = [&](int row) { return !host_.Book().Find(document.Level(row)); };
    if (unknown(document.Current())) return document.Level(document.Current());
    const auto [first, last] = list_.Rows_in_view();
    for (int row = first; row <= last && row < document.Level_count(); ++row)
        if (unknown(row)) return document.Level(row);
    // From row 3000 of 10000 this looks at rows 3000 to 4999, then the zero timer calls Ask again
    // for the rest. A row found without a verdict is not stepped over, so the next look begins
    // with it.
    const int end = std::min(scan_row_ + Scan_slice, document.Level_count());
    for (; scan_row_ < end; ++scan_row_)
        if (unknown(scan_row_)) return document.Level(scan_row_);
    if (scan_row_ < document.Level_count()) scan_timer_->start(0);
    return std::nullopt;
}

void Verdict_scan::Ask() {
    const std::optional<Records> wanted = Next_to_search();
    // Restarting the same level would throw away the work done on it. This also returns when
    // nothing is wanted and nothing is being searched.
    if (wanted == searching_) return;
    if (!wanted && scan_timer_->isActive()) return;  // the look goes on; let the search run
    searching_ = wanted;
    if (wanted)
        searcher_->Start(*wanted);
    else
        searcher_->Cancel();
}

void Verdict_scan::Verdict_found(const Records& level, const Verdict& verdict) {
    host_.Book().Record(level, verdict);
    // An answer for some other level leaves the mark of the search under way alone.
    if (searching_ == level) searching_.reset();
    list_.Verdict_found(level);
    emit Found();
    Ask();
}

}  // namespace tuko::editor
