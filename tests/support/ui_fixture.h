#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/fixture.h"

namespace tuko::testing {

// Two levels, each completed by one push to the right.
inline std::vector<std::int32_t> Two_levels() {
    const auto level = Level_of({"@$.    ", "       ", "       ", "       ", "       ", "      #"});
    return Concat({level, level});
}

// A fresh current folder, with a mups.mp of two levels unless told otherwise.
class Game_folder {
  public:
    explicit Game_folder(bool with_default_map = true) : old_(std::filesystem::current_path()) {
        if (with_default_map) Write_map(dir_ / "mups.mp", Two_levels());
        std::filesystem::current_path(dir_ / "");
    }
    ~Game_folder() { std::filesystem::current_path(old_); }
    std::string operator/(const std::string& name) const { return dir_ / name; }

  private:
    Temp_dir dir_;
    std::filesystem::path old_;
};

// Runs `answer` on the next modal window of type W once it is up (a message
// box, a dialog). Gives up after ten seconds.
template <typename W>
void Answer_next_modal(std::function<void(W*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto tries = std::make_shared<int>(2000);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, tries] {
        W* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (modal || --*tries == 0) {
            poll->stop();
            poll->deleteLater();
        }
        if (modal) answer(modal);
    });
    poll->start();
}

// Types `name` into a file dialog's name field, as a user would, once the
// dialog has the listing of its folder: the listing comes from a thread of
// its own, and when it arrives the dialog puts the name it was opened with
// back into the field, even after the dialog was accepted (on a loaded
// machine the Save As of a test then saved under the old name).
inline void Type_file_name(QFileDialog* dialog, const QString& name) {
    if (auto* model = dialog->findChild<QFileSystemModel*>()) {
        const QModelIndex folder = model->index(dialog->directory().absolutePath());
        if (!QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }, 10000))
            qWarning("the file dialog listed nothing in its folder");
        QTest::qWait(100);  // the listing's end is told after its rows
    }
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
}

// What a message box said, and closes it with OK.
struct Seen_box {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool seen = false;
};

inline void Answer_message_box(Seen_box& seen) {
    Answer_next_modal<QMessageBox>([&seen](QMessageBox* box) {
        seen = {box->windowTitle(), box->text(), box->icon(),
                static_cast<int>(box->buttons().size()), true};
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace tuko::testing
