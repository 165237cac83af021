#include "solver/walks.h"

#include <algorithm>

namespace tuko::solver {

void Walks::From(const Puzzle& puzzle, Mask boxes, const Walk_start* starts, int count) {
    std::fill(std::begin(moves), std::end(moves), -1);
    const Mask free = puzzle.floor & ~boxes;
    int queue[Square_count];
    int head = 0, tail = 0, next_start = 0;
    // Moves grow by one per step, so the queue stays sorted by moves as long
    // as each start joins when the walk reaches its move count.
    while (head < tail || next_start < count) {
        const int now = head < tail ? moves[queue[head]] : starts[next_start].moves;
        for (; next_start < count && starts[next_start].moves <= now; ++next_start) {
            const Walk_start& s = starts[next_start];
            if (moves[s.square] >= 0) continue;  // reached as cheaply from an earlier start
            moves[s.square] = s.moves;
            tag[s.square] = s.tag;
            queue[tail++] = s.square;
        }
        for (; head < tail && moves[queue[head]] == now; ++head) {
            const int s = queue[head];
            for (int d = 0; d < Direction_count; ++d) {
                const int n = s + Offset[d];
                if (!Has(free, n) || moves[n] >= 0) continue;
                moves[n] = now + 1;
                tag[n] = tag[s];
                last_step_[n] = static_cast<std::uint8_t>(d);
                queue[tail++] = n;
            }
        }
    }
}

void Walks::From(const Puzzle& puzzle, Mask boxes, int start) {
    const Walk_start one{start, 0, 0};
    From(puzzle, boxes, &one, 1);
}

std::string Walks::Path_to(int target) const {
    std::string path;
    for (int s = target; moves[s] > 0; s -= Offset[last_step_[s]])
        path += Step_letter[last_step_[s]];
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tuko::solver
