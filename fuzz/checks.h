#pragma once

// What the fuzzers check. Each takes one input and returns the first property
// it broke, or an empty string when all held.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tuko::fuzz {

// The map file loader. Input: 4 bytes level number (little-endian), 1 byte
// move count, that many move bytes, then the map file's bytes.
std::string Check_loader(const std::uint8_t* data, std::size_t size);

// The text importer on the input as text, and every level it stores written
// back in each form of the standard text format.
std::string Check_import(const std::uint8_t* data, std::size_t size);

// play's move string parsing, then the parsed moves replayed on a fixed level.
std::string Check_moves(const std::uint8_t* data, std::size_t size);

}  // namespace tuko::fuzz
