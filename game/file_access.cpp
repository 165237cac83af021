/*
 * Reads a map file through a POSIX descriptor and turns errno values into Map_file_error. The
 * constructor opens the file and takes its size, then Seek and Read work from the descriptor's own
 * position. fd_ is -1 once the descriptor is closed, which Close, Fail and the destructor rely on
 * to close it just once.
 */
#include "game/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tuko {

namespace {

bool Folder_exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// "maps/a.map" gives "maps", "a.map" gives "." and "/a.map" gives "/", so the result is never
// empty.
std::string Folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

Map_file_error Open_error(int error, const std::string& path) {
    switch (error) {
        // ENOENT alone does not tell a missing file from a missing folder, so the folder is looked
        // up separately.
        case ENOENT:
            return Map_file_error(Folder_exists(Folder_of(path)) ? Io_file_not_found
                                                                 : Io_invalid_filename);
        case ENOTDIR:
            return Map_file_error(Io_invalid_filename);
        case EMFILE:
        case ENFILE:
            return Map_file_error(Io_too_many_open_files);
        case EACCES:
        case EPERM:
        case EISDIR:
            return Map_file_error(Io_access_denied);
        default:
            return Map_file_error::System(error);
    }
}

Map_reader::Map_reader(const std::string& path) {
    // Non-blocking so that a named pipe cannot hang the game at open.
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) throw Open_error(errno, path);
    struct stat info;
    if (fstat(fd_, &info) != 0) Fail(errno);
    // A folder opens on this system but is no file to read.
    if (S_ISDIR(info.st_mode)) {
        close(fd_);
        fd_ = -1;
        throw Map_file_error(Io_access_denied);
    }
    size_ = info.st_size;
}

Map_reader::~Map_reader() {
    if (fd_ >= 0) close(fd_);
}

void Map_reader::Seek(std::int64_t offset) {
    if (lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) Fail(errno);
}

// Loops because read may deliver less than asked. A result below `count` with `error` 0 means the
// end was reached; with `error` set, the bytes before the failure are still in the buffer and
// counted.
std::int64_t Map_reader::Read(unsigned char* buffer, std::int64_t count, int& error) {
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

void Map_reader::Close() {
    const int fd = fd_;
    // Cleared before closing, so that the destructor does not close the number again even when
    // this throws.
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) throw Map_file_error::System(errno);
}

// Closes by hand because a throw from the constructor runs no destructor. The error arrives by
// value, so close cannot overwrite it through errno.
void Map_reader::Fail(int error) {
    close(fd_);
    fd_ = -1;
    throw Map_file_error::System(error);
}

}  // namespace tuko
