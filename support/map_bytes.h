#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tuko::support {

// One level from 6 rows of 7 characters: ' ' floor, '#' wall, '$' box, '.' goal,
// '@' start, '*' box on goal.
inline std::vector<std::int32_t> Level_of(const std::vector<std::string>& rows) {
    std::vector<std::int32_t> codes;
    for (const auto& row : rows)
        for (char c : row) {
            switch (c) {
                case '#':
                    codes.push_back(1);
                    break;
                case '$':
                    codes.push_back(2);
                    break;
                case '.':
                    codes.push_back(3);
                    break;
                case '@':
                    codes.push_back(4);
                    break;
                case '*':
                    codes.push_back(6);
                    break;
                default:
                    codes.push_back(0);
            }
        }
    return codes;
}

// The bytes of a map file: the records little-endian, then `extra` loose bytes.
inline std::string Map_bytes(const std::vector<std::int32_t>& records, int extra_bytes = 0) {
    std::string out;
    for (std::int32_t r : records) {
        const auto v = static_cast<std::uint32_t>(r);
        const char bytes[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff),
                               char(v >> 24 & 0xff)};
        out.append(bytes, 4);
    }
    out.append(static_cast<std::size_t>(extra_bytes), '\x07');
    return out;
}

// Writes a map file of the records, then `extra` loose bytes.
inline void Write_map(const std::string& path, const std::vector<std::int32_t>& records,
                      int extra_bytes = 0) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Map_bytes(records, extra_bytes);
}

}  // namespace tuko::support
