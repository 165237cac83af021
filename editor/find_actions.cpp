/*
 * Registers the search commands with the window and carries them out on the level list. The
 * searches yield row numbers that pass through Choose, which selects them and reports the count;
 * Step then walks that selection, which the list itself holds. Rows count from 0, while the user
 * sees levels counted from 1.
 */
#include "editor/find_actions.h"

#include <QInputDialog>

#include "editor/find_dialog.h"

namespace tuko::editor {

Find_actions::Find_actions(Window_host& host, Level_list& list) : host_(host), list_(list) {
    host_.Action("go to", tr("&Go to Level…"), QKeySequence("Ctrl+L"), [this] { Go_to(); });
    host_.Action("find", tr("&Find Levels…"), QKeySequence::Find, [this] { Find(); });
    host_.Action("find next", tr("Find &Next"), QKeySequence::FindNext, [this] { Step(+1); });
    host_.Action("find previous", tr("Find Pre&vious"), QKeySequence::FindPrevious,
                 [this] { Step(-1); });
    host_.Action("same board", tr("Find the Same &Board"), QKeySequence("Ctrl+Shift+B"),
                 [this] { Choose(Same_board_rows(host_.Doc(), host_.Doc().Current())); });
    host_.Action("duplicates", tr("Find All D&uplicates"), QKeySequence(),
                 [this] { Choose(Duplicate_rows(host_.Doc())); });
}

void Find_actions::Go_to() {
    const Document& document = host_.Doc();
    bool ok = false;
    const int number = QInputDialog::getInt(
        host_.Window(), tr("Go to Level"), tr("Level (1 to %1):").arg(document.Level_count()),
        document.Current() + 1, 1, document.Level_count(), 1, &ok);
    // The dialog counts from 1, so level 5 is row 4.
    if (ok) list_.Select_rows({number - 1});
}

void Find_actions::Find() {
    const auto filter = Ask_level_filter(host_.Window(), last_filter_);
    if (!filter) return;
    // Kept for the next search to start from; a cancelled dialog leaves the former filter.
    last_filter_ = *filter;
    Choose(Matching_rows(host_.Doc(), host_.Book(), *filter));
}

void Find_actions::Choose(const std::vector<int>& rows) {
    if (rows.empty()) {
        host_.Notice(tr("No level found."));
        return;
    }
    list_.Select_rows(rows);
    host_.Notice(tr("%n levels found and chosen; F3 goes to the next.", nullptr,
                    static_cast<int>(rows.size())));
}

// To the next chosen level after the current one (or before it), round the
// end of the list; the choice stays.
void Find_actions::Step(int by) {
    // The binary searches below need these rows in ascending order. With rows 2, 5 and 9 chosen
    // and 5 current, forward gives 9 and back gives 2; from 9, forward wraps to 2. The current row
    // need not be among them: from 6 the steps lead to 9 and 5.
    const std::vector<int> rows = list_.Selected_rows();
    const int current = host_.Doc().Current();
    auto next = std::upper_bound(rows.begin(), rows.end(), current);
    int row = next == rows.end() ? rows.front() : *next;
    if (by < 0) {
        auto before = std::lower_bound(rows.begin(), rows.end(), current);
        row = before == rows.begin() ? rows.back() : *(before - 1);
    }
    list_.Go_to(row);
}

}  // namespace tuko::editor
