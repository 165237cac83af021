/*
 * Builds one icon from a base picture and every file in a resource folder.
 */
#include "ui/window_icon.h"

#include <QDir>

namespace tuko {

QIcon Game_window_icon() {
    QIcon icon(":/icon.png");
    const QDir sizes(":/icons");
    for (const QString& file : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(file));
    return icon;
}

}  // namespace tuko
