/*
 * Turns command-line text into a checked number and makes typed text fit to be shown in an error
 * message; Parse_number uses Quoted for its own failures.
 */
#include "tools/tuko-map/number.h"

#include "tools/tuko-map/tool_error.h"

namespace tuko::map_tool {

std::int64_t Parse_number(const std::string& text, const std::string& what, std::int64_t min,
                          std::int64_t max) {
    auto fail = [&]() -> std::int64_t {
        throw Tool_error(what + " '" + Quoted(text) + "' is not a number from " +
                         std::to_string(min) + " to " + std::to_string(max));
    };
    std::size_t i = 0;
    const bool negative = min < 0 && !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // Catches both empty text and a lone '-'.
    if (i == text.size()) return fail();
    // Accumulated as a negative number, whose range holds every int64 value.
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return fail();
        const int digit = c - '0';
        // Tests before multiplying, because signed overflow is undefined. The division rounds
        // towards zero: at -922337203685477580 a digit 8 still fits and gives INT64_MIN, while a 9
        // is refused.
        if (value < (INT64_MIN + digit) / 10) return fail();
        value = value * 10 - digit;
    }
    if (!negative) {
        // INT64_MIN has no positive counterpart, so 9223372036854775808 without a sign must stop
        // here.
        if (value == INT64_MIN) return fail();
        value = -value;
    }
    if (value < min || value > max) return fail();
    return value;
}

std::string Quoted(const std::string& text, std::size_t limit) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Character_length(text, i);
        const std::size_t taken = length == 0 ? 1 : length;
        // The dots come on top of the limit: 41 letters at limit 40 give 40 letters and "...".
        if (shown.size() + taken > limit) return shown + "...";
        const auto lead = static_cast<unsigned char>(text[i]);
        if (length == 0 || lead < 0x20 || lead == 0x7f)
            shown += '?';
        else
            shown.append(text, i, length);
        i += taken;
    }
    return shown;
}

}  // namespace tuko::map_tool
