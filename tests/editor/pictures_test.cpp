// The pictures built into the editor: its tile strips at every scale and its
// icon, and none of the game's own (title, background, banner, about box).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace {

TEST(Editor_pictures, TheTileStripsAndTheIconAreBuiltIn) {
    for (const char* name : {":/editor/tiles.png", ":/editor/tiles@2x.png", ":/editor/tiles@3x.png",
                             ":/editor/icon.png"})
        EXPECT_FALSE(QImage(name).isNull()) << name;
}

// The game keeps its pictures at the top of the resources; the editor has none there.
TEST(Editor_pictures, NoneOfTheGamesOwnComeAlong) {
    EXPECT_EQ(QDir(":/").entryList(QDir::Files).join(' ').toStdString(), "");
    for (const char* name : {":/title.png", ":/background.png", ":/banner.gif", ":/tiles.png"})
        EXPECT_FALSE(QFile::exists(name)) << name;
}

}  // namespace
