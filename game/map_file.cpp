#include "map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "record_codec.h"
#include "sink.h"

namespace tuko {

std::string Io_error_message(int code) {
    switch (code) {
        case Io_file_not_found:
            return "File not found";
        case Io_invalid_filename:
            return "Invalid filename";
        case Io_too_many_open_files:
            return "Too many open files";
        case Io_access_denied:
            return "File access denied";
        case Io_read_beyond_end:
            return "Read beyond end of file";
        default:
            return "I/O error " + std::to_string(code);
    }
}

Map_file_error::Map_file_error(int code)
    : std::runtime_error(Io_error_message(code)), Error_number(code) {}

namespace {

bool Folder_exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Turns an errno of opening `path` into the game's error number.
int Open_error_code(int error, const std::string& path) {
    switch (error) {
        case ENOENT:
            return Folder_exists(Folder_of(path)) ? Io_file_not_found : Io_invalid_filename;
        case ENOTDIR:
            return Io_invalid_filename;
        case EMFILE:
        case ENFILE:
            return Io_too_many_open_files;
        case EACCES:
        case EPERM:
        case EISDIR:
            return Io_access_denied;
        default:
            return error;
    }
}

// A map file opened for reading only. Never creates, writes or locks the file;
// closes it on every path.
class Map_reader {
  public:
    explicit Map_reader(const std::string& path) {
        // Non-blocking so that a named pipe cannot hang the game at open.
        fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) throw Map_file_error(Open_error_code(errno, path));
        struct stat info;
        if (fstat(fd_, &info) != 0) Fail(errno);
        // A folder opens on this system but is no file to read.
        if (S_ISDIR(info.st_mode)) Fail(Io_access_denied);
        size_ = info.st_size;
    }
    ~Map_reader() {
        if (fd_ >= 0) close(fd_);
    }
    Map_reader(const Map_reader&) = delete;
    Map_reader& operator=(const Map_reader&) = delete;

    std::int64_t Size() const { return size_; }

    void Seek(std::int64_t offset) {
        if (lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) Fail(errno);
    }

    // Reads up to `count` bytes. Returns how many were read; `error` is the
    // errno that stopped the read early, 0 at the end of the file.
    std::int64_t Read(unsigned char* buffer, std::int64_t count, int& error) {
        std::int64_t done = 0;
        error = 0;
        while (done < count) {
            const ssize_t got = read(fd_, buffer + done, static_cast<size_t>(count - done));
            if (got > 0) {
                done += got;
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                error = errno == EAGAIN ? 0 : errno;  // an empty pipe: its end for us
                break;
            }
        }
        return done;
    }

    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0 && errno != EINTR) throw Map_file_error(errno);
    }

  private:
    [[noreturn]] void Fail(int code) {
        close(fd_);
        fd_ = -1;
        throw Map_file_error(code);
    }

    int fd_ = -1;
    std::int64_t size_ = 0;
};

void Build_border(Game& game) {
    for (int x = 0; x < Board_columns; ++x) {
        game.Board[x][0] = Wall;
        game.Board[x][Board_rows - 1] = Wall;
    }
    for (int y = 0; y < Board_rows; ++y) {
        game.Board[0][y] = Wall;
        game.Board[Board_columns - 1][y] = Wall;
    }
}

}  // namespace

void Load_level(Game& game, std::int32_t level) {
    Build_border(game);

    Map_reader file(game.Map_file);

    const std::int64_t records = file.Size() / 4;
    const std::int64_t levels = records / Level_records;
    game.Level_count = levels > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(levels);

    // Skip the earlier levels by seeking; 64-bit arithmetic for any level number.
    const std::int64_t skipped = (std::int64_t{level} - 1) * Level_records;
    if (level < 1 || records < skipped) throw Map_file_error(Io_read_beyond_end);
    file.Seek(skipped * 4);

    game.Goals_left = 0;

    unsigned char bytes[Level_bytes];
    int read_error = 0;
    const std::int64_t got = file.Read(bytes, Level_bytes, read_error);
    for (int k = 0; k < Level_records; ++k) {
        if (4 * (k + 1) > got) throw Map_file_error(read_error ? read_error : Io_read_beyond_end);
        const std::int32_t x = k % Interior_columns + 1;
        const std::int32_t y = k / Interior_columns + 1;
        const std::int32_t code = Decode_record(bytes + Record_bytes * k);
        game.Board[x][y] = code;
        game.sink.Show(x, y, code);
        if (code == Goal) ++game.Goals_left;
        if (code == Start) {
            game.Player_x = x;
            game.Player_y = y;
            game.Board[x][y] = Floor;
        }
    }

    file.Close();
}

}  // namespace tuko
