#pragma once

// Pixels saved as a PNG file, apart from the rest of the desktop's code: Qt's
// headers and Xlib's macros do not mix.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tuko::x11 {

// `pixels`: rows of 0xRRGGBB, width x height.
void Save_png(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint32_t>& pixels);

}  // namespace tuko::x11
