#pragma once

// The temporary files of the editor's own saves that a save cut short (the
// editor killed, the power gone) left beside a map file: ".tuko-edit-Ab12Cd".

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tuko::editor {

// Those in `folder` that no save is writing any more: untouched for a minute.
QStringList Stale_temporaries(const QString& folder);

// Offers to remove those beside the file at `path`; removes them if the user agrees.
void Offer_to_remove_stale(QWidget* parent, const QString& path);

}  // namespace tuko::editor
