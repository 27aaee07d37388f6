// Fixtures of the progress tests: a device backend whose settings storage is scrambled as the kernel's
// and can be written to and read back from a real settings file, whose resources are the shipped pack
// files or packs a test writes, and whose clock the test sets; and a fixture that prepares the device and
// forgets the shared registry and settings around every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "KIV_Config.h"
#include "KIV_Controller.h"
#include "KIV_EncryptedStorage.h"
#include "KIV_MemoryStorage.h"
#include "KIV_Package.h"
#include "KIV_PackageManager.h"
#include "KIV_SettingsFile.h"
#include "ModelTestSupport.h"
#include "NullDevice.h"

namespace ModelTest {

class TestDevice : public KivTest::NullDevice {
public:
    // A fresh empty storage; with a settings directory, the storage is first loaded from its file.
    explicit TestDevice(const std::string& settingsDirectory = std::string());

    Kiv::Storage* GetStorage() override { return storage; }
    // Writes the settings file when there is one.
    void FlushStorage() override;
    // A pack the test wrote under this name, else the shipped file of that name; null when neither exists.
    Kiv::ByteStreamReader* CreateResourceByteReader(Kiv::Str* name) override;
    int64_t GetTimeSecUTC() override { return now; }

    // Serves levels as a pack file under name.
    void AddPack(const std::string& name, const std::vector<Tintwell::Puzzle*>& levels);

    Kiv::Ptr<Kiv::MemoryStorage> root;
    Kiv::Ptr<Kiv::Storage> storage;
    Kiv::Ptr<Kiv::SettingsFile> settingsFile;
    Kiv::SettingsFile::LoadResult loadResult = Kiv::SettingsFile::LoadResult::Missing;
    std::map<std::string, std::vector<std::uint8_t>> packs;
    int64_t now = 1'700'000'000;
    int flushes = 0;
};

// Prepares a TestDevice (device()) for every test and drops the registry, the settings object and the
// device afterwards. The registry is made on demand, from the shipped packs.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestDevice* device() { return testDevice; }
    // Installs a new device as after a restart of the program: nothing of the old run stays in memory.
    void Restart(const std::string& settingsDirectory);
    Tintwell::PackageManager* Registry();
    Tintwell::Config* Settings();
    // A pack of levels served by the device under name, made outside the registry.
    Tintwell::Package* MakePackage(const std::string& name, const std::vector<Tintwell::Puzzle*>& levels,
                                   int difficultyMin = 0, int difficultyMax = 0);
    // The device's storage as a plain tree (values unscrambled), for checks of what was written.
    Kiv::Storage* Stored() { return testDevice->storage; }

private:
    void Install(TestDevice* device);
    static void ForgetSharedObjects();

    Kiv::Ptr<TestDevice> testDevice;
    Kiv::Ptr<Kiv::Controller> controller;
};

// A small level of a pack with four colours: 5 × 5, source at (0, 0), solution length length.
Tintwell::Puzzle* SmallLevel(int length = 3, int difficulty = 0);

}  // namespace ModelTest
