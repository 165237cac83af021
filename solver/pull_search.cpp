/*
 * Searches backwards in layers, from the boxes on the goals, each layer holding the new positions
 * one pull beyond the last. Two positions are the same when boxes and player's region match,
 * wherever in the region the player stands. The last layer that held anything becomes the result,
 * beside the latest positions with every goal uncovered.
 */
#include "solver/pull_search.h"

#include "solver/position_tables.h"

namespace tuko::solver {

namespace {

void Keep_clear(const std::vector<Pull_position>& layer, Mask goals, Pull_result& result) {
    std::vector<Pull_position> clear;
    for (const Pull_position& p : layer)
        if ((p.boxes & goals) == 0) clear.push_back(p);
    // A layer without such a position leaves the earlier find in place, so clear_depth can lag
    // behind depth.
    if (clear.empty()) return;
    result.clear_depth = result.depth;
    result.farthest_clear.swap(clear);
}

}  // namespace

Pull_result Farthest_positions(Mask floor, Mask goals, std::size_t max_positions, int max_depth,
                               const Pull_layer_seen& layer_seen) {
    Key_table<bool> seen;  // (boxes, lowest square of the player's region)
    std::vector<Pull_position> layer, next;
    auto add = [&](Mask boxes, int player, std::vector<Pull_position>& to) {
        const Mask region = Flood(floor & ~boxes, player);
        const Key key = Key_of(boxes, Lowest(region));
        seen.Grow(1);
        const std::size_t slot = seen.Find(key);
        if (seen.Holds(slot)) return;
        seen.Insert(slot, key, true);
        to.push_back({boxes, region});
    };
    // One start for each separate area around the covered goals: flooding from its lowest square
    // strikes the whole area off.
    for (Mask rest = floor & ~goals; rest != 0;) {
        const int s = Lowest(rest);
        add(goals, s, layer);
        rest &= ~Flood(floor & ~goals, s);
    }
    if (layer_seen) layer_seen(layer, 0);

    Pull_result result;
    while (!layer.empty() && result.depth < max_depth) {
        next.clear();
        for (const Pull_position& p : layer)
            for (Mask rest = p.boxes; rest != 0; rest &= rest - 1) {
                const int box = Lowest(rest);
                for (int d = 0; d < Direction_count; ++d) {
                    // The player stands beside the box and steps away from it, pulling it along.
                    const int stand = box + Offset[d];
                    const int back = stand + Offset[d];
                    // The region was flooded around the boxes, so a stand inside it is free of
                    // them too; only the square behind needs its own test.
                    if (!Has(p.region, stand) || !Has(floor & ~p.boxes, back)) continue;
                    add(p.boxes ^ Bit(box) ^ Bit(stand), back, next);
                }
            }
        if (next.empty()) break;
        ++result.depth;
        layer.swap(next);
        Keep_clear(layer, goals, result);
        if (layer_seen) layer_seen(layer, result.depth);
        // Tested between layers only, so the count may pass the limit, but the layer kept is
        // whole.
        if (seen.size() > max_positions) {
            result.complete = false;
            break;
        }
    }
    result.farthest = layer;
    return result;
}

}  // namespace tuko::solver
