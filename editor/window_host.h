#pragma once

// What the parts of the editor's window (its file actions, level list, board
// tools, play-test, verdict search) ask of the window that holds them: the
// document they work on, its verdicts, and the window's answer to what they
// did. The window is the one place that brings every part up to date.

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <functional>

#include "editor/document.h"
#include "editor/verdict.h"

namespace tuko::editor {

class Window_host {
  public:
    // The window: the parent of the parts' dialogs and actions.
    virtual QWidget* Window() = 0;
    virtual Document& Doc() = 0;
    virtual Verdict_book& Book() = 0;
    // No level is being played on the board.
    virtual bool Editing() const = 0;
    // After every change of the document: board, list, title, actions, verdict.
    virtual void Refresh() = 0;
    virtual void Stop_play() = 0;
    // A document of another file (or a new one) in place of the one shown.
    virtual void Take_document(Document document) = 0;
    // Another of the editor's windows that has the file at `path` open, if any.
    virtual QWidget* Window_of(const QString& path) = 0;
    // A passing word in the status bar.
    virtual void Notice(const QString& text) = 0;

    // One edit of the document: a play-test under way ends first.
    void Edit(const std::function<void()>& edit);
    // An action of the window, found by its object name; its handler runs
    // guarded, as no exception may cross Qt's event loop.
    QAction* Action(const char* name, const QString& text, const QKeySequence& keys,
                    std::function<void()> handler);

  protected:
    ~Window_host() = default;
};

}  // namespace tuko::editor
