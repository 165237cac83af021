#include "files/map_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/folder.h"
#include "files/whole_file.h"

namespace tuko::files {

Map_file_error Open_error(int error, const std::string& path) {
    switch (error) {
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

// Non-blocking so that a named pipe cannot hang the game at open.
Map_reader::Map_reader(const std::string& path)
    : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
    if (file_.Get() < 0) throw Open_error(errno, path);
    struct stat info;
    if (fstat(file_.Get(), &info) != 0) throw Map_file_error::System(errno);
    // A folder opens on this system but is no file to read.
    if (S_ISDIR(info.st_mode)) throw Map_file_error(Io_access_denied);
    size_ = info.st_size;
}

void Map_reader::Seek(std::int64_t offset) {
    if (lseek(file_.Get(), static_cast<off_t>(offset), SEEK_SET) < 0)
        throw Map_file_error::System(errno);
}

std::int64_t Map_reader::Read(unsigned char* buffer, std::int64_t count, int& error) {
    const std::int64_t got = Read_up_to(file_.Get(), buffer, count, error);
    // The game never waits for a file: a pipe with nothing in it yet ends here.
    if (error == EAGAIN || error == EWOULDBLOCK) error = 0;
    return got;
}

void Map_reader::Close() {
    if (const int error = file_.Close(); error != 0) throw Map_file_error::System(error);
}

}  // namespace tuko::files
