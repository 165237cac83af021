#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <system_error>
#include <thread>

#include "solver/generator.h"
#include "solver/level_text.h"
#include "tools/tuko-map/interrupt.h"
#include "tools/tuko-map/text_input.h"
#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

namespace {

// While the search runs, a line on stderr that says it is alive, how long it
// has run, how many rooms it has tried and the pushes of the level it would
// print now, with its score apart (the level kept is the best-scoring one,
// so its pushes may fall as the score rises), for a user at a terminal;
// nothing when stderr is a file or pipe.
class Progress_line {
  public:
    explicit Progress_line(long max_seconds) : max_seconds_(max_seconds) {
        if (isatty(STDERR_FILENO)) thread_ = std::thread([this] { Run(); });
    }
    ~Progress_line() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Progress_line(const Progress_line&) = delete;
    Progress_line& operator=(const Progress_line&) = delete;

    // From the generating thread; the line's own thread shows it.
    void Update(const solver::Generate_progress& progress) {
        attempts_.store(progress.attempts, std::memory_order_relaxed);
        best_pushes_.store(progress.best_pushes, std::memory_order_relaxed);
        best_score_.store(progress.best_score, std::memory_order_relaxed);
    }

  private:
    void Run() {
        const auto start = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> lock(mutex_);
        bool shown = false;
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count();
            std::cerr << "\rtuko-map: generating, " << seconds << " s";
            if (max_seconds_ > 0) std::cerr << " of at most " << max_seconds_ << " s";
            const int attempts = attempts_.load(std::memory_order_relaxed);
            const int best = best_pushes_.load(std::memory_order_relaxed);
            std::cerr << ", " << attempts << (attempts == 1 ? " attempt" : " attempts");
            if (best > 0)
                std::cerr << ", best level " << best << (best == 1 ? " push" : " pushes")
                          << " (score " << best_score_.load(std::memory_order_relaxed) << ")";
            std::cerr << "\033[K" << std::flush;
            shown = true;
        }
        if (shown) std::cerr << "\r\033[K" << std::flush;  // the line is gone when the level comes
    }

    long max_seconds_;
    std::atomic<int> attempts_{0};
    std::atomic<int> best_pushes_{0};
    std::atomic<int> best_score_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// The rows of the first level of a text file (- standard input): the floor
// and goals that every room starts from.
solver::Level Level_to_start_from(const std::string& path) {
    const Text_import text = Import_text(Read_text_input(path));
    if (text.levels.empty())
        throw Tool_error(Input_name(path) + ": no level to start from" +
                         (text.errors.empty() ? "" : " (" + text.errors.front().message + ")"));
    const auto level = solver::Level_of_records(text.levels.front());
    if (!level) throw Tool_error(Input_name(path) + ": its first level has no start square");
    return *level;
}

constexpr const char* Generate_usage =
    "usage: tuko-map generate [--seed N] [--boxes N] [--attempts N] [--deepen N] "
    "[--climb N] [--aim clear|any] [--max-boxes N] [--rounds N] [--max-floor N] "
    "[--max-positions N] [--from FILE] "
    "[--threads N] [--min-pushes N] [--max-seconds N]";

// One option and its value into the options; false when the option is none of generate's.
bool Set_option(const std::string& option, const std::string& value,
                solver::Generate_options& options, long& max_seconds) {
    const auto number = [&](std::int64_t min, std::int64_t max) {
        return static_cast<int>(Parse_number(value, option, min, max));
    };
    if (option == "--seed")
        options.seed = static_cast<std::uint32_t>(Parse_number(value, option, 0, 2147483647));
    else if (option == "--boxes")
        options.boxes = number(1, 10);
    else if (option == "--attempts")
        options.attempts = number(1, 100000);
    else if (option == "--deepen")
        options.improve_steps = number(0, 100000);
    else if (option == "--climb")
        options.climb_steps = number(0, 10000000);
    else if (option == "--max-boxes")
        options.max_boxes = number(1, 16);
    else if (option == "--rounds")
        options.rounds = number(1, 100000);
    else if (option == "--max-floor")
        options.room.max_floor = number(12, 42);
    else if (option == "--max-positions")
        options.max_pull_positions = static_cast<std::size_t>(number(1000, 100000000));
    else if (option == "--aim" && (value == "clear" || value == "any"))
        options.climb_to_any_start = value == "any";
    else if (option == "--aim")
        throw Tool_error("--aim '" + Quoted(value) + "' is neither clear nor any");
    else if (option == "--from")
        options.from = Level_to_start_from(value);
    else if (option == "--threads")
        options.threads = number(0, 1024);
    else if (option == "--min-pushes")
        options.min_pushes = number(1, 10000);
    else if (option == "--max-seconds")
        max_seconds = static_cast<long>(Parse_number(value, option, 1, 31536000));
    else
        return false;
    return true;
}

// Rooms on every core unless told otherwise: the rooms are seeded one by one,
// so any number of threads above 1 gives the same level.
solver::Generate_options Generate_options_of(const Args& args, long& max_seconds) {
    solver::Generate_options options;
    options.threads = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 == args.size()) throw Tool_error(Generate_usage);
        if (!Set_option(option, args[++i], options, max_seconds))
            throw Tool_error("unknown option '" + Quoted(option) + "'");
    }
    if (options.max_boxes != 0 && options.max_boxes < options.boxes)
        throw Tool_error("--max-boxes " + std::to_string(options.max_boxes) +
                         " is fewer than --boxes " + std::to_string(options.boxes));
    return options;
}

}  // namespace

