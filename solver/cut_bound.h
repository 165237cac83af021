#pragma once

// A lower bound on the steps (the moves that push nothing) still to come
// when every box must end on a goal, from the lines between columns (and
// likewise between rows) that the boxes must cross.
//
// Cut the board between column k and k + 1 (cut k). With F(k) boxes more
// left of the cut than goals there, the pushes that take a box across it to
// the right outnumber those to the left by F(k), whatever the order. A
// push to the right of a box in column k + 1 takes the player from column k
// to k + 1, and a push to the left of a box in column k from k + 1 to k; so
// the pushes that take the player across cut k to the right are those that
// take a box across cut k + 1 to the right, and to the left those that take
// a box across cut k - 1 to the left. The player crosses cut k as often to
// the right as to the left, give or take one by the sides it starts and
// ends on: what the pushes that take it across one way exceed those the
// other way by, beyond that one, is made up by steps across cut k. Each
// step crosses one cut; with the least pushes across each cut (|F|) this
// bounds the steps across, and the same for the steps up and down by rows.
//
// Each push crosses one cut, so the pushes still to come beyond the least
// (`slack`, the pushes being exactly those to come) are pairs across one
// cut, one each way. A pair across cut j adds one to the pushes that take
// the player across cut j - 1 and one to those across cut j + 1, which
// lowers the bound by two at most: the bound less the slack holds whatever
// the order. The end is open: the least over the columns, and the rows,
// the player may end on.

#include "solver/squares.h"

namespace tuko::solver {

// The boxes less the goals left of each cut between columns (across[k], k
// from 1 to 6), and above each cut between rows (down[k], k from 1 to 5).
struct Cut_flows {
    int across[Board_columns] = {};
    int down[Board_rows] = {};
};
Cut_flows Cut_flows_of(Mask boxes, Mask goals);

// The flows after the push of the box on `from` in direction d.
Cut_flows After_push(Cut_flows flows, int from, int d);

// The least steps still to come from a player on `square`, `pushes` pushes
// still to come; -1 when no solution has that many.
int Steps_across_cuts(const Cut_flows& flows, int square, int pushes);

}  // namespace tuko::solver
