/*
 * Reads a descriptor or a named file to its end, within a byte limit, and throws a failure as a
 * Whole_file_error that carries its cause. Read_whole_file judges the kind of file by its name,
 * opens it, judges the open descriptor again, then hands it to Read_to_end, which gathers blocks
 * through Read_up_to. Read_up_to reports an error through its reference argument, so bytes that
 * came before the error still reach the caller.
 */
#include "files/whole_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "files/descriptor.h"
#include "files/file_kind.h"

namespace tuko::files {

namespace {

bool May_read(mode_t mode, const Whole_file_options& options) {
    return S_ISREG(mode) || (options.pipes && S_ISFIFO(mode));
}

Whole_file_error Refusal(const std::string& path, mode_t mode, const Whole_file_options& options) {
    if (S_ISDIR(mode)) return {Whole_file_error::Wrong_kind, path + ": is a folder"};
    const char* read =
        options.pipes ? "only regular files and pipes are read" : "only regular files are read";
    return {Whole_file_error::Wrong_kind, path + ": is " + Kind_of_file(mode) + "; " + read};
}

Whole_file_error Cannot_read(const std::string& name, int error) {
    return {Whole_file_error::System, name + ": cannot be read: " + std::strerror(error)};
}

bool Would_block(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

// Waits until `fd` has bytes or its end to give. 0, or the errno of a failed wait.
int Wait_for_input(int fd) {
    // poll also returns when the writer has hung up or the descriptor is in error. The result
    // flags are not looked at, since the next read tells which it was.
    pollfd wanted{fd, POLLIN, 0};
    while (poll(&wanted, 1, -1) < 0)
        if (errno != EINTR) return errno;
    return 0;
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
            // Leaves `error` at 0, so a short count without an error is how a caller knows the
            // end.
            break;
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    return done;
}

std::string Size_text(std::size_t bytes) {
    constexpr std::size_t Mebibyte = std::size_t{1} << 20;
    // 0 gives "0 MiB", 4194304 gives "4 MiB", and 1572864, one and a half, gives "1572864 bytes".
    if (bytes % Mebibyte == 0) return std::to_string(bytes / Mebibyte) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string Read_to_end(int fd, const std::string& name, std::size_t limit) {
    std::string bytes;
    unsigned char buffer[1 << 16];
    for (;;) {
        int error = 0;
        const auto got = static_cast<std::size_t>(Read_up_to(fd, buffer, sizeof buffer, error));
        // `bytes` never grows past `limit`, so the subtraction cannot wrap, while adding `got` to
        // the size could under the default limit. With a limit of 1000 and 990 bytes held, 10 more
        // pass and 11 are refused.
        if (got > limit - bytes.size())
            throw Whole_file_error(Whole_file_error::Too_long,
                                   name + ": more than " + Size_text(limit));
        // Appended before `error` is looked at: a read that met a pause may have brought bytes
        // first.
        bytes.append(reinterpret_cast<const char*>(buffer), got);
        if (Would_block(error)) {
            error = Wait_for_input(fd);
            if (error == 0) continue;
        }
        if (error != 0) throw Cannot_read(name, error);
        // A full buffer says nothing about the end: a file of exactly 65536 bytes takes a second
        // round, which reads 0 and returns.
        if (got < sizeof buffer) return bytes;  // cut short by neither: the end
    }
}

std::string Read_whole_file(const std::string& path, const Whole_file_options& options) {
    struct stat info;
    // stat follows symbolic links, so a link is judged by what it leads to.
    if (stat(path.c_str(), &info) != 0) throw Cannot_read(path, errno);
    if (!May_read(info.st_mode, options)) throw Refusal(path, info.st_mode, options);

    // Blocking only where a pipe is to be waited for.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (options.pipes ? 0 : O_NONBLOCK);
    Descriptor file(open(path.c_str(), flags));
    if (file.Get() < 0) throw Cannot_read(path, errno);
    // The name may have been pointed elsewhere meanwhile.
    if (fstat(file.Get(), &info) != 0) throw Cannot_read(path, errno);
    if (!May_read(info.st_mode, options)) throw Refusal(path, info.st_mode, options);
    // A regular file says its size: one too long is refused unread.
    if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > options.limit)
        throw Whole_file_error(Whole_file_error::Too_long,
                               path + ": more than " + Size_text(options.limit));
    // The limit is counted again while reading, since a pipe tells no size beforehand and a file
    // may grow after fstat.
    return Read_to_end(file.Get(), path, options.limit);
}

}  // namespace tuko::files
