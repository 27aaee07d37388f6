// The fixture of the pack list and level grid tests: the game launched in the headless host on the shipped
// resources and taken through its loading screen, a progress prepared in its packs, and a screen shown as
// the one screen of a fresh navigation history.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_Device.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_LocalStr.h"
#include "KIV_MainWindow.h"
#include "KIV_Package.h"
#include "KIV_PackageManager.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_Sprite.h"

namespace PackSelectionTest {

inline Tintwell::Package* Pack(const char* name) {
    return Tintwell::PackageManager::Shared()->FindPackage(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(name)));
}

inline void Solve(Tintwell::Package* package, int level, int stars) {
    package->SetPuzzleSolveInfo(level, stars,
                                Kiv::Ptr<Tintwell::PuzzleSolveInfo>(new Tintwell::PuzzleSolveInfo(100, 60)));
}

// The short name of the picture a sprite shows.
inline std::string PictureOf(Kiv::Sprite* sprite) {
    return sprite->GetDisplayedImage()->GetResource()->GetName()->GetString();
}

class Fixture : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(data);
    }

    // The game at width x height in the language (two letters), on the screen after its loading screen.
    void Launch(int width, int height, const std::string& language = "en") {
        data = KivTest::FreshDataFolder("kiv-packs");
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options =
            KivTest::HeadlessOptions(width, height, KivTest::ShippedAssets(), data);
        options.lang = language;
        ASSERT_TRUE(KivTest::LaunchKernel(*host, options));
        // The language of an earlier launch in this process is not asked again for a while.
        Kiv::LocalStr::_ResetState();
        for (int frame = 0; frame < 120 && !Kiv::Device::IsPreloadingCompleted(); ++frame)
            host->Advance(1.0 / 60);
        ASSERT_TRUE(Kiv::Device::IsPreloadingCompleted());
        host->Advance(0.2);
    }

    // A new screen of class T as the root of the navigation, shown through the main window's transition.
    template <class T>
    T* ShowRoot() {
        Kiv::Ptr<Kiv::ClassFactory> factory = new Kiv::LayerClassFactory<T>();
        Kiv::Ptr<T> scene = Kiv::ObjectCast<T>(factory->Create(Tintwell::MainWindow::Shared()));
        scene->InitializeNavigation(factory);
        Tintwell::MainWindow::Shared()->ShowScene(scene);
        return scene;
    }

    // Lets every transition and the rows' cascade end.
    void Settle() { host->Advance(1.5); }

    static Kiv::Scene* Shown() { return Tintwell::MainWindow::Shared()->GetScene(); }

    std::filesystem::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};

}  // namespace PackSelectionTest
