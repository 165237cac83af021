#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tuko::testing {

// One image of a GIF file with the graphic control extension that came before it.
struct Gif_frame {
    int left = 0, top = 0, width = 0, height = 0;
    bool local_table = false;
    bool interlaced = false;
    bool has_control = false;  // a graphic control extension preceded the image
    int disposal = 0;
    int delay = 0;  // hundredths of a second
    bool transparent = false;
    int transparent_index = 0;
    std::vector<std::uint8_t> pixels;  // colour indices, decoded from the LZW data
};

// An application extension: its 11-byte identifier and its data sub-blocks, joined.
struct Gif_application {
    std::string id;
    std::vector<std::uint8_t> data;
};

struct Gif_file {
    std::string signature;  // "GIF87a" or "GIF89a"
    int width = 0, height = 0;
    bool global_table = false;
    int global_table_size = 0;  // entries
    std::vector<Gif_application> applications;
    std::vector<Gif_frame> frames;
    bool trailer = false;  // ended with 0x3b
};

// Reads the structure of a GIF file byte by byte; throws std::runtime_error where the
// bytes do not follow the format.
Gif_file Read_gif(const std::vector<std::uint8_t>& bytes);

}  // namespace tuko::testing
