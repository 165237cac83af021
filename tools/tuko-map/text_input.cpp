#include "tools/tuko-map/text_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/whole_file.h"
#include "tools/tuko-map/tool_error.h"

namespace tuko::map_tool {

namespace {

std::string Size_text(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

Tool_error Too_much(const std::string& path, std::size_t read_before, std::size_t limit) {
    return Tool_error(Input_name(path) + ": more than " + Size_text(limit) + " of text" +
                      (read_before > 0 ? " with the inputs before it" : "") +
                      ", the most one import reads from all its inputs together");
}

// Standard input as it is: a terminal, a pipe, a file, a socket; to its end.
std::string Read_standard_input(std::size_t limit) {
    auto cannot = [](int error) {
        return Tool_error(std::string("standard input: cannot be read: ") + std::strerror(error));
    };
    struct stat info;
    if (fstat(STDIN_FILENO, &info) != 0) throw cannot(errno);
    if (S_ISDIR(info.st_mode)) throw Tool_error("standard input: is a folder");
    std::string text;
    unsigned char buffer[1 << 16];
    for (;;) {
        int error = 0;
        const std::int64_t got = files::Read_up_to(STDIN_FILENO, buffer, sizeof buffer, error);
        if (text.size() + static_cast<std::size_t>(got) > limit)
            throw files::Whole_file_error(files::Whole_file_error::Too_long, "");
        text.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
        if (error != 0) throw cannot(error);
        if (got == 0) return text;
    }
}

}  // namespace

std::string Input_name(const std::string& path) {
    return path == "-" ? "standard input" : path;
}

std::string Read_text_input(const std::string& path, std::size_t read_before, std::size_t limit) {
    files::Whole_file_options options;
    options.limit = read_before < limit ? limit - read_before : 0;
    options.pipes = true;
    try {
        if (path == "-") return Read_standard_input(options.limit);
        return files::Read_whole_file(path, options);
    } catch (const files::Whole_file_error& e) {
        if (e.cause != files::Whole_file_error::Too_long) throw Tool_error(e.what());
        throw Too_much(path, read_before, limit);
    }
}

}  // namespace tuko::map_tool
