#pragma once

#include <cstdint>
#include <string>

#include "game/utf8.h"

namespace tuko::map_tool {

// A whole number from the command line, read one strict way for every option:
// decimal digits only, a '-' only where `min` is below 0, no spaces, no '+'.
// Throws Tool_error "WHAT 'TEXT' is not a number from MIN to MAX" otherwise.
std::int64_t Parse_number(const std::string& text, const std::string& what, std::int64_t min,
                          std::int64_t max);

// `text` cut to at most `limit` bytes without splitting a UTF-8 character, with
// control characters shown as '?': for quoting what the user typed in a message.
std::string Quoted(const std::string& text, std::size_t limit = 40);

}  // namespace tuko::map_tool
