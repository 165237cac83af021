/*
 * Builds a modal dialog from the last filter, waits for it, and reads the fields back into a new
 * filter. Small helpers make the number fields, the paired ranges and the list of verdicts. The
 * push range sits in a checkable group, and whether it is on is worked out from the last filter's
 * limits, since the filter has no flag for it.
 */
#include "editor/find_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace tuko::editor {

namespace {

// Gives the free functions here a tr() with a translation context of their own.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Find_dialog)
};

constexpr int Most_pushes = 99999;

QSpinBox* Number(const char* name, int low, int high, int value) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(low, high);
    // A limit kept from the last filter may lie outside the field's range; 200000 pushes would
    // show as 99999.
    box->setValue(std::clamp(value, low, high));
    return box;
}

QWidget* Range(QSpinBox* from, QSpinBox* to) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(from);
    layout->addWidget(to);
    return row;
}

QComboBox* Verdicts(Verdict_filter chosen) {
    auto* box = new QComboBox;
    box->setObjectName("verdict");
    const std::pair<Verdict_filter, QString> items[] = {
        {Verdict_filter::Any, Words::tr("any")},
        {Verdict_filter::Solvable, Words::tr("solvable")},
        {Verdict_filter::No_solution, Words::tr("unsolvable")},
        {Verdict_filter::Gave_up, Words::tr("the search gave up")},
        {Verdict_filter::Not_known, Words::tr("not yet known")},
    };
    // Each item carries its filter as data, so the order and wording of the items can change
    // without touching the code that reads the choice.
    for (const auto& [filter, text] : items) box->addItem(text, static_cast<int>(filter));
    box->setCurrentIndex(box->findData(static_cast<int>(chosen)));
    return box;
}

}  // namespace

std::optional<Level_filter> Ask_level_filter(QWidget* parent, const Level_filter& last) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Words::tr("Find Levels"));
    auto* title = new QLineEdit(QString::fromStdString(last.title));
    title->setObjectName("title");
    QComboBox* verdict = Verdicts(last.verdict);
    auto* min_boxes = Number("min boxes", 0, Level_records, last.min_boxes);
    auto* max_boxes = Number("max boxes", 0, Level_records, last.max_boxes);
    // An upper limit of INT_MAX means no limit. The range counts as on when either end differs
    // from "0 to no limit", so 0 to 50 turns it on.
    const bool by_pushes = last.min_pushes > 0 || last.max_pushes != INT_MAX;
    auto* pushes = new QGroupBox(Words::tr("Solved in &pushes from – to"));
    pushes->setObjectName("pushes");
    pushes->setCheckable(true);
    pushes->setChecked(by_pushes);
    auto* min_pushes = Number("min pushes", 0, Most_pushes, last.min_pushes);
    // With the range off there may be no upper limit to show, so the field offers 100.
    auto* max_pushes = Number("max pushes", 0, Most_pushes, by_pushes ? last.max_pushes : 100);
    (new QHBoxLayout(pushes))->addWidget(Range(min_pushes, max_pushes));

    auto* form = new QFormLayout(&dialog);
    form->addRow(Words::tr("&Title contains:"), title);
    form->addRow(Words::tr("&Verdict:"), verdict);
    form->addRow(Words::tr("&Boxes from – to:"), Range(min_boxes, max_boxes));
    form->addRow(pushes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    Level_filter chosen;
    chosen.title = title->text().toStdString();
    chosen.verdict = static_cast<Verdict_filter>(verdict->currentData().toInt());
    chosen.min_boxes = min_boxes->value();
    chosen.max_boxes = max_boxes->value();
    // With the group unchecked the push limits keep the defaults of Level_filter, and the numbers
    // in the greyed fields are ignored.
    if (pushes->isChecked()) {
        chosen.min_pushes = min_pushes->value();
        chosen.max_pushes = max_pushes->value();
    }
    return chosen;
}

}  // namespace tuko::editor
