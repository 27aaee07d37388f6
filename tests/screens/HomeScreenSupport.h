// The game launched in the headless host on the shipped resources and taken to its home screen, for the
// tests of the home, continue and news screens: the screen shown, taps on its layers, a saved game to
// continue, and levels marked solved.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_AppController.h"
#include "KIV_Config.h"
#include "KIV_GameLayer.h"
#include "KIV_HomeScene.h"
#include "KIV_MainWindow.h"
#include "KIV_PackageManager.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_PuzzleWithState.h"

class HomeScreenTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(data);
    }

    // The loading screen of a fresh data folder; change adjusts the command line first.
    void Launch(int width, int height, const std::function<void(Tintwell::HostOptions&)>& change = {}) {
        data = KivTest::FreshDataFolder("kiv-home");
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options =
            KivTest::HeadlessOptions(width, height, KivTest::ShippedAssets(), data);
        if (change) change(options);
        ASSERT_TRUE(KivTest::LaunchKernel(*host, options));
    }
    // Through the loading screen until the home screen has appeared.
    void ReachHome() {
        for (int i = 0; i < 300 && Home() == nullptr; ++i)
            host->Advance(1.0 / 60);
        ASSERT_NE(Home(), nullptr);
        Settle();
    }
    // Until every transition and box has come to rest.
    void Settle() { host->Advance(1.2); }
    // Away to the help screen and back: the home screen is built anew and decides its notices again.
    void ShowHomeAgain() {
        TapOn(Home()->GetHelpButton());
        Settle();
        ASSERT_EQ(Home(), nullptr);
        host->Back();
        Settle();
        ASSERT_NE(Home(), nullptr);
    }

    static Kiv::Scene* Shown() { return Tintwell::MainWindow::Shared()->GetScene(); }
    static Tintwell::HomeScene* Home() { return dynamic_cast<Tintwell::HomeScene*>(Shown()); }
    static Tintwell::AppController* App() { return Tintwell::AppController::Shared(); }
    static Tintwell::Config* Settings() { return Tintwell::Config::Shared(); }

    // A tap on the centre of a layer of the shown screen (or of a box over it).
    void TapOn(Kiv::Layer* layer) {
        Kiv::Ptr<Kiv::Point> origin = layer->GetOffsetFromParent(nullptr);
        host->Tap(static_cast<float>(origin->GetX() + layer->GetWidth() / 2),
                  static_cast<float>(origin->GetY() + layer->GetHeight() / 2));
    }

    // The first level of the first pack after one step, as Config keeps an interrupted game.
    static Tintwell::PuzzleWithState* SavedGame() {
        Kiv::Ptr<Tintwell::Puzzle> puzzle = Tintwell::PackageManager::Shared()->GetPackage(0)->LoadPuzzle(0);
        Kiv::Ptr<Tintwell::GameLayer> rules = new Tintwell::GameLayer();
        rules->Initialize(puzzle, nullptr);
        const int mask = rules->GetPossibleStepsMask();
        int color = 0;
        while ((mask & (1 << color)) == 0)
            ++color;
        rules->MakeStep(color, false);
        return new Tintwell::PuzzleWithState(puzzle, rules->GetState());
    }

    // The first count levels of the first packs marked solved.
    static void MarkSolved(int count) {
        Tintwell::PackageManager* packs = Tintwell::PackageManager::Shared();
        for (int p = 0; p < packs->GetPackageCount() && count > 0; ++p) {
            Tintwell::Package* pack = packs->GetPackage(p);
            for (int i = 0; i < pack->GetCount() && count > 0; ++i, --count)
                pack->SetPuzzleSolveInfo(
                    i, 3, Kiv::Ptr<Tintwell::PuzzleSolveInfo>(new Tintwell::PuzzleSolveInfo(100, 30)));
        }
    }

    std::filesystem::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};
