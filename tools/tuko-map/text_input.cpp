/*
 * Reads one text input into a string within a byte budget that several inputs share.
 * Read_text_input works out what is left of the budget, reads standard input or a named file, and
 * turns the file reader's errors into Tool_error. Nothing is kept between calls, so the caller
 * carries the running total.
 */
#include "tools/tuko-map/text_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/whole_file.h"
#include "tools/tuko-map/tool_error.h"

namespace tuko::map_tool {

namespace {

Tool_error Too_much(const std::string& path, std::size_t read_before, std::size_t limit) {
    return Tool_error(Input_name(path) + ": more than " + files::Size_text(limit) + " of text" +
                      (read_before > 0 ? " with the inputs before it" : "") +
                      ", the most one import reads from all its inputs together");
}

// Standard input as it is: a terminal, a pipe, a file, a socket; to its end,
// waited for where it was left non-blocking.
std::string Read_standard_input(std::size_t limit) {
    struct stat info;
    // Fails, for example, when the command was started with standard input closed.
    if (fstat(STDIN_FILENO, &info) != 0)
        throw Tool_error(std::string("standard input: cannot be read: ") + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw Tool_error("standard input: is a folder");
    return files::Read_to_end(STDIN_FILENO, Input_name("-"), limit);
}

}  // namespace

std::string Input_name(const std::string& path) {
    return path == "-" ? "standard input" : path;
}

std::string Read_text_input(const std::string& path, std::size_t read_before, std::size_t limit) {
    files::Whole_file_options options;
    // Compared first because the unsigned subtraction would wrap: with a limit of 100, 30 bytes
    // before leave 70, and 120 leave 0.
    options.limit = read_before < limit ? limit - read_before : 0;
    options.pipes = true;
    try {
        if (path == "-") return Read_standard_input(options.limit);
        return files::Read_whole_file(path, options);
    } catch (const files::Whole_file_error& e) {
        if (e.cause != files::Whole_file_error::Too_long) throw Tool_error(e.what());
        // The message gives the whole limit, not the remainder passed to the reader.
        throw Too_much(path, read_before, limit);
    }
}

}  // namespace tuko::map_tool
