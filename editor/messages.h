#pragma once

// The editor's messages about files and texts, in the user's language, and a
// box for a list of any length: the first ten items in its text, all of them
// in its scrolling details, so that no box grows taller than the screen.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <exception>
#include <string>

#include "editor/document.h"
#include "editor/text_collection.h"

namespace tuko::editor {

// Shows `intro` and the items (joined by `separator`), modal over `parent`.
void Show_list(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& intro,
               const QStringList& items, const QString& separator);
// The text of such a box: the first ten items and "and N more".
QString List_text(const QString& intro, const QStringList& items, const QString& separator);
constexpr int Items_shown = 10;

// Why a file could not be opened, or saved.
QString Open_error_text(const QString& path, const Document_error& error);
QString Save_error_text(const QString& path, const std::exception& error);

// Why a text collection was not opened: its first wrong level, with its line.
QString Collection_error_text(const QString& path, const Collection_error& error);

}  // namespace tuko::editor
