#pragma once

#include <cstddef>
#include <string>

namespace tuko::map_tool {

// The most text one import reads, from all its inputs together: 4 MiB, some
// forty thousand levels.
constexpr std::size_t Text_input_limit = 4 * 1024 * 1024;

// The whole of a regular file or a pipe (a named pipe waits for its writer, as
// cat does); "-" is standard input, whatever it is but a folder. `read_before`
// bytes of the command's other inputs count towards the limit. Throws
// Tool_error for anything else (a folder, a device) and for more text than
// the limit, with the limit in the message.
std::string Read_text_input(const std::string& path, std::size_t read_before = 0,
                            std::size_t limit = Text_input_limit);

// How an input is named in messages: "standard input" for "-".
std::string Input_name(const std::string& path);

}  // namespace tuko::map_tool
