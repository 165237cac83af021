// The libFuzzer entry point of one fuzzer; TUKO_FUZZ_CHECK names its check.
#include <cstdio>
#include <cstdlib>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = tuko::fuzz::TUKO_FUZZ_CHECK(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "broken: %s\n", broken.c_str());
        std::abort();  // a finding: libFuzzer saves the input
    }
    return 0;
}