// What stopped the search short, for the note before the level.
std::string Stopped_note(solver::Stopped_by stopped_by, const char* signal_name, long max_seconds) {
    if (signal_name != nullptr) return std::string(signal_name) + " stopped the search";
    if (stopped_by == solver::Stopped_by::Memory) return "the memory ran out";
    return "the time limit of " + std::to_string(max_seconds) + " s stopped the search";
}

// A new level of our own, printed as text with its optimal solution. The same
// options give the same level, unless a time limit, SIGINT (Ctrl+C) or
// SIGTERM stops the search: the best level found by then is printed with a
// note, and the exit code is 3.
int Generate(const Args& args) {
    long max_seconds = 0;
    solver::Generate_options options = Generate_options_of(args, max_seconds);
    solver::Limits limits;
    limits.max_seconds = static_cast<double>(max_seconds);
    solver::Stopped_by stopped_by = solver::Stopped_by::Nothing;
    std::optional<solver::Generated> level;
    const char* signal_name = nullptr;
    try {
        const Interrupt_flag interrupt;
        limits.cancel = interrupt.Flag();
        Progress_line progress(max_seconds);
        options.progress = [&progress](const solver::Generate_progress& p) { progress.Update(p); };
        level = solver::Generate(options, limits, stopped_by);
        signal_name = interrupt.Signal_name();
    } catch (const std::system_error& e) {
        std::cerr << "tuko-map: cannot start the search's threads: " << e.what() << "\n";
        return 3;
    }
    const bool stopped = stopped_by != solver::Stopped_by::Nothing;
    if (stopped)
        std::cerr << "tuko-map: note: " << Stopped_note(stopped_by, signal_name, max_seconds)
                  << "; "
                  << (level ? "this is the best level found by then (run to the end, the "
                              "same options may give another)"
                            : "no level was found by then")
                  << "\n";
    if (!level) {
        std::cout << "no level\n";
        return stopped ? 3 : 1;
    }
    const int boxes = solver::Box_count(level->level);
    std::cout << "; seed " << options.seed << ", " << boxes << (boxes == 1 ? " box, " : " boxes, ")
              << level->solution.pushes << " pushes, " << level->solution.moves << " moves\n";
    for (const std::string& row : solver::Level_rows(level->level)) std::cout << row << "\n";
    std::cout << "; solution: " << level->solution.lurd << "\n";
    return stopped ? 3 : 0;
}

}  // namespace tuko::map_tool
