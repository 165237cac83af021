// The about box's banner.gif, read byte by byte independently of the library that
// wrote it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/assets/gif_reader.h"

namespace tuko::testing {
namespace {

constexpr int banner_width = 311;
constexpr int banner_height = 57;
constexpr int frame_count = 50;

class Banner : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::ifstream file(TUKO_ASSETS_DIR "/banner.gif", std::ios::binary);
        ASSERT_TRUE(file) << "cannot open banner.gif";
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        gif = Read_gif(bytes);
    }
    // Rows from the top to the bottom of what a frame shows (frames count from 1).
    static int Height(int frame) {
        const Gif_frame& f = gif.frames.at(frame - 1);
        int top = f.height, bottom = -1;
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                if (f.pixels[y * f.width + x] == f.transparent_index) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return bottom < top ? 0 : bottom - top + 1;
    }
    static inline Gif_file gif;
};

TEST_F(Banner, IsGif89aOfTheBannerSize) {
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.width, banner_width);
    EXPECT_EQ(gif.height, banner_height);
    EXPECT_TRUE(gif.trailer);
}

TEST_F(Banner, HasAGlobalTableOf128Colours) {
    EXPECT_TRUE(gif.global_table);
    EXPECT_EQ(gif.global_table_size, 128);
}

TEST_F(Banner, LoopsForever) {
    ASSERT_EQ(gif.applications.size(), 1u);
    EXPECT_EQ(gif.applications[0].id, "NETSCAPE2.0");
    // Sub-block 1 carries the loop count; 0 means forever.
    EXPECT_EQ(gif.applications[0].data, (std::vector<std::uint8_t>{1, 0, 0}));
}

TEST_F(Banner, EveryFrameCoversThePictureInTheGlobalColours) {
    ASSERT_EQ(gif.frames.size(), std::size_t(frame_count));
    for (int i = 0; i < frame_count; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Gif_frame& frame = gif.frames[i];
        EXPECT_EQ(frame.left, 0);
        EXPECT_EQ(frame.top, 0);
        EXPECT_EQ(frame.width, banner_width);
        EXPECT_EQ(frame.height, banner_height);
        EXPECT_FALSE(frame.local_table);
        EXPECT_FALSE(frame.interlaced);
        EXPECT_EQ(frame.pixels.size(), std::size_t(banner_width * banner_height));
        EXPECT_LT(*std::max_element(frame.pixels.begin(), frame.pixels.end()), 128);
    }
}

TEST_F(Banner, EveryFrameShowsForATenthOfASecondOverTransparency) {
    ASSERT_EQ(gif.frames.size(), std::size_t(frame_count));
    for (int i = 0; i < frame_count; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Gif_frame& frame = gif.frames[i];
        ASSERT_TRUE(frame.has_control);
        EXPECT_EQ(frame.delay, 10);
        EXPECT_TRUE(frame.transparent);
        EXPECT_EQ(frame.transparent_index, 0);
        // Cleared before the next frame; the last one stays until the loop restarts.
        EXPECT_EQ(frame.disposal, i + 1 < frame_count ? 2 : 1);
    }
}

// Each line turns from edge on, a thin strip, to face on in its middle frame, and on
// to edge on again: first the game's name, then the credit line.
TEST_F(Banner, EachLineTurnsToFaceTheViewerAndAway) {
    ASSERT_EQ(gif.frames.size(), std::size_t(frame_count));
    for (int first : {1, 26}) {
        const int middle = first + 12, last = first + 24;
        SCOPED_TRACE("line from frame " + std::to_string(first));
        for (int edge : {first, last}) {
            EXPECT_GT(Height(edge), 0) << "frame " << edge;
            EXPECT_LE(Height(edge), Height(middle) / 2) << "frame " << edge;
        }
        for (int i = first; i < middle; ++i) {
            EXPECT_LE(Height(i), Height(i + 1)) << "turning towards us at frame " << i;
        }
        for (int i = middle; i < last; ++i) {
            EXPECT_GE(Height(i), Height(i + 1)) << "turning away at frame " << i;
        }
    }
}

}  // namespace
}  // namespace tuko::testing
