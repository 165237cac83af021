// The level editor offscreen with a file of 100,000 levels: the window up,
// and an edit, an undo, a paste of one level and a level switch each timed
// from the user's event to the end of the event loop's turn that shows it
// (the handler and the repaint). The memory of the process through 1,000
// edits is reported as counters (megabytes of resident memory, and the goal:
// three times the file's size plus 100 MB). Verdicts are searched by the
// real solver on its own thread meanwhile, as they are for a user.
//
// The map maker's tools are timed the same way on that file: several levels
// cut, deleted and dragged elsewhere, the finds (Find Next, the same board,
// all duplicates), a region filled, the solution and the level table copied;
// and the file opened and written as a text collection.
//
// tuko_editor_bench --benchmark_filter=Memory runs the memory count alone, in
// a process of its own: the resident figures are the whole process's.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "editor/board_view.h"
#include "editor/editor_window.h"
#include "editor/level_list_view.h"
#include "game/text_format.h"
#include "support/temp_dir.h"

namespace {

using namespace tuko;
using namespace tuko::editor;

constexpr int Level_count = 100000;

// The default set's levels repeated to 100,000 (16.8 MB).
const std::string& Large_file() {
    static tuko::support::Temp_dir dir;
    static const std::string path = [] {
        std::ifstream in(TUKO_DEFAULT_MAP, std::ios::binary);
        const std::string set{std::istreambuf_iterator<char>(in), {}};
        const std::size_t level_bytes = Level_records * Record_bytes,
                          levels = set.size() / level_bytes;
        std::string bytes;
        bytes.reserve(Level_count * level_bytes);
        for (int i = 0; i < Level_count; ++i)
            bytes.append(set, (i % levels) * level_bytes, level_bytes);
        const std::string file = dir / "large.mp";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }();
    return path;
}

// The same levels under another name: a file open in one window is only
// raised by another, so a window of its own needs a file of its own.
const std::string& Large_file_copy() {
    static tuko::support::Temp_dir dir;
    static const std::string path = [] {
        const std::string file = dir / "copy.mp";
        std::filesystem::copy_file(Large_file(), file);
        return file;
    }();
    return path;
}

std::unique_ptr<Editor_window> Open_window(const std::string& path = Large_file()) {
    auto window = std::make_unique<Editor_window>();
    window->Open_file(QString::fromStdString(path));
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// One window for the timed steps, kept across benchmarks.
Editor_window& Window() {
    static std::unique_ptr<Editor_window> window = Open_window();
    return *window;
}

Board_view& Board(Editor_window& window) {
    return *window.findChild<Board_view*>("board");
}

QPoint Centre(Editor_window& window, int square) {
    return Board(window).Square_rect(square).center();
}

// A click on the board: wall with the left button, floor with the right.
void Click(Editor_window& window, int square, Qt::MouseButton button) {
    QTest::mouseClick(&Board(window), button, {}, Centre(window, square));
}

void Turn() {
    QCoreApplication::processEvents();
}

std::size_t Status_kilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stoul(line.substr(std::string(field).size()));
    return 0;
}

void BM_Window_up_with_100000_levels(benchmark::State& state) {
    Large_file();
    for (auto _ : state) {
        auto window = Open_window();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window->setWindowModified(false);
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Window_up_with_100000_levels)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Edit(benchmark::State& state) {
    Editor_window& window = Window();
    int i = 0;
    for (auto _ : state) {
        Click(window, 20, i++ % 2 ? Qt::RightButton : Qt::LeftButton);
        Turn();
    }
}
BENCHMARK(BM_Edit)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state) {
    Editor_window& window = Window();
    QAction* undo = window.findChild<QAction*>("undo");
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Click(window, 21, i++ % 2 ? Qt::RightButton : Qt::LeftButton);
        Turn();
        state.ResumeTiming();
        undo->trigger();
        Turn();
    }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

void BM_Paste_one_level(benchmark::State& state) {
    Editor_window& window = Window();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(Level_text(window.Current_document().Level(0))));
    QAction* paste = window.findChild<QAction*>("paste");
    QAction* undo = window.findChild<QAction*>("undo");
    for (auto _ : state) {
        paste->trigger();
        Turn();
        state.PauseTiming();
        undo->trigger();  // the file stays at 100,000 levels
        Turn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Paste_one_level)->Unit(benchmark::kMillisecond);

void BM_Level_switch(benchmark::State& state) {
    Editor_window& window = Window();
    auto* list = window.findChild<QListView*>("levels");
    std::mt19937 random(1);
    for (auto _ : state) {
        list->setCurrentIndex(list->model()->index(int(random() % Level_count), 0));
        Turn();
    }
}
BENCHMARK(BM_Level_switch)->Unit(benchmark::kMillisecond);

QAction* Item(Editor_window& window, const char* name) {
    return window.findChild<QAction*>(name);
}

// Rows first..last chosen in the list, as Shift and a click choose them.
void Choose(Editor_window& window, int first, int last) {
    auto* list = window.findChild<QListView*>("levels");
    list->setCurrentIndex(list->model()->index(first, 0));
    list->selectionModel()->select(
        QItemSelection(list->model()->index(first, 0), list->model()->index(last, 0)),
        QItemSelectionModel::ClearAndSelect);
    Turn();
}

// 1,000 levels from the middle cut (to the clipboard as text) and put back by undo.
void BM_Cut_1000_levels(benchmark::State& state) {
    Editor_window& window = Window();
    for (auto _ : state) {
        state.PauseTiming();
        Choose(window, 50000, 50999);
        state.ResumeTiming();
        Item(window, "cut")->trigger();
        Turn();
        state.PauseTiming();
        Item(window, "undo")->trigger();
        Turn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Cut_1000_levels)->Unit(benchmark::kMillisecond);

// Every level but the first deleted at once, then its undo, each timed.
void BM_Delete_99999_levels_and_undo(benchmark::State& state) {
    Editor_window& window = Window();
    for (auto _ : state) {
        state.PauseTiming();
        Choose(window, 1, Level_count - 1);
        state.ResumeTiming();
        Item(window, "delete")->trigger();
        Turn();
        Item(window, "undo")->trigger();
        Turn();
    }
}
BENCHMARK(BM_Delete_99999_levels_and_undo)->Unit(benchmark::kMillisecond);

// 1,000 levels dropped from near the end to near the top: the rows between move too.
void BM_Drag_1000_levels_across_the_file(benchmark::State& state) {
    Editor_window& window = Window();
    auto* list = window.findChild<Level_list_view*>("levels");
    for (auto _ : state) {
        state.PauseTiming();
        Choose(window, 90000, 90999);
        state.ResumeTiming();
        emit list->Rows_dropped(10);
        Turn();
        state.PauseTiming();
        Item(window, "undo")->trigger();
        Turn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Drag_1000_levels_across_the_file)->Unit(benchmark::kMillisecond);

// Every level copied to the clipboard as a text collection.
void BM_Copy_all_100000_levels(benchmark::State& state) {
    Editor_window& window = Window();
    Choose(window, 0, Level_count - 1);
    for (auto _ : state) {
        Item(window, "copy")->trigger();
        Turn();
    }
    Choose(window, 0, 0);
}
BENCHMARK(BM_Copy_all_100000_levels)->Unit(benchmark::kMillisecond);

void BM_Same_board(benchmark::State& state) {
    Editor_window& window = Window();
    for (auto _ : state) {
        Item(window, "same board")->trigger();
        Turn();
    }
}
BENCHMARK(BM_Same_board)->Unit(benchmark::kMillisecond);

void BM_All_duplicates(benchmark::State& state) {
    Editor_window& window = Window();
    for (auto _ : state) {
        Item(window, "duplicates")->trigger();
        Turn();
    }
}
BENCHMARK(BM_All_duplicates)->Unit(benchmark::kMillisecond);

void BM_Find_next(benchmark::State& state) {
    Editor_window& window = Window();
    Item(window, "duplicates")->trigger();
    Turn();
    for (auto _ : state) {
        Item(window, "find next")->trigger();
        Turn();
    }
}
BENCHMARK(BM_Find_next)->Unit(benchmark::kMillisecond);

// A rectangle of the board filled with wall, and the fill undone.
void BM_Fill_region(benchmark::State& state) {
    Editor_window& window = Window();
    Item(window, "tool select")->trigger();
    Board_view& board = Board(window);
    QTest::mousePress(&board, Qt::LeftButton, {}, Centre(window, 8));
    QMouseEvent move(QEvent::MouseMove, Centre(window, 26), board.mapToGlobal(Centre(window, 26)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&board, &move);
    QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre(window, 26));
    Item(window, "tool 2")->trigger();
    for (auto _ : state) {
        Item(window, "fill region")->trigger();
        Turn();
        state.PauseTiming();
        Item(window, "undo")->trigger();
        Turn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Fill_region)->Unit(benchmark::kMillisecond);

void BM_Copy_level_table(benchmark::State& state) {
    Editor_window& window = Window();
    for (auto _ : state) {
        Item(window, "copy table")->trigger();
        Turn();
    }
}
BENCHMARK(BM_Copy_level_table)->Unit(benchmark::kMillisecond);

// The file as a text collection of 100,000 levels (what export writes), written
// and opened in the window.
const std::string& Large_text() {
    static tuko::support::Temp_dir dir;
    static const std::string path = [] {
        const std::string file = dir / "large.xsb";
        Document text = Document::Open(Large_file());
        text.Save_as(file);
        return file;
    }();
    return path;
}

void BM_Save_as_text_100000_levels(benchmark::State& state) {
    const Document document = Document::Open(Large_file());
    static tuko::support::Temp_dir dir;
    for (auto _ : state) {
        Document copy = document;
        copy.Save_as(dir / "saved.xsb");
    }
}
BENCHMARK(BM_Save_as_text_100000_levels)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Window_up_with_100000_text_levels(benchmark::State& state) {
    Large_text();
    for (auto _ : state) {
        auto window = std::make_unique<Editor_window>();
        window->Open_file(QString::fromStdString(Large_text()));
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window->setWindowModified(false);
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Window_up_with_100000_text_levels)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1,000 edits over the file: a level chosen, then a square drawn, by turns.
void BM_Memory_through_1000_edits(benchmark::State& state) {
    const std::size_t before = Status_kilobytes("VmRSS:");
    for (auto _ : state) {
        auto window = Open_window(Large_file_copy());
        if (window->Current_document().Level_count() != Level_count)
            state.SkipWithError("the window did not open the file");
        auto* list = window->findChild<QListView*>("levels");
        std::mt19937 random(2);
        for (int i = 0; i < 1000; ++i) {
            if (i % 10 == 0)
                list->setCurrentIndex(list->model()->index(int(random() % Level_count), 0));
            Click(*window, int(random() % Level_records),
                  random() % 2 ? Qt::LeftButton : Qt::RightButton);
            Turn();
        }
        const double file_mb = Level_count * Level_records * Record_bytes / 1e6;
        state.counters["rss_MB"] = Status_kilobytes("VmRSS:") / 1e3;
        state.counters["peak_rss_MB"] = Status_kilobytes("VmHWM:") / 1e3;
        state.counters["rss_before_MB"] = before / 1e3;
        state.counters["goal_MB"] = 3 * file_mb + 100;
        state.counters["undo_MB"] = window->Current_document().History().Bytes_held() / 1e6;
        window->setWindowModified(false);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Memory_through_1000_edits)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recent files go to a settings folder of the run's own.
    static tuko::support::Temp_dir settings;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings / "config"));
    QApplication application(argc, argv);
    QApplication::setOrganizationName("tuko-bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows would ask about unsaved changes: none is shown now.
    std::_Exit(0);
}
