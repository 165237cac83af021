/*
 * Turns cell codes into little-endian bytes and back by shifting, so the host's byte order never
 * matters.
 */
#include "game/record_codec.h"

namespace tuko {

std::int32_t Decode_record(const unsigned char* bytes) {
    // Bytes widen to unsigned first, as shifting 0x80 by 24 would overflow int; FE FF FF FF gives
    // -2.
    const std::uint32_t value = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    return static_cast<std::int32_t>(value);
}

void Encode_record(std::int32_t code, unsigned char* bytes) {
    const auto value = static_cast<std::uint32_t>(code);
    for (int i = 0; i < Record_bytes; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::string Encode_levels(const std::vector<Records>& levels) {
    // Full size up front, 168 bytes a level, so the pointer below stays valid.
    std::string out(levels.size() * Level_records * Record_bytes, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    for (const Records& level : levels)
        for (std::int32_t code : level) {
            Encode_record(code, bytes);
            bytes += Record_bytes;
        }
    return out;
}

}  // namespace tuko
