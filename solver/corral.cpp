#include "solver/corral.h"

namespace tuko::solver {

namespace {

// Until the first push that moves a box of the corral's fence, the boxes
// beside it and those that cannot move while they stand, the corral stays
// free and shut in (a box can only enter it from beside it), and the player
// outside. That push is made from outside the corral, from a square no box
// of the fence holds, onto a square no such box holds; where each such push
// that can be made at all goes into the corral, from a square the player
// reaches now, the pushes into it are the only ones a solution need begin
// with. A push onto a square from which no box reaches a goal, with no box
// spare, lies on no solution. False where some other push might come first;
// `fence` is left with the boxes found to stand as long as those beside it.
bool Pushes_into(const Puzzle& puzzle, Mask boxes, Mask region, Mask corral, int spare, Mask& fence,
                 Mask from[Direction_count]) {
    const Mask onto = puzzle.floor & ~fence;
    const Mask stand = puzzle.floor & ~fence & ~corral;
    Mask blockers = 0;  // boxes outside the fence that might let a push out come first
    bool free_way = false;
    for (int d = 0; d < Direction_count; ++d) {
        const int o = Offset[d];
        Mask pushable = fence & Shifted(onto, o) & Shifted(stand, -o);
        if (spare == 0) pushable &= Shifted(puzzle.live, o);
        const Mask inward = pushable & Shifted(corral, o);
        const Mask out_to = Shifted(pushable & ~inward, -o);
        from[d] = Shifted(inward, o);
        const Mask elsewhere = from[d] & ~region;
        blockers |= (out_to | elsewhere) & boxes;
        free_way = free_way || ((out_to | elsewhere) & ~boxes) != 0;
    }
    if (blockers == 0 && !free_way) return true;
    if (free_way) return false;
    fence |= blockers;
    return Pushes_into(puzzle, boxes, region, corral, spare, fence, from);
}

// Whether the level cannot be completed without a push into the corral: a
// goal in it has no box, or a box of its fence must still move onto a goal.
bool Needs_work(const Puzzle& puzzle, Mask fence, Mask corral, int spare) {
    if ((corral & puzzle.goals) != 0) return true;
    return spare == 0 && (fence & ~puzzle.goals) != 0;
}

int Push_count(const Mask from[Direction_count]) {
    int count = 0;
    for (int d = 0; d < Direction_count; ++d) count += Count(from[d]);
    return count;
}

// The corral with the fewest pushes into it, among each piece of the
// unreached squares and all of them together.
void Narrow(const Puzzle& puzzle, Mask boxes, Mask region, int spare, Corral_pushes& best) {
    const Mask unreached = puzzle.floor & ~boxes & ~region;
    int fewest = 0;
    const auto offer = [&](Mask corral) {
        Mask from[Direction_count];
        Mask fence = boxes & Beside(corral);
        if (!Pushes_into(puzzle, boxes, region, corral, spare, fence, from)) return;
        if (!Needs_work(puzzle, fence, corral, spare)) return;
        const int count = Push_count(from);
        if (best.narrowed && count >= fewest) return;
        best.narrowed = true;
        best.dead = count == 0;
        fewest = count;
        for (int d = 0; d < Direction_count; ++d) best.from[d] = from[d];
    };
    int pieces = 0;
    for (Mask rest = unreached; rest != 0 && !best.dead; ++pieces) {
        const Mask piece = Flood(rest, Lowest(rest));
        rest &= ~piece;
        if (pieces == 0 && rest == 0) break;  // one piece: tried below as the whole
        offer(piece);
    }
    if (!best.dead) offer(unreached);
}

}  // namespace

bool Corral_lost(const Puzzle& puzzle, Mask boxes, Mask region, int spare) {
    const Mask unreached = puzzle.floor & ~boxes & ~region;
    if (unreached == 0) return false;
    // A corral with a push into it that the player can make now is not
    // lost: where every piece has one, no corral is.
    Mask into = 0;
    for (int d = 0; d < Direction_count; ++d) {
        const int o = Offset[d];
        into |= Shifted(boxes & Shifted(region, -o), -o);
    }
    into &= spare == 0 ? unreached & puzzle.live : unreached;
    if (Flood_from(unreached, into) == unreached) return false;
    Corral_pushes pushes;
    Narrow(puzzle, boxes, region, spare, pushes);
    return pushes.dead;
}

Corral_pushes Pushes_worth_trying(const Puzzle& puzzle, Mask boxes, Mask region, int spare) {
    Corral_pushes pushes;
    if ((puzzle.floor & ~boxes & ~region) != 0) Narrow(puzzle, boxes, region, spare, pushes);
    if (pushes.narrowed) return pushes;
    const Mask free = puzzle.floor & ~boxes;
    for (int d = 0; d < Direction_count; ++d)
        pushes.from[d] = region & Push_squares(free, boxes, Offset[d]);
    return pushes;
}

}  // namespace tuko::solver
