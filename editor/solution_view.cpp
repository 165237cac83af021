/*
 * Plays the current level by the game's rules, with moves taken from the keyboard or from a stored
 * solution. Start checks that the level can be played, loads it into game_ and sets mode_, which
 * decides what keys and timer ticks may do. The game draws through Show, which passes its squares
 * on to the board. Stop returns to editing, and the document's level is not written to by any of
 * this.
 */
#include "editor/solution_view.h"

#include "editor/verdict_text.h"
#include "game/level_loader.h"
#include "game/moves.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/keys.h"

namespace tuko::editor {

namespace {

// Four moves a second.
constexpr int Solution_step_ms = 250;

}  // namespace

Solution_view::Solution_view(Window_host& host, Board_view& board, QLabel& status)
    : host_(host), board_(board), status_(status) {
    // The window's own, found by its name there.
    solution_timer_ = new QTimer(host.Window());
    solution_timer_->setObjectName("solution timer");
    solution_timer_->setInterval(Solution_step_ms);
    connect(solution_timer_, &QTimer::timeout, this,
            [this] { toolkit::Guarded([&] { Solution_step(); }); });
    connect(&board, &Board_view::Key, this,
            [this](QKeyEvent* event) { toolkit::Guarded([&] { Key(event); }); });
    Make_actions();
}

void Solution_view::Make_actions() {
    play_item_ = host_.Action("play", tr("&Play-Test"), QKeySequence("F5"), [this] {
        if (mode_ == Mode::Play)
            Stop();
        else
            Start(Mode::Play);
    });
    play_item_->setCheckable(true);
    // Start with the same mode reloads the level; for a solution it also looks the verdict up
    // again and begins at the first move.
    restart_item_ = host_.Action("restart", tr("&Restart"), QKeySequence("Ctrl+R"), [this] {
        if (mode_ != Mode::Edit) Start(mode_);
    });
    solution_item_ = host_.Action("solution", tr("Show &Solution"), QKeySequence("F6"), [this] {
        if (mode_ == Mode::Solution)
            Stop();
        else
            Start(Mode::Solution);
    });
    solution_item_->setCheckable(true);
    step_item_ = host_.Action("step", tr("S&tep"), QKeySequence("Space"), [this] {
        // The first step by hand ends the automatic showing; only Start sets the timer going
        // again.
        solution_timer_->stop();
        Solution_step();
    });
}

void Solution_view::Refresh_actions() {
    // A checkable action flips its own mark when triggered, even if Start then refuses. Setting
    // the marks from mode_ puts them right.
    play_item_->setChecked(mode_ == Mode::Play);
    solution_item_->setChecked(mode_ == Mode::Solution);
    restart_item_->setEnabled(mode_ != Mode::Edit);
    step_item_->setEnabled(mode_ == Mode::Solution);
}

void Solution_view::Start(Mode mode) {
    const Document& document = host_.Doc();
    const Records& level = document.Level(document.Current());
    // Both checks come before mode_, moves_ and game_ are touched, so a refused start leaves a
    // play in progress where it was.
    if (mode == Mode::Solution && !Solution_to_show()) {
        host_.Refresh();
        return;
    }
    const auto quick = Verdict_without_search(level);
    // Only a missing start square prevents a play; a level judged unsolvable without a search can
    // still be tried by hand.
    if (quick && quick->kind == Verdict_kind::No_start) {
        host_.Notice(tr("The level has no start square to play from."));
        host_.Refresh();
        return;
    }
    mode_ = mode;
    moves_ = 0;
    completed_ = false;
    Load_level(game_, level);  // shows the 42 squares through Show, as the game lays them
    game_.Playing = true;
    // Play may take over from a solution being shown, whose timer would otherwise go on ticking.
    if (mode == Mode::Solution)
        solution_timer_->start();
    else
        solution_timer_->stop();
    status_.setText(mode == Mode::Play ? tr("playing: arrow keys move, Ctrl+R restarts, Esc ends")
                                       : tr("showing the solution: Space steps, Esc ends"));
    // Keys reach Key through the board, so it needs the focus, wherever the command was given.
    board_.setFocus();
    host_.Refresh();
}

// Whether the current level has a solution to show; if not, says why.
bool Solution_view::Solution_to_show() {
    const Document& document = host_.Doc();
    const auto verdict = host_.Book().Find(document.Level(document.Current()));
    if (verdict && verdict->kind == Verdict_kind::Solvable) {
        solution_ = verdict->lurd;
        solution_step_ = 0;
        return true;
    }
    if (!verdict || verdict->kind == Verdict_kind::Searching)
        host_.Notice(tr("The search for a solution is still running."));
    else if (verdict->kind == Verdict_kind::Gave_up)
        host_.Notice(tr("The search gave up (%1): there is no solution to show.")
                         .arg(editor::Verdict_text(verdict)));
    else
        host_.Notice(tr("The level cannot be solved (%1): there is no solution to show.")
                         .arg(editor::Verdict_text(verdict)));
    return false;
}

void Solution_view::Stop() {
    if (mode_ == Mode::Edit) return;
    // Set before the refresh, so that Playing() is already false for whatever asks during it.
    mode_ = Mode::Edit;
    solution_timer_->stop();
    host_.Refresh();
}

void Solution_view::Show(std::int32_t x, std::int32_t y, std::int32_t n) {
    board_.Show(x, y, n);
}

void Solution_view::Key(QKeyEvent* event) {
    if (mode_ == Mode::Edit) {
        // An ignored event goes on to the parent widget, so keys that are not the play's keep
        // their use elsewhere.
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Stop();
        return;
    }
    const std::int32_t dir = Direction_of_key(toolkit::Key_code(*event));
    // Arrow keys do nothing while a solution is shown, nor once the level is completed; Escape,
    // handled above, works in both cases.
    if (mode_ != Mode::Play || dir == 0 || completed_) {
        event->ignore();
        return;
    }
    // A blocked move is no move: only a step or a push counts.
    const std::int32_t x = game_.Player_x, y = game_.Player_y;
    const bool completed = Make_move(game_, dir);
    // A push moves the player too, so comparing positions counts it once. Counting comes before
    // the test for completion, so the last move is in the total.
    if (game_.Player_x != x || game_.Player_y != y) ++moves_;
    if (completed) {
        completed_ = true;
        status_.setText(tr("completed in %n moves", nullptr, moves_));
    }
}

void Solution_view::Solution_step() {
    if (mode_ != Mode::Solution || completed_) return;
    // Reached when the letters run out without completing the level.
    if (solution_step_ >= solution_.size()) {
        solution_timer_->stop();
        return;
    }
    // The index moves on as the letter is read, so from here it is the number of letters used:
    // after the first of 20 the status says "move 1 of 20".
    const std::int32_t dir = Direction_of_letter(solution_[solution_step_++]);
    if (dir == 0) {  // no move: the solution ends here rather than moving some way
        solution_timer_->stop();
        return;
    }
    if (Make_move(game_, dir)) {
        completed_ = true;
        solution_timer_->stop();
        status_.setText(tr("completed in %n moves", nullptr, static_cast<int>(solution_step_)));
        return;
    }
    status_.setText(tr("move %1 of %2").arg(solution_step_).arg(solution_.size()));
}

}  // namespace tuko::editor
