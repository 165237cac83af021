/*
 * Turns the URLs of a drop into local paths, skipping the others; null data gives an empty list.
 */
#include "editor/file_drop.h"

#include <QUrl>

namespace tuko::editor {

QStringList Dropped_files(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

}  // namespace tuko::editor
