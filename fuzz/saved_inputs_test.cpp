// Every input the fuzzers keep (the seed corpus, and the regressions: inputs
// that once broke a check) still passes its fuzzer's check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/checks.h"

namespace tuko::testing {
namespace {

// `name` is both the input folder's name and the test's suffix, so it must keep to the letters,
// digits and underscores GoogleTest allows.
struct Target {
    const char* name;
    std::string (*check)(const std::uint8_t*, std::size_t);
};

const Target Targets[] = {
    {"loader", fuzz::Check_loader},
    {"import", fuzz::Check_import},
    {"moves", fuzz::Check_moves},
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the
// struct's raw bytes.
void PrintTo(const Target& c, std::ostream* out) {
    *out << c.name;
}

class Fuzz_inputs : public ::testing::TestWithParam<Target> {};

TEST_P(Fuzz_inputs, PassTheirCheck) {
    const Target& target = GetParam();
    int inputs = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const auto folder = std::filesystem::path(TUKO_FUZZ_DIR) / kind / target.name;
        // Either folder may be missing; the count at the end fails only when the two together gave
        // no input.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            ++inputs;
            // EXPECT rather than ASSERT, so that one failing input does not hide those after it. A
            // check reports success as an empty string.
            EXPECT_EQ(
                target.check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
                << entry.path();
        }
    }
    EXPECT_GT(inputs, 0) << "no saved inputs for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Saved, Fuzz_inputs, ::testing::ValuesIn(Targets),
                         [](const auto& target) { return std::string(target.param.name); });

}  // namespace
}  // namespace tuko::testing
