#pragma once

#include <cstddef>
#include <string>

namespace tuko::map_tool {

// The most text import reads from one file: 4 MiB, some forty thousand levels.
constexpr std::size_t Text_input_limit = 4 * 1024 * 1024;

// The whole of a regular file or a pipe (a named pipe waits for its writer, as
// cat does), at most `limit` bytes. Throws Tool_error for anything else (a
// folder, a device) and for a longer input, with the limit in the message.
std::string Read_text_input(const std::string& path, std::size_t limit = Text_input_limit);

}  // namespace tuko::map_tool
