#include "solver/frozen_goals.h"

#include <utility>

#include "solver/deadlock.h"

namespace tuko::solver {

namespace {

// Sets of frozen boxes a search keeps a test for at once; rooms meet a few dozen.
constexpr std::size_t Most_walled = 256;

// The puzzle with the squares of `walls` turned to wall and their goals gone.
Puzzle Walled_puzzle(Puzzle puzzle, Mask walls) {
    for (Mask rest = walls; rest != 0; rest &= rest - 1) puzzle.wall[Lowest(rest)] = true;
    puzzle.floor &= ~walls;
    puzzle.goals &= ~walls;
    puzzle.boxes &= ~walls;
    return puzzle;
}

}  // namespace

Frozen_goals::Frozen_goals(const Puzzle& puzzle, std::uint64_t warm_up)
    : puzzle_(puzzle), spare_(Count(puzzle.boxes) - Count(puzzle.goals)), warm_up_(warm_up) {}

bool Frozen_goals::Prepare(Mask boxes) {
    // Without spare boxes a box frozen off its goal is dead already.
    frozen_ = Frozen_boxes(puzzle_, boxes, spare_ == 0 ? boxes & puzzle_.goals : boxes, spare_);
    current_ = frozen_ == 0 ? nullptr : Walled_by(frozen_);
    if (current_ != nullptr) current_->Prepare_matching(boxes & ~frozen_);
    return current_ != nullptr;
}

bool Frozen_goals::Matchable_after(int from, int to) const {
    // A frozen box pushed can only have gone where the quick dead test looks.
    return Has(frozen_, from) || current_->Matchable_after(from, to);
}

bool Frozen_goals::Matchable_if_frozen(Mask child, int to) {
    if (spare_ != 0) return true;
    const Mask may_freeze = child & puzzle_.goals & ~frozen_ & (Bit(to) | Beside(Bit(to)));
    if (may_freeze == 0) return true;
    const Mask frozen = Frozen_boxes(puzzle_, child, may_freeze, spare_);
    if (frozen == 0) return true;
    Lower_bound* walled = Walled_by(frozen_ | frozen);
    return walled == nullptr || walled->Prepare_matching(child & ~(frozen_ | frozen));
}

Lower_bound* Frozen_goals::Walled_by(Mask frozen) {
    // Positions expanded one after the other mostly share their frozen boxes.
    if (last_ != nullptr && last_->frozen == frozen) return &last_->bound;
    for (const auto& w : walled_)
        if (w->frozen == frozen) {
            last_ = w.get();
            return &w->bound;
        }
    if (expanded_ < warm_up_) return nullptr;
    auto made =
        std::make_unique<Walled>(Walled{frozen, Lower_bound(Walled_puzzle(puzzle_, frozen))});
    last_ = made.get();
    if (walled_.size() < Most_walled) {
        walled_.push_back(std::move(made));
    } else {
        std::size_t slot = replaced_++ % Most_walled;
        if (&walled_[slot]->bound == current_) slot = replaced_++ % Most_walled;
        walled_[slot] = std::move(made);
    }
    return &last_->bound;
}

std::size_t Frozen_goals::Bytes() const {
    std::size_t bytes = walled_.capacity() * sizeof(walled_[0]);
    for (const auto& w : walled_) bytes += sizeof(Walled) + w->bound.Bytes();
    return bytes;
}

}  // namespace tuko::solver
