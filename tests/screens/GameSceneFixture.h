// The play screen on the real program in the headless host: launched on the build's resources with a data
// folder that survives a restart, past the loading screen, then a level opened as the level list opens
// one. Presses and taps go through the host, so every touch takes the window's real path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "KIV_GameScene.h"
#include "KIV_Package.h"
#include "KIV_Puzzle.h"

namespace KivTest {

class GameSceneFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr double SETTLE_SECONDS = 0.6;

    void SetUp() override;
    void TearDown() override;

    // A new program on the same data folder, past its loading screen; false when the launch failed.
    bool Launch(int width, int height);
    // The end of the program (the terminate path, which saves), then a new one on the same folder.
    bool Restart();
    void Quit();

    // --- Levels ---
    static Tintwell::Package* Pack(int index);
    static Tintwell::Package* PackNamed(const char* name);
    // Opens level number of the pack in a new play screen as the level list does, and waits until it can
    // be played (its appearance and pouring intro are over).
    Tintwell::GameScene* Open(Tintwell::Package* pack, int number);
    // Waits until the play screen takes steps: no intro, no shake, no scene animation.
    void WaitUntilPlayable();

    // --- The shown screen ---
    static Tintwell::GameScene* Scene();
    // Window coordinates of a layer's centre.
    static void CenterOf(Kiv::Layer* layer, float* x, float* y);

    // --- Touches ---
    void Tap(Kiv::Layer* layer);
    void TapAt(float x, float y) { host->Tap(x, y); }
    // Taps colour's button and lets the flow end.
    void Press(int color);
    // Taps the board's cell (x, y).
    void TapCell(int x, int y);
    void Advance(double seconds) { host->Advance(seconds); }
    // How many sound calls named effect since the call count was taken.
    int SoundsSince(size_t from, const std::string& effect) const;
    size_t SoundCount() const { return host->Sounds().size(); }

    std::filesystem::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
    int width = 640;
    int height = 960;
};

// The step counter as the header shows it: "Step: steps/L".
std::string StepText(int steps, int length);

// Searches with the rules alone, without a window, for a sequence of exactly count accepted steps on
// puzzle that wins with its last step and not before; the stored solution with extra steps put in where
// they still let it win. Empty when none is found.
std::vector<int> WinningSequence(Tintwell::Puzzle* puzzle, int count);
// count accepted steps that do not win, taking each time a colour that absorbs the fewest cells.
std::vector<int> LosingSequence(Tintwell::Puzzle* puzzle, int count);

}  // namespace KivTest
