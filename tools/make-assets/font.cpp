/*
 * Registers one bold font file with Qt and builds fonts of that family, checking that a request
 * for it really resolves to it.
 */
#include "tools/make-assets/font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tuko::assets {

namespace {
const char* const font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const font_family = "DejaVu Sans";
}  // namespace

bool Load_font(QString& error) {
    if (QFontDatabase::addApplicationFont(font_file) < 0) {
        error = QString("cannot load %1 (Debian package fonts-dejavu-core)").arg(font_file);
        return false;
    }
    // Qt substitutes another font for a family it cannot find instead of failing, so the resolved
    // family and weight are compared with those requested.
    const QFontInfo info(Bold_font(20));
    if (info.family() != font_family || !info.bold()) {
        error = QString("%1 Bold resolves to %2").arg(font_family, info.family());
        return false;
    }
    return true;
}

QFont Bold_font(int pixel_size) {
    QFont font(font_family);
    font.setBold(true);
    font.setPixelSize(pixel_size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace tuko::assets
