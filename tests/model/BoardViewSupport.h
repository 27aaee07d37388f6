// The board view's fixture: the kernel launched in the headless host on the shipped assets of the build, a
// window over an opaque backdrop, board views on it with the shipped board images, and golden pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "KIV_GameLayer.h"
#include "KIV_Puzzle.h"
#include "KIV_Window.h"
#include "vorra/Bitmap.h"

namespace ModelTest {

class BoardViewTest : public ::testing::Test {
protected:
    void TearDown() override;

    // The kernel on a window of width × height pixels, with an opaque backdrop.
    void Launch(int width, int height);
    void Quit();
    // A board view on the window with the shipped board images (colour symbols hidden), not yet sized.
    Tintwell::GameLayer* AddBoard();
    // One frame of the device's frame time (the layer's own OnTimer is the play screen's business).
    void Frame(double seconds);
    // The frame as drawn, also written into the build's screenshots folder for anyone to look at.
    vorra::Bitmap Shot(const std::string& name);

    Kiv::Window* GetWindow() const { return window; }

private:
    std::filesystem::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
    Kiv::Ptr<Kiv::Window> window;
};

// Channels within 2, at most 0.1 % of the pixels off; the golden is tests/model/golden/<name>, rewritten
// instead when KIV_UPDATE_GOLDEN is set.
void ExpectGolden(const vorra::Bitmap& frame, const std::string& name);

}  // namespace ModelTest
