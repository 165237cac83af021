#pragma once

// Generating a level: the dialog of the generator's settings, and the run
// itself on a thread of its own behind a progress dialog with Cancel.

#include <QWidget>
#include <optional>
#include <string>

#include "editor/backend.h"
#include "solver/generator.h"

namespace tuko::editor {

struct Generate_settings {
    solver::Generate_options options;
    double max_seconds = 30;  // for the whole run
    // Every room starts from the current level's floor and goals, to make
    // a longer level of it.
    bool from_current_level = false;
};

// What the dialog offers first: three boxes, levels of ten pushes or more,
// rooms deepened, every core at work, half a minute.
Generate_settings Default_generate_settings();

// The settings the user chose, starting from `last`; nothing when cancelled.
// The fields are named "boxes", "seed", "min pushes", "attempts",
// "deepen steps", "climb steps", "most boxes", "seconds" and "from current level".
std::optional<Generate_settings> Ask_generate_settings(QWidget* parent,
                                                       const Generate_settings& last);

struct Generate_run {
    std::optional<Generated_level> level;  // the best one, when one passed
    bool cancelled = false;
    int attempts = 0;  // rooms tried
    std::string error;
};

// Runs the generator while the window answers; the progress dialog (named
// "generating") shows the rooms tried and the best level's pushes so far.
Generate_run Run_generator(QWidget* parent, const Generate_settings& settings,
                           std::size_t max_memory_bytes);

}  // namespace tuko::editor
