// The pictures built into the editor: its tile strips at every scale and its
// own icon at every size, and none of the game's (title, background, banner,
// about box, the game's window icon).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace {

TEST(Editor_pictures, TheTileStripsAndTheIconAreBuiltIn) {
    for (const char* name :
         {":/editor/tiles.png", ":/editor/tiles@2x.png", ":/editor/tiles@3x.png"})
        EXPECT_FALSE(QImage(name).isNull()) << name;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = QString(":/editor/icons/tuko-edit-%1.png").arg(size);
        EXPECT_EQ(QImage(name).size(), QSize(size, size)) << name.toStdString();
    }
}

// The game keeps its pictures at the top of the resources; the editor has none there.
TEST(Editor_pictures, NoneOfTheGamesOwnComeAlong) {
    EXPECT_EQ(QDir(":/").entryList(QDir::Files).join(' ').toStdString(), "");
    for (const char* name :
         {":/title.png", ":/background.png", ":/banner.gif", ":/tiles.png", ":/icon.png"})
        EXPECT_FALSE(QFile::exists(name)) << name;
}

}  // namespace
