#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "files/descriptor.h"

namespace tuko::files {

namespace {

bool May_read(mode_t mode, const Whole_file_options& options) {
    return S_ISREG(mode) || (options.pipes && S_ISFIFO(mode));
}

Whole_file_error Refusal(const std::string& path, mode_t mode, const Whole_file_options& options) {
    if (S_ISDIR(mode)) return {Whole_file_error::Wrong_kind, path + ": is a folder"};
    const char* kind = S_ISCHR(mode)    ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISFIFO(mode) ? "a pipe"
                                        : "no regular file";
    const char* read =
        options.pipes ? "only regular files and pipes are read" : "only regular files are read";
    return {Whole_file_error::Wrong_kind, path + ": is " + kind + "; " + read};
}

std::string Size_text(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

Whole_file_error Cannot_read(const std::string& path, int error) {
    return {Whole_file_error::System, path + ": cannot be read: " + std::strerror(error)};
}

}  // namespace

std::int64_t Read_up_to(int fd, unsigned char* buffer, std::int64_t count, int& error) {
    std::int64_t done = 0;
    error = 0;
    while (done < count) {
        const ssize_t got = read(fd, buffer + done, static_cast<size_t>(count - done));
        if (got > 0) {
            done += got;
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno == EAGAIN ? 0 : errno;
            break;
        }
    }
    return done;
}

std::string Read_whole_file(const std::string& path, const Whole_file_options& options) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) throw Cannot_read(path, errno);
    if (!May_read(info.st_mode, options)) throw Refusal(path, info.st_mode, options);

    // Blocking only where a pipe is to be waited for.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (options.pipes ? 0 : O_NONBLOCK);
    Descriptor file(open(path.c_str(), flags));
    if (file.Get() < 0) throw Cannot_read(path, errno);
    // The name may have been pointed elsewhere meanwhile.
    if (fstat(file.Get(), &info) != 0) throw Cannot_read(path, errno);
    if (!May_read(info.st_mode, options)) throw Refusal(path, info.st_mode, options);

    std::string bytes;
    unsigned char buffer[1 << 16];
    for (;;) {
        int error = 0;
        const std::int64_t got = Read_up_to(file.Get(), buffer, sizeof buffer, error);
        if (bytes.size() + static_cast<std::size_t>(got) > options.limit)
            throw Whole_file_error(Whole_file_error::Too_long,
                                   path + ": more than " + Size_text(options.limit));
        bytes.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
        if (error != 0) throw Cannot_read(path, error);
        if (got < static_cast<std::int64_t>(sizeof buffer)) break;
    }
    return bytes;
}

}  // namespace tuko::files
