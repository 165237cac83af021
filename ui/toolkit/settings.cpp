#include "ui/toolkit/settings.h"

#include <QSettings>

namespace tuko::toolkit {

void Keep_settings_untouched() {
    // A folder below a device file: no file there can be opened or created,
    // not even by root. (On systems whose native settings are not files this
    // changes nothing.)
    const QString nowhere = QStringLiteral("/dev/null/tuko");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}

}  // namespace tuko::toolkit
