// Bitmap memory made ahead: taken by the next bitmap of its size, which is still cleared.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"

namespace marrowby {
namespace {

TEST(BitmapMemoryAhead, TheNextBitmapOfItsSizeTakesItClearedToItsFill) {
    MakeBitmapMemoryAhead(37, 23);
    Bitmap other;
    ASSERT_TRUE(other.SetSize(23, 37, Colors::Blue));  // another size makes its own
    Bitmap taker;
    ASSERT_TRUE(taker.SetSize(37, 23, Colors::Red));
    ASSERT_EQ(taker.Width(), 37);
    ASSERT_EQ(taker.Height(), 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(Color::FromPixel(taker.RawPixel(x, y)), Colors::Red) << x << "," << y;
    // Once taken it is gone: the next bitmap of that size gets memory of its own.
    Bitmap second;
    ASSERT_TRUE(second.SetSize(37, 23, Colors::Green));
    EXPECT_NE(second.Surface()->pixels, taker.Surface()->pixels);
    EXPECT_EQ(Color::FromPixel(taker.RawPixel(36, 22)), Colors::Red);
}

}  // namespace
}  // namespace marrowby
