// A device that answers every question with nothing: no screens, no images, no files, no network. Test
// devices derive from it and override only what their tests look at.
#pragma once

#include "KIV_PDDevice.h"

namespace KivTest {

// Overrides the device interface with constant answers, so that code under test meets the same
// surroundings in each run. The answers agree with one another: the screen and image counts are 0
// and the matching lookups return null, and no file exists, opens or can be created. A derived
// device that overrides a count should override its lookup too, or callers looping up to the count
// will be handed null.
class NullDevice : public Kiv::PDDevice {
public:
    int GetPlatform() override { return 5; }
    int GetKernel() override { return 2; }
    int GetStore() override { return 4; }
    Kiv::Str* GetName() override { return Kiv::Str::Create("Test"); }
    Kiv::PDScreen* GetDefaultScreen() override { return nullptr; }
    Kiv::PDScreen* GetScreen(int) override { return nullptr; }
    int GetScreenCount() override { return 0; }
    Kiv::Storage* GetStorage() override { return nullptr; }
    void FlushStorage() override {}
    void SetFrameTimer(int) override {}
    Kiv::PDImageResource* GetImageResource(int) override { return nullptr; }
    int GetImageResourceCount() override { return 0; }
    Kiv::PDImageResource* GetBestDuplicateImageResource(Kiv::Array<Kiv::PDImageResource*>*) override {
        return nullptr;
    }
    Kiv::Image* LoadImage(Kiv::PDImageResource*, bool) override { return nullptr; }
    Kiv::ByteStreamReader* CreateResourceByteReader(Kiv::Str*) override { return nullptr; }
    Kiv::ByteStreamWriter* CreateBinaryFile(Kiv::Str*) override { return nullptr; }
    Kiv::ByteStreamReader* OpenBinaryFile(Kiv::Str*) override { return nullptr; }
    bool IsFileExist(Kiv::Str*) override { return false; }
    bool DeleteFile(Kiv::Str*) override { return false; }
    // A constant, so number sequences seeded from it repeat from run to run.
    int GetRandomSeed() override { return 1; }
    // Hands back the caller's own default, as if no property had been set.
    int GetProperty(int, int defaultValue) override { return defaultValue; }
    Kiv::Object* GetExtension(int) override { return nullptr; }
    bool OpenURL(Kiv::Str*) override { return false; }
    // The clock stands still, so the difference between two readings is 0.
    int64_t GetTimeSecUTC() override { return 0; }
    int GetLocale() override { return 1; }
    bool IsInternetAvailable() override { return false; }
};

}  // namespace KivTest
