// The main window offscreen: its own start-up work, and one move from the key
// event to the repaint, with the paint events each kind of widget gets.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <filesystem>
#include <map>
#include <memory>

#include "support/map_bytes.h"
#include "support/temp_dir.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

namespace {

using namespace tuko;

// Counts paint events per kind of widget.
class Paint_counter : public QObject {
  public:
    Main_window* main_window = nullptr;
    std::map<std::string, int> paints;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && main_window) paints[Kind_of(object)]++;
        return false;
    }

  private:
    std::string Kind_of(QObject* object) const {
        if (dynamic_cast<Cell*>(object)) return "cells";
        if (object->objectName() == "background") return "background";
        if (object->objectName() == "title_picture") return "title";
        if (object == main_window) return "window";
        return "other";
    }
};

// A folder with the default level set as mups.mp, made the current folder.
class Default_folder {
  public:
    Default_folder() : old_(std::filesystem::current_path()) {
        std::filesystem::copy_file(TUKO_DEFAULT_MAP, dir_ / "mups.mp");
        std::filesystem::current_path(dir_ / "");
    }
    ~Default_folder() { std::filesystem::current_path(old_); }

  private:
    tuko::support::Temp_dir dir_;
    std::filesystem::path old_;
};

// Pictures, the 42 cells and the first load: everything the constructor does.
void BM_Main_window_start_up_work(benchmark::State& state) {
    Default_folder folder;
    for (auto _ : state) {
        auto main_window = std::make_unique<Main_window>();
        benchmark::DoNotOptimize(main_window.get());
        state.PauseTiming();
        main_window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Main_window_start_up_work)->Unit(benchmark::kMillisecond);

// Parts of the start-up, to tell where its time goes.
void BM_Open_dialog_creation(benchmark::State& state) {
    for (auto _ : state) {
        QFileDialog dialog;  // as the main window makes it, the first time Load map is chosen
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter("Карты Тюковика (*.mp)");
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_Open_dialog_creation)->Unit(benchmark::kMillisecond);

void BM_About_box_creation(benchmark::State& state) {
    for (auto _ : state) {
        About_box about;
        benchmark::DoNotOptimize(&about);
    }
}
BENCHMARK(BM_About_box_creation)->Unit(benchmark::kMillisecond);

void BM_Picture_decoding(benchmark::State& state) {
    for (auto _ : state)
        for (const char* name : {":/tiles.png", ":/background.png", ":/title.png", ":/icon.png"}) {
            QImage image(name);
            benchmark::DoNotOptimize(image.constBits());
        }
}
BENCHMARK(BM_Picture_decoding)->Unit(benchmark::kMillisecond);

// The window shown and playing, past its opening animation.
std::unique_ptr<Main_window> Playing_window(const std::vector<std::string>& rows) {
    tuko::support::Write_map("mups.mp", tuko::support::Level_of(rows));
    auto main_window = std::make_unique<Main_window>();
    main_window->show();
    while (main_window->findChild<Window_shape*>("window_shape")->Running())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    main_window->Restart_chosen();
    main_window->Title_clicked();
    QApplication::processEvents();
    return main_window;
}

void Press(Main_window& main_window, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&main_window, &event);
    QApplication::processEvents();  // the repaint the move asked for
}

void Report_paints(benchmark::State& state, const Paint_counter& counter, std::int64_t moves) {
    for (const auto& [kind, n] : counter.paints)
        state.counters["paints_" + kind] = benchmark::Counter(double(n) / double(moves));
}

// Steps left and right: two cells change each time.
void BM_Step(benchmark::State& state) {
    Default_folder folder;
    auto main_window =
        Playing_window({"       ", "       ", "  @    ", "       ", "       ", "       "});
    Paint_counter counter;
    qApp->installEventFilter(&counter);
    counter.main_window = main_window.get();
    bool left = true;
    for (auto _ : state) {
        Press(*main_window, left ? Qt::Key_Left : Qt::Key_Right);
        left = !left;
    }
    qApp->removeEventFilter(&counter);
    Report_paints(state, counter, state.iterations());
}
BENCHMARK(BM_Step)->Unit(benchmark::kMicrosecond);

// Pushes a box along a row: three cells change. The level is reloaded,
// untimed, when the box reaches the wall.
void BM_Push(benchmark::State& state) {
    Default_folder folder;
    auto main_window =
        Playing_window({"@$     ", "       ", "       ", "       ", "       ", "      ."});
    Paint_counter counter;
    counter.main_window = main_window.get();
    int pushes = 0;
    std::int64_t timed = 0;
    for (auto _ : state) {
        if (pushes == 5) {
            state.PauseTiming();
            main_window->Restart_chosen();
            QApplication::processEvents();
            pushes = 0;
            state.ResumeTiming();
        }
        qApp->installEventFilter(&counter);
        Press(*main_window, Qt::Key_Right);
        qApp->removeEventFilter(&counter);
        ++pushes;
        ++timed;
    }
    Report_paints(state, counter, timed);
}
BENCHMARK(BM_Push)->Unit(benchmark::kMicrosecond);

}  // namespace

// The offscreen platform cannot shape windows and says so at every step of
// the window's opening animation; nothing else is dropped.
QtMessageHandler default_handler = nullptr;

void Quiet_about_masks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains("does not support setting window masks"))
        default_handler(type, context, text);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_handler = qInstallMessageHandler(Quiet_about_masks);
    QApplication application(argc, argv);
    tuko::About_box about_box;  // the about box exists for the whole run, as in the game
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
