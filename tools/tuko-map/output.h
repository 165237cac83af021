#pragma once

// Standard output that knows whether it was written: std::cout goes through a
// buffer of our own onto descriptor 1, and the first failed write (a full
// disk, /dev/full, a closed descriptor) is kept with its cause.

#include <string>

namespace tuko::map_tool {

// Puts std::cout on the checked buffer and makes a failed write throw, so a
// command stops at the first output that cannot be written.
void Check_standard_output();

// Flushes std::cout. Returns the cause of the first failed write, empty when
// everything was written.
std::string Finish_standard_output();

// Flushes std::cout now and returns the cause when that failed, forgetting the
// failure: for output that follows a result which already stands (a replaced
// file), so that it cannot turn the result into a reported failure.
std::string Flush_standard_output_after_result();

}  // namespace tuko::map_tool
