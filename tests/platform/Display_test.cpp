// The window shows the screen drawn straight into its frame, and shows it again when asked.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Display.h"

namespace marrowby {
namespace {

class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // What the window shows at a pixel of the logical screen (shown at its own size here).
    static uint32_t Shown(const Display& display, int x, int y) {
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(display.WindowId()));
        uint32_t pixel = 0;
        SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
            << SDL_GetError();
        return pixel | 0xFF000000u;
    }
};

TEST_F(DisplayTest, TheScreenIsDrawnStraightIntoTheFrameAndShownAgainWhenAsked) {
    Display display("test", 800, 600);
    ASSERT_TRUE(display.Ok());
    display.Present([](Bitmap& frame) {
        ASSERT_EQ(frame.Width(), 800);
        ASSERT_EQ(frame.Height(), 600);
        SDL_FillRect(frame.Surface(), nullptr, Colors::Blue.ToPixel());
        frame.SetRawPixel(10, 20, Colors::Yellow.ToPixel());
        frame.SetRawPixel(799, 599, Colors::Red.ToPixel());
    });
    EXPECT_EQ(Color::FromPixel(Shown(display, 10, 20)), Colors::Yellow);
    EXPECT_EQ(Color::FromPixel(Shown(display, 799, 599)), Colors::Red);
    EXPECT_EQ(Color::FromPixel(Shown(display, 400, 300)), Colors::Blue);

    // Something else drawn over the window: showing again brings the last screen back.
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(display.WindowId()));
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    display.PresentAgain();
    EXPECT_EQ(Color::FromPixel(Shown(display, 10, 20)), Colors::Yellow);
    EXPECT_EQ(Color::FromPixel(Shown(display, 400, 300)), Colors::Blue);
}

}  // namespace
}  // namespace marrowby
