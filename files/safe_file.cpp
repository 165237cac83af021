#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/descriptor.h"
#include "files/file_kind.h"
#include "files/folder.h"
#include "files/temporary_file.h"

namespace tuko::files {

namespace {

[[noreturn]] void Cannot_write(const std::string& path, int error) {
    throw File_error(path + ": cannot write: " + std::strerror(error));
}

// The folder is the cause: the new file is made there. A file that may be
// written in a folder that may not is the surprise, so it is told why.
[[noreturn]] void Cannot_write_in_folder(const std::string& path, const std::string& folder,
                                         int error, bool exists) {
    std::string message =
        path + ": cannot write: " + std::strerror(error) + " in its folder " + folder;
    if (exists && (error == EACCES || error == EPERM))
        message += " (the file is replaced through a new file made beside it)";
    throw File_error(message);
}

// The file a chain of symbolic links ends at; `path` itself when it is none.
std::string Final_target(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0) Cannot_write(path, errno);
        if (static_cast<std::size_t>(length) >= link.size()) Cannot_write(path, ENAMETOOLONG);
        link.resize(static_cast<std::size_t>(length));
        target = (link.front() == '/') ? link : Folder_of(target).append("/").append(link);
    }
    Cannot_write(path, ELOOP);
}

// Gives the temporary file its bytes, owner and mode and syncs it. Returns 0,
// or the errno of the step that failed. The mode last: a write by a user
// other than root, and a change of owner, clear the set-user-ID and
// set-group-ID bits.
int Fill(int fd, std::string_view bytes, mode_t mode, const struct stat* owner) {
    while (!bytes.empty()) {
        const ssize_t done = write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    if (owner != nullptr && fchown(fd, owner->st_uid, owner->st_gid) != 0) return errno;
    if (fchmod(fd, mode) != 0) return errno;
    return fsync(fd) == 0 ? 0 : errno;
}

mode_t New_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

Replaced Replace_file_safely(const std::string& path, std::string_view bytes) {
    if (path.empty()) throw File_error("no file name to write to");
    const std::string target = Final_target(path);

    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) Cannot_write(path, errno);
    if (exists && !S_ISREG(old.st_mode))
        throw File_error(path + ": is " + Kind_of_file(old.st_mode) + ", not a file to replace");
    // A rename would replace even a file the user may not write: ask as a write would.
    if (exists && access(target.c_str(), W_OK) != 0) Cannot_write(path, errno);

    // A short name of our own beside the target, so that it is renamed within
    // one file system and fits wherever the target's name fits.
    Temporary_file temporary;
    Descriptor file(temporary.Create(Folder_of(target)));
    if (file.Get() < 0) Cannot_write_in_folder(path, Folder_of(target), errno, exists);
    const bool keep_owner = exists && geteuid() == 0;  // only root may give a file away
    int error = Fill(file.Get(), bytes, exists ? (old.st_mode & 07777) : New_file_mode(),
                     keep_owner ? &old : nullptr);
    const int closed = file.Close();
    if (error == 0) error = closed;
    if (error == 0) error = temporary.Rename_to(target);
    if (error != 0) {
        temporary.Remove();
        Cannot_write(path, error);
    }
    // The rename is only as lasting as the folder that records it.
    Descriptor folder(open(Folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) Cannot_write(path, errno);
    const int synced = fsync(folder.Get()) == 0 ? 0 : errno;
    if (synced != 0 && synced != EINVAL) Cannot_write(path, synced);
    Replaced replaced;
    if (exists && old.st_nlink > 1)
        replaced.other_names = static_cast<std::int64_t>(old.st_nlink) - 1;
    return replaced;
}

}  // namespace tuko::files
