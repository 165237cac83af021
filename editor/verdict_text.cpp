#include "editor/verdict_text.h"

#include <QCoreApplication>
#include <cmath>

namespace tuko::editor {

namespace {

QString Tr(const char* text, int n = -1) {
    return QCoreApplication::translate("tuko::editor::Verdict_text", text, nullptr, n);
}

QString Gave_up_text(const Verdict& verdict) {
    const int seconds = static_cast<int>(std::lround(verdict.seconds));
    switch (verdict.stopped_by) {
        case Search_limit::Time:
            return Tr("gave up: time limit reached after %n s", seconds);
        case Search_limit::Memory:
            return Tr("gave up: memory limit reached after %n s", seconds);
        case Search_limit::Unknown:
            break;
    }
    return Tr("gave up after %n s", seconds);
}

}  // namespace

QString Verdict_text(const std::optional<Verdict>& verdict) {
    if (!verdict) return Tr("searching…");
    switch (verdict->kind) {
        case Verdict_kind::Searching:
            return Tr("searching…");
        case Verdict_kind::No_start:
            return Tr("no start square");
        case Verdict_kind::Too_few_boxes:
            return Tr("fewer boxes than goals");
        case Verdict_kind::Solvable:
            return Tr("solvable: %1, %2")
                .arg(Tr("%n pushes", verdict->pushes), Tr("%n moves", verdict->moves));
        case Verdict_kind::No_solution:
            return Tr("no solution: proven");
        case Verdict_kind::Gave_up:
            return Gave_up_text(*verdict);
    }
    return {};
}

}  // namespace tuko::editor
