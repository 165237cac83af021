/*
 * Replaces a file's content in one step: the bytes go into a temporary file in the target's
 * folder, are synced, and a rename then puts them under the target's name, so that a failure
 * before the rename leaves the old file as it was. Symbolic links are resolved first, so a link
 * stays a link and the file at its end is replaced. While the descriptor is open, errors travel as
 * a plain int errno to one catch that cleans up and throws Tool_error.
 */
#include "safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tuko::map_tool {

namespace {

// "maps/a" gives "maps", "/a" gives "/" and a bare "a" gives ".".
std::string Folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

[[noreturn]] void Cannot_write(const std::string& path, int error) {
    throw Tool_error(path + ": cannot write: " + std::strerror(error));
}

// The file a chain of symbolic links ends at; `path` itself when it is none.
std::string Final_target(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        // A name that does not exist also ends the chain, so a link to a missing file leads to
        // that file being created.
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0) Cannot_write(path, errno);
        // The buffer is one byte longer than the expected link: a full buffer means the text may
        // have been cut, and a cut path could name another file.
        if (static_cast<std::size_t>(length) >= link.size()) Cannot_write(path, ENAMETOOLONG);
        link.resize(static_cast<std::size_t>(length));
        target = (link.front() == '/') ? link : Folder_of(target) + "/" + link;
    }
    Cannot_write(path, ELOOP);
}

void Write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR) continue;
            throw errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
}

mode_t New_file_mode() {
    // The mask can only be read by setting it, so it is put back at once. With mask 022 the result
    // is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void Replace_file_safely(const std::string& path, std::string_view bytes) {
    if (path.empty()) throw Tool_error("no file name to write to");
    const std::string target = Final_target(path);

    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) Cannot_write(path, errno);
    if (exists && !S_ISREG(old.st_mode))
        throw Tool_error(path + ": is " + Kind_of(old.st_mode) + ", not a file to replace");
    // A rename would replace even a file the user may not write: ask as a write would.
    if (exists && access(target.c_str(), W_OK) != 0) Cannot_write(path, errno);

    // A short name of our own beside the target, so that it is renamed within
    // one file system and fits wherever the target's name fits.
    std::string temporary = Folder_of(target) + "/.tuko-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Cannot_write(path, errno);
    try {
        // mkostemp makes the file private to its owner, and fchmod does not apply the umask, hence
        // New_file_mode.
        if (fchmod(fd, exists ? (old.st_mode & 07777) : New_file_mode()) != 0) throw errno;
        if (exists && geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0) throw errno;
        Write_all(fd, bytes);
        // The data must reach the disk before the rename, or a crash could leave the target's name
        // on incomplete content.
        if (fsync(fd) != 0) throw errno;
        const int closed = close(fd);
        if (closed != 0 && errno != EINTR) {
            const int error = errno;
            unlink(temporary.c_str());
            // This throws Tool_error, which the int handler below does not take, so the descriptor
            // is not closed twice.
            Cannot_write(path, error);
        }
    } catch (int error) {
        close(fd);
        unlink(temporary.c_str());
        Cannot_write(path, error);
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        Cannot_write(path, error);
    }
    // The rename is only as lasting as the folder that records it.
    const int folder = open(Folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) Cannot_write(path, errno);
    const int synced = fsync(folder) == 0 ? 0 : errno;
    close(folder);
    // EINVAL means that the file system cannot sync a folder, which is no failed write.
    if (synced != 0 && synced != EINVAL) Cannot_write(path, synced);
}

}  // namespace tuko::map_tool
