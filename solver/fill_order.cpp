#include "solver/fill_order.h"

#include <utility>

namespace tuko::solver {

Fill_order::Fill_order(const Puzzle& puzzle) : goals_(puzzle.goals) {
    const int goals = Count(puzzle.goals);
    // With a box to spare any box may end off the goals, on a dead square too.
    if (Count(puzzle.boxes) != goals || goals < 2 || goals > Most_goals) return;
    int number = 0;
    for (Mask rest = goals_; rest != 0; rest &= rest - 1) goal_number_[Lowest(rest)] = number++;
    finishing_.assign(std::size_t{1} << goals, 0);
    Work_out(puzzle);
}

// Back from the goals all filled, a view at a time: each view is a subset of
// goals with the player's region over the board without the other boxes.
void Fill_order::Work_out(const Puzzle& puzzle) {
    std::vector<std::pair<Mask, Mask>> todo;  // covered goals, player's region
    const auto reach = [&](Mask covered, int player) {
        Mask& squares = finishing_[Index(covered)];
        if (Has(squares, player)) return;
        const Mask region = Flood(puzzle.floor & ~covered, player);
        squares |= region;
        todo.push_back({covered, region});
    };
    for (Mask rest = puzzle.floor & ~goals_; rest != 0; rest &= rest - 1)
        reach(goals_, Lowest(rest));
    const Mask off_goals = puzzle.live & ~goals_;  // where a box comes from or goes to
    while (!todo.empty()) {
        const auto [covered, region] = todo.back();
        todo.pop_back();
        const Mask free = puzzle.floor & ~covered;
        for (int d = 0; d < Direction_count; ++d) {
            const int step = Offset[d];
            // A box of a goal pulled a step by the player, who steps back onto
            // free floor: onto a goal it stays; off one it is taken away.
            Mask pulled = covered & Shifted(region, step) & Shifted(free, 2 * step);
            for (; pulled != 0; pulled &= pulled - 1) {
                const int box = Lowest(pulled), stand = box + step;
                if (!Has(goals_ | off_goals, stand)) continue;
                reach((covered ^ Bit(box)) | (goals_ & Bit(stand)), stand + step);
            }
            // A box put on a live square beside an empty goal the player
            // stands on, and pulled onto it.
            Mask onto =
                goals_ & ~covered & region & Shifted(off_goals, -step) & Shifted(free, step);
            for (; onto != 0; onto &= onto - 1)
                reach(covered | Bit(Lowest(onto)), Lowest(onto) + step);
        }
    }
}

}  // namespace tuko::solver
