#include "editor/verdict.h"

#include <algorithm>

#include "game/board.h"

namespace tuko::editor {

namespace {

Verdict Of_kind(Verdict_kind kind) {
    Verdict verdict;
    verdict.kind = kind;
    return verdict;
}

}  // namespace

std::optional<Verdict> Verdict_without_search(const Records& level) {
    if (std::find(level.begin(), level.end(), Start) == level.end())
        return Of_kind(Verdict_kind::No_start);
    // Only a box on floor can cover a goal; boxes already on goals cover their own.
    const auto boxes = std::count(level.begin(), level.end(), Box);
    // Boxes on goals are in neither count: one loose box, one box on a goal and two open goals
    // compare as 1 < 2, too few.
    const auto goals = std::count(level.begin(), level.end(), Goal);
    if (boxes < goals) return Of_kind(Verdict_kind::Too_few_boxes);
    return std::nullopt;
}

std::size_t Verdict_book::Hash::operator()(const Records& level) const {
    // FNV-1a over the codes: 42 small numbers, cheap and well spread.
    std::uint64_t hash = 14695981039346656037u;
    for (const std::int32_t code : level) {
        hash ^= static_cast<std::uint32_t>(code);
        hash *= 1099511628211u;
    }
    return static_cast<std::size_t>(hash);
}

std::optional<Verdict> Verdict_book::Find(const Records& level) const {
    if (auto quick = Verdict_without_search(level)) return quick;
    const auto found = verdicts_.find(level);
    if (found == verdicts_.end()) return std::nullopt;
    return found->second;
}

void Verdict_book::Record(const Records& level, const Verdict& verdict) {
    // A later verdict for the same contents replaces the earlier one.
    verdicts_[level] = verdict;
}

}  // namespace tuko::editor
