#include "backend.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "generator.h"
#include "map_file.h"
#include "safe_file.h"
#include "solver.h"

namespace tuko::editor {

namespace {

// A file descriptor closed on every path.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

}  // namespace

void Load_records(Game& game, const Records& level) {
    // The loader reads files only; an anonymous file in memory gives it one.
    Descriptor file(memfd_create("tuko-edit-level", MFD_CLOEXEC));
    if (file.Get() < 0) throw std::runtime_error(std::string("memfd: ") + std::strerror(errno));
    const std::string bytes = Encode_levels({level});
    if (write(file.Get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error(std::string("memfd: ") + std::strerror(errno));
    game.Map_file = "/proc/self/fd/" + std::to_string(file.Get());
    Load_level(game, 1);
}

Search_result Search(const Records& level, const Search_limits& limits) {
    Search_result result;
    const auto board = solver::Level_of_records(level);
    if (!board) throw std::invalid_argument("the level has no start square");
    const solver::Solution solution = solver::Solve(
        *board, solver::Limits{limits.max_seconds, limits.max_memory_bytes, limits.cancel});
    switch (solution.verdict) {
        case solver::Verdict::Solved:
            result.end = Search_end::Solved;
            break;
        case solver::Verdict::No_solution:
            result.end = Search_end::No_solution;
            break;
        case solver::Verdict::Gave_up:
            result.end = Search_end::Gave_up;
            break;
        case solver::Verdict::Cancelled:
            result.end = Search_end::Cancelled;
            break;
    }
    result.seconds = solution.seconds;
    result.lurd = solution.lurd;
    result.pushes = solution.pushes;
    result.moves = solution.moves;
    return result;
}

std::optional<Generated_level> Generate_level(int boxes, std::uint32_t seed,
                                              const Search_limits& limits) {
    solver::Generate_options options;
    options.boxes = boxes;
    options.seed = seed;
    options.attempts = 12;
    bool stopped = false;
    const auto made = solver::Generate(
        options, solver::Limits{limits.max_seconds, limits.max_memory_bytes, limits.cancel},
        stopped);
    if (!made || !made->solution.solved) return std::nullopt;
    Generated_level out;
    for (int y = 1; y <= Interior_rows; ++y)
        for (int x = 1; x <= Interior_columns; ++x)
            out.level[(y - 1) * Interior_columns + (x - 1)] = made->level.cells[x][y];
    // A map file marks the start on floor; a start on a goal has no code.
    auto& start =
        out.level[(made->level.player_y - 1) * Interior_columns + made->level.player_x - 1];
    if (start != Floor) return std::nullopt;
    start = Start;
    out.solution.end = Search_end::Solved;
    out.solution.lurd = made->solution.lurd;
    out.solution.pushes = made->solution.pushes;
    out.solution.moves = made->solution.moves;
    out.solution.seconds = made->solution.seconds;
    return out;
}

void Write_file_safely(const std::string& path, std::string_view bytes) {
    map_tool::Replace_file_safely(path, bytes);
}

}  // namespace tuko::editor
