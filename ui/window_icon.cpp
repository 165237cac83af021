#include "ui/window_icon.h"

namespace tuko {

QIcon Game_window_icon() {
    QIcon icon(":/icon.png");
    for (int size : {16, 22, 24, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/tuko-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace tuko
