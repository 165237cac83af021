/*
 * Turns a verdict, or the lack of one, into a short translated phrase. Verdict_text chooses by
 * kind and leaves searches that gave up to Gave_up_text, which chooses by the limit reached.
 * Counts go in through tr's number argument, so a translation can pick the right plural form.
 */
#include "editor/verdict_text.h"

#include <QCoreApplication>
#include <cmath>

namespace tuko::editor {

namespace {

// Their context in the translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Verdict_text)
};

QString Gave_up_text(const Verdict& verdict) {
    // The plural count must be an int, so 9.6 seconds read as 10 and 0.4 as 0.
    const int seconds = static_cast<int>(std::lround(verdict.seconds));
    switch (verdict.stopped_by) {
        case Search_limit::Time:
            return Words::tr("gave up: time limit reached after %n s", nullptr, seconds);
        case Search_limit::Memory:
            return Words::tr("gave up: memory limit reached after %n s", nullptr, seconds);
        case Search_limit::Unknown:
            break;
    }
    return Words::tr("gave up after %n s", nullptr, seconds);
}

}  // namespace

QString Verdict_text(const std::optional<Verdict>& verdict) {
    if (!verdict) return Words::tr("searching…");
    switch (verdict->kind) {
        case Verdict_kind::Searching:
            return Words::tr("searching…");
        case Verdict_kind::No_start:
            return Words::tr("no start square");
        case Verdict_kind::Too_few_boxes:
            return Words::tr("fewer boxes than goals");
        case Verdict_kind::Solvable:
            // One tr call takes a single count, so pushes and moves are each worded first and then
            // placed into %1 and %2.
            return Words::tr("solvable: %1, %2")
                .arg(Words::tr("%n pushes", nullptr, verdict->pushes),
                     Words::tr("%n moves", nullptr, verdict->moves));
        case Verdict_kind::No_solution:
            return Words::tr("no solution: proven");
        case Verdict_kind::Gave_up:
            return Gave_up_text(*verdict);
    }
    // Reached only by a value that is none of the enumerators, as each of those returns above.
    return {};
}

}  // namespace tuko::editor
