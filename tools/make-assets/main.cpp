// make-assets OUTDIR: draws every picture of the game into OUTDIR.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>
#include <cstdlib>

#include "tools/make-assets/app_icons.h"
#include "tools/make-assets/banner.h"
#include "tools/make-assets/font.h"
#include "tools/make-assets/gif_writer.h"
#include "tools/make-assets/icons.h"
#include "tools/make-assets/tiles.h"
#include "tools/make-assets/title.h"

namespace {

// The format is given explicitly, not taken from the name's suffix. On failure the message joins
// the full path with Qt's reason.
bool Save(const QImage& image, const QDir& dir, const QString& name, QString& error) {
    QImageWriter writer(dir.filePath(name), "png");
    if (writer.write(image)) return true;
    error = QString("%1: %2").arg(writer.fileName(), writer.errorString());
    return false;
}

// The programs' icons at every size a desktop asks for, as tuko-SIZE.png and tuko-edit-SIZE.png.
bool Save_icons(const QDir& dir, QString& error) {
    // Size 16 gives tuko-16.png and then tuko-edit-16.png; the first failure ends the loop.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString suffix = QString("-%1.png").arg(size);
        if (!Save(tuko::assets::Game_icon(size), dir, "tuko" + suffix, error) ||
            !Save(tuko::assets::Editor_icon(size), dir, "tuko-edit" + suffix, error))
            return false;
    }
    return true;
}

// Runs all steps as one chain of &&, so the first failure skips the later ones and its message is
// the one left in error. Pictures saved before it stay in the directory.
bool Make_all(const QDir& dir, QString& error) {
    using namespace tuko::assets;
    // The font comes first because About_icon and Title draw text with Bold_font.
    return Load_font(error) && Save(Tiles(), dir, "tiles.png", error) &&
           Save(Tiles(2), dir, "tiles@2x.png", error) &&
           Save(Tiles(3), dir, "tiles@3x.png", error) &&
           Save(Background(), dir, "background.png", error) &&
           Save(Background(2), dir, "background@2x.png", error) &&
           Save(Background(3), dir, "background@3x.png", error) &&
           Save(Title(), dir, "title.png", error) && Save(Title(2), dir, "title@2x.png", error) &&
           Save(Title(3), dir, "title@3x.png", error) &&
           Save(Window_icon(), dir, "icon.png", error) &&
           Save(About_icon(), dir, "about-icon.png", error) &&
           Write_gif(dir.filePath("banner.gif"), Banner(), error) &&
           Write_gif(dir.filePath("banner@2x.gif"), Banner(2), error) && Save_icons(dir, error);
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; this lets the tool run in a build without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // QGuiApplication removes the options it recognises from argc and argv, so only what is left
    // is counted here.
    if (argc != 2) {
        err << "usage: make-assets OUTDIR\n";
        return EXIT_FAILURE;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates missing parents as well, and succeeds if the directory already exists.
    if (!dir.mkpath(".")) {
        err << "make-assets: cannot create " << dir.path() << "\n";
        return EXIT_FAILURE;
    }
    QString error;
    if (!Make_all(dir, error)) {
        err << "make-assets: " << error << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
