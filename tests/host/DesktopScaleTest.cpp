// The desktop's scale as X11 publishes it, and SDL's events brought back to logical pixels
// where the host scales windows itself. No display needed.
#include <gtest/gtest.h>

#include <optional>

#include "DesktopScale.h"
#include "SdlEventTranslator.h"

using namespace plat::host;

namespace {

TEST(DesktopScaleTest, XftDpiOver96IsTheScale) {
    struct Case {
        const char* resources;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {"Xft.dpi:\t192\n", 2.0},
        {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
        {"Xft.dpi: 120.0\n", 1.25},
        {"Xft.dpi:\t168 \n", 1.75},
        {"*dpi: 192\n", 2.0},              // a wildcard entry matches too
        {"Xft.dpi: 96\n", 1.0},
        {"Xft.dpi: 24\n", 0.5},            // below the least usable scale
        {"Xft.dpi: 100000\n", 8.0},        // above the largest
        {"Xcursor.size: 48\n", std::nullopt},
        {"Xft.dpi: \n", std::nullopt},
        {"Xft.dpi: 0\n", std::nullopt},
        {"Xft.dpi: -96\n", std::nullopt},
        {"Xft.dpi: 144,0\n", std::nullopt},  // not a number in any locale X11 knows
        {"Xft.dpi: nan\n", std::nullopt},
        {"Xft.dpi: inf\n", std::nullopt},
        {"this is not a resource file", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resources);
        EXPECT_EQ(scaleFromXResources(c.resources), c.scale);
    }
    EXPECT_EQ(scaleFromXResources(nullptr), std::nullopt);
}

class OneWindow : public SdlWindowLookup {
public:
    bool clientSizeOf(WindowId window, int& width, int& height) const override {
        if (window != 3) return false;
        width = 640;  // logical, as the host's windows report it
        height = 480;
        return true;
    }
};

TEST(DesktopScaleTest, AtAScaleOf2SdlsPixelsComeBackAsLogicalPixels) {
    OneWindow windows;
    SdlEventTranslator translator(windows, SDL_USEREVENT);
    translator.setUnitScale(2);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = 3;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.clicks = 1;
    down.button.x = 369;
    down.button.y = 200;
    const auto pressed = translator.translate(down);
    ASSERT_TRUE(pressed);
    EXPECT_FLOAT_EQ(pressed->x, 184.5f);
    EXPECT_FLOAT_EQ(pressed->y, 100.f);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = 3;
    motion.motion.x = 1279;
    motion.motion.y = 959;
    const auto moved = translator.translate(motion);
    ASSERT_TRUE(moved);
    EXPECT_FLOAT_EQ(moved->x, 639.5f);
    EXPECT_FLOAT_EQ(moved->y, 479.5f);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = 3;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    wheel.wheel.mouseX = 600;
    wheel.wheel.mouseY = 300;
    const auto turned = translator.translate(wheel);
    ASSERT_TRUE(turned);
    EXPECT_FLOAT_EQ(turned->x, 300.f);
    EXPECT_FLOAT_EQ(turned->y, 150.f);
    EXPECT_EQ(turned->wheelDelta, 120);

    // Fingers are fractions of the window, so they land on the logical size as they are.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    const auto touched = translator.translate(finger);
    ASSERT_TRUE(touched);
    EXPECT_FLOAT_EQ(touched->x, 320.f);
    EXPECT_FLOAT_EQ(touched->y, 120.f);

    // A size the user dragged to: the logical size that covers it.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = 3;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1001;
    resized.window.data2 = 800;
    const auto sized = translator.translate(resized);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->width, 501);
    EXPECT_EQ(sized->height, 400);
}

}  // namespace
