#include "tools/tuko-map/text_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/tuko-map/descriptor.h"
#include "tools/tuko-map/tool_error.h"

namespace tuko::map_tool {

namespace {

bool May_read(mode_t mode) {
    return S_ISREG(mode) || S_ISFIFO(mode);
}

std::string Refusal(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) return path + ": is a folder";
    const char* kind = S_ISCHR(mode)    ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "no regular file";
    return path + ": is " + kind + "; import reads text from regular files and pipes";
}

std::string Size_text(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string Read_text_input(const std::string& path, std::size_t limit) {
    auto cannot = [&](int error) {
        return Tool_error(path + ": cannot be read: " + std::strerror(error));
    };
    // Looked at before it is opened: opening some devices does something.
    struct stat info;
    if (stat(path.c_str(), &info) != 0) throw cannot(errno);
    if (!May_read(info.st_mode)) throw Tool_error(Refusal(path, info.st_mode));

    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) throw cannot(errno);
    // The name may have been pointed elsewhere meanwhile.
    if (fstat(file.Get(), &info) != 0) throw cannot(errno);
    if (!May_read(info.st_mode)) throw Tool_error(Refusal(path, info.st_mode));

    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw cannot(errno);
        }
        if (got == 0) break;
        if (text.size() + static_cast<std::size_t>(got) > limit)
            throw Tool_error(path + ": more than " + Size_text(limit) +
                             " of text, the most import reads from one file");
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace tuko::map_tool
