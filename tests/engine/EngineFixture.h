// A headless engine with a manual clock for the engine tests, and small helpers to read frame pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "vorra/Clock.h"
#include "vorra/Engine.h"

namespace vorra::testing {

inline const char* DejaVuSans() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manual clock is installed before `Init`, so the engine runs on test time from the
        // start.
        SetClock(&clock);
        EngineConfig config;
        config.width = width;
        config.height = height;
        config.headless = true;
        config.defaultFontFile = DejaVuSans();
        ASSERT_TRUE(engine().Init(config));
        engine().RunWithScene(&root);
        // The root is as large as the frame and centred in it, so its children's coordinates equal
        // frame pixels.
        root.SetSize(static_cast<float>(width), static_cast<float>(height));
        root.SetCenter(width / 2.0f, height / 2.0f);
    }
    void TearDown() override {
        engine().Shutdown();
        // The clock is a member of the fixture, so it is unhooked before it is destroyed, and
        // after the engine has shut down.
        SetClock(nullptr);
    }
    static Engine& engine() { return Engine::Get(); }

    // One engine frame after the clock moved by `seconds`.
    void Step(double seconds) {
        // Converts to whole microseconds, rounded to the nearest: 1/60 s becomes 16667.
        clock.Advance(static_cast<std::uint64_t>(seconds * 1e6 + 0.5));
        engine().Tick();
    }

    Bitmap Frame() {
        // Draws without moving the clock, so two calls in a row show the same moment.
        engine().Draw();
        Bitmap frame;
        EXPECT_TRUE(engine().ReadPixels(&frame));
        return frame;
    }

    static Rgba At(const Bitmap& b, int x, int y) {
        const std::uint8_t* p = b.Pixel(x, y);
        return Rgba{p[0], p[1], p[2], p[3]};
    }
    static bool IsBlack(Rgba c) { return c.r == 0 && c.g == 0 && c.b == 0; }

    int width = 200;
    int height = 200;
    ManualClock clock;
    Node root;
};

}  // namespace vorra::testing
