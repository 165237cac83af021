#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tuko::testing {

// Every lock that another process would meet on the file, described; empty
// when there is none. Looks at /proc/locks, and asks a child process whether
// it could take a write lock (fcntl) and an exclusive flock on the file.
inline std::string Locks_on(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return "cannot stat " + path;

    std::string seen;
    std::ifstream table("/proc/locks");
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        for (std::string field; fields >> field;) {
            unsigned long maj = 0, min = 0;
            unsigned long long ino = 0;
            char tail = 0;
            if (std::sscanf(field.c_str(), "%lx:%lx:%llu%c", &maj, &min, &ino, &tail) == 3 &&
                maj == major(info.st_dev) && min == minor(info.st_dev) && ino == info.st_ino)
                seen += "/proc/locks: " + line + "\n";
        }
    }

    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) _exit(8);
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;  // the whole file
        int result = 0;
        if (fcntl(fd, F_GETLK, &query) != 0 || query.l_type != F_UNLCK) result |= 1;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) result |= 2;
        _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int result = WIFEXITED(status) ? WEXITSTATUS(status) : 16;
    if (result & 1) seen += "a child cannot take a write lock\n";
    if (result & 2) seen += "a child cannot take an exclusive flock\n";
    if (result & ~3) seen += "the child failed to probe\n";
    return seen;
}

}  // namespace tuko::testing
