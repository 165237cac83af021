/*
 * Asks for the generator's settings and runs the generator without freezing the window. The dialog
 * starts from the last settings and gives back a changed copy. The run puts the generator on a
 * worker thread while the calling thread sits in an event loop; progress comes back as calls
 * posted to the progress dialog, and Cancel goes the other way through an atomic flag. The worker
 * ends the loop when it is done, and the result is read only after the thread is joined.
 */
#include "editor/generate_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QProgressDialog>
#include <QSpinBox>
#include <atomic>
#include <thread>

namespace tuko::editor {

namespace {

// Supplies tr() to the free functions, under a context separate from that of the other dialogs.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Generate_dialog)
};

// Qt brings a value outside the range to its nearest end, so a seed of 0 is shown, and on OK
// returned, as 1.
QSpinBox* Number(const char* name, int low, int high, int value, const QString& tip) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    box->setToolTip(tip);
    return box;
}

QDoubleSpinBox* Seconds(double value) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName("seconds");
    box->setRange(1, 3600);
    // Whole seconds only, though the setting is a double.
    box->setDecimals(0);
    box->setValue(value);
    box->setSuffix(Words::tr(" s"));
    box->setToolTip(Words::tr("After this the best level found so far is taken"));
    return box;
}

}  // namespace

Generate_settings Default_generate_settings() {
    // Options not set here keep the defaults of Generate_options.
    Generate_settings settings;
    settings.options.boxes = 3;
    settings.options.min_pushes = 10;
    settings.options.attempts = 40;
    settings.options.climb_steps = 200;
    settings.options.threads = 0;
    settings.max_seconds = 30;
    return settings;
}

std::optional<Generate_settings> Ask_generate_settings(QWidget* parent,
                                                       const Generate_settings& last) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Words::tr("Generate Level"));
    const solver::Generate_options& o = last.options;
    auto* boxes = Number("boxes", 1, 8, o.boxes, Words::tr("Boxes in the new level"));
    auto* seed = Number("seed", 1, 999999, int(o.seed), Words::tr("Another seed, another level"));
    auto* pushes = Number("min pushes", 1, 500, o.min_pushes,
                          Words::tr("Levels solved in fewer pushes are dropped"));
    auto* attempts = Number("attempts", 1, 1000, o.attempts,
                            Words::tr("Rooms tried; the best level of all is kept"));
    auto* climb = Number("climb steps", 0, 1000000, o.climb_steps,
                         Words::tr("Changes tried on each room to make its level longer"));
    auto* most_boxes = Number("most boxes", 0, 8, o.max_boxes,
                              Words::tr("The climb may add boxes up to this many"));
    // A spin box shows this text in place of its lowest value, here 0, and still returns 0.
    most_boxes->setSpecialValueText(Words::tr("as many as Boxes"));
    auto* deepen = Number("deepen steps", 0, 100000, o.improve_steps,
                          Words::tr("Quick changes tried on each new room before the climb, kept "
                                    "when they do not make its level shorter"));
    auto* seconds = Seconds(last.max_seconds);
    auto* from_current = new QCheckBox(Words::tr("Start from the current &level"));
    from_current->setObjectName("from current level");
    from_current->setChecked(last.from_current_level);
    from_current->setToolTip(Words::tr("Every room starts from its floor and goals"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(Words::tr("&Boxes:"), boxes);
    form->addRow(Words::tr("&Seed:"), seed);
    form->addRow(Words::tr("&Minimum pushes:"), pushes);
    form->addRow(Words::tr("&Rooms to try:"), attempts);
    form->addRow(Words::tr("&Deepening steps per room:"), deepen);
    form->addRow(Words::tr("&Climb steps per room:"), climb);
    form->addRow(Words::tr("Mo&st boxes:"), most_boxes);
    form->addRow(Words::tr("&Time limit:"), seconds);
    form->addRow(from_current);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Starts from `last` and not from fresh settings, so that options without a field, such as the
    // number of threads, survive the dialog.
    Generate_settings chosen = last;
    chosen.options.boxes = boxes->value();
    chosen.options.seed = static_cast<std::uint32_t>(seed->value());
    chosen.options.min_pushes = pushes->value();
    chosen.options.attempts = attempts->value();
    chosen.options.improve_steps = deepen->value();
    chosen.options.climb_steps = climb->value();
    chosen.options.max_boxes = most_boxes->value();
    chosen.max_seconds = seconds->value();
    chosen.from_current_level = from_current->isChecked();
    return chosen;
}

Generate_run Run_generator(QWidget* parent, const Generate_settings& settings,
                           std::size_t max_memory_bytes) {
    // The generator runs on a thread of its own; the window waits in a nested
    // loop, answering, and Cancel stops the generator through its limits.
    std::atomic<bool> cancel{false};
    Generate_run run;
    QProgressDialog progress(Words::tr("Generating a level…"), Words::tr("Cancel"), 0,
                             settings.options.attempts, parent);
    progress.setObjectName("generating");
    progress.setWindowTitle(Words::tr("Generate Level"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setValue(0);
    QEventLoop wait;
    // Cancel only raises the flag; the wait goes on until the generator has returned, so the
    // worker is not left running behind a closed dialog.
    QObject::connect(&progress, &QProgressDialog::canceled, &wait, [&cancel] { cancel = true; });
    // A copy, because the settings are const and the progress callback has to be added.
    solver::Generate_options options = settings.options;
    // Called off the window's thread, where widgets must not be touched. With the dialog as its
    // context, the inner function is queued to the dialog's thread; it takes `so_far` by value
    // because the reference may be gone when it runs.
    options.progress = [&progress](const solver::Generate_progress& so_far) {
        QMetaObject::invokeMethod(&progress, [&progress, so_far] {
            // Capped so that a count above the maximum cannot leave the bar's range.
            progress.setValue(std::min(so_far.attempts, progress.maximum()));
            const QString best = so_far.best_pushes > 0 ? Words::tr("Best level so far: %n pushes.",
                                                                    nullptr, so_far.best_pushes)
                                                        : Words::tr("No level yet.");
            progress.setLabelText(Words::tr("Rooms tried: %1 of %2. %3")
                                      .arg(so_far.attempts)
                                      .arg(progress.maximum())
                                      .arg(best));
        });
    };
    // The worker writes `level` and `error` of `run`, and this thread leaves them alone until the
    // join.
    std::thread worker([&] {
        try {
            run.level = Generate_level(
                options, solver::Limits{settings.max_seconds, max_memory_bytes, &cancel});
        } catch (const std::exception& e) {
            run.error = e.what();
        }
        // Queued on purpose: a generator that finishes before wait.exec() starts leaves the quit
        // in the event queue, where the loop finds it. A direct quit at that moment would be lost
        // and the wait would not end.
        QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
    });
    wait.exec();
    // The worker refers to locals of this function, so it must have ended before they go; the join
    // also makes its writes to `run` visible here.
    worker.join();
    QCoreApplication::sendPostedEvents(&progress);  // the last progress, before it goes
    run.attempts = progress.value();
    progress.reset();
    // Tells only that Cancel was pressed, whatever `level` and `error` hold.
    run.cancelled = cancel;
    return run;
}

}  // namespace tuko::editor
