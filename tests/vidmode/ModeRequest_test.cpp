// vidmode's command line and its mode list.
#include "vidmode/ModeList.h"
#include "vidmode/ModeRequest.h"

#include <gtest/gtest.h>

namespace vidmode {
namespace {

struct RequestCase {
    const char* line;
    bool empty;
    bool list;
    int width, height, depth;
};

class ModeRequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(ModeRequestTest, ParsesTheCommandLine) {
    const RequestCase& c = GetParam();
    ModeRequest request = ParseModeRequest(c.line);
    EXPECT_EQ(request.Empty, c.empty);
    EXPECT_EQ(request.ListModes, c.list);
    if (!c.list) {
        EXPECT_EQ(request.Width, c.width);
        EXPECT_EQ(request.Height, c.height);
        EXPECT_EQ(request.Depth, c.depth);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ModeRequestTest,
    testing::Values(
        RequestCase{"", true, false, 0, 0, 0},
        RequestCase{"   ", true, false, 0, 0, 0},
        RequestCase{"/W800 /H600 /B16", false, false, 800, 600, 16},
        // Lower case switches are the same as upper case ones.
        RequestCase{"/w800 /h600 /b16", false, false, 800, 600, 16},
        RequestCase{"/b32 /h768 /w1024", false, false, 1024, 768, 32},
        // The launcher passes " /w800 /h600 /b32" with a leading blank.
        RequestCase{" /w800 /h600 /b32", false, false, 800, 600, 32},
        // A list request wins over the mode switches and nothing is changed.
        RequestCase{"/W800 /D", false, true, 0, 0, 0},
        RequestCase{"/d", false, true, 0, 0, 0},
        // Unknown letters are skipped.
        RequestCase{"/X5 /W640", false, false, 640, 0, 0},
        // A value of eleven digits is cut to nine characters before conversion.
        RequestCase{"/W12345678901", false, false, 123456789, 0, 0}));

TEST(ModeListTest, ModesDifferingOnlyInRateAreListedLowerRateFirst) {
    std::vector<DisplayMode> modes = {
        {1024, 768, 32, 75}, {800, 600, 32, 75}, {800, 600, 32, 60}, {640, 480, 16, 0}};
    SortModes(modes);
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_EQ(DescribeMode(modes[0]), "640x480 16 Bit Color, default frequency");
    EXPECT_EQ(DescribeMode(modes[1]), "800 x 600, 32 bit color at 60 hz");
    EXPECT_EQ(DescribeMode(modes[2]), "800 x 600, 32 bit color at 75 hz");
    EXPECT_EQ(DescribeMode(modes[3]), "1024 x 768, 32 bit color at 75 hz");
}

TEST(ModeListTest, SelectsTheLastModeMatchingTheScreen) {
    std::vector<DisplayMode> modes = {{800, 600, 32, 60}, {800, 600, 32, 75}, {1024, 768, 32, 60}};
    EXPECT_EQ(FindCurrentMode(modes, 800, 600, 32), 1);
    EXPECT_EQ(FindCurrentMode(modes, 800, 600, 16), -1);
}

}  // namespace
}  // namespace vidmode
