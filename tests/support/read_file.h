#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace tuko::testing {

// The whole of a file as bytes; empty where it cannot be read.
inline std::string Read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace tuko::testing
