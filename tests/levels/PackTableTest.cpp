// The level tool keeps its own copy of the pack table (the game's registry can only be built on a device
// whose resources are the packs the tool is about to write), so both copies are compared field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KIV_ByteStreamReaderOnFile.h"
#include "KIV_Controller.h"
#include "KIV_Device.h"
#include "KIV_Library.h"
#include "KIV_MemoryStorage.h"
#include "KIV_PackPlan.h"
#include "KIV_PackageManager.h"
#include "NullDevice.h"

using namespace Tintwell;

namespace {

// Just enough of a device for the registry: the committed packs as resources and an empty storage.
class AssetDevice : public KivTest::NullDevice {
public:
    Kiv::Storage* GetStorage() override { return storage; }
    Kiv::ByteStreamReader* CreateResourceByteReader(Kiv::Str* name) override {
        const std::string path =
            (std::filesystem::path(KIV_SOURCE_DIR) / "assets" / name->GetString()).string();
        return Kiv::ByteStreamReaderOnFile::OpenFile(path.c_str());
    }

    Kiv::Ptr<Kiv::MemoryStorage> storage = new Kiv::MemoryStorage();
};

class PackTable : public testing::Test {
protected:
    void SetUp() override {
        Kiv::_InitLibrary();
        PackageManager::_ResetShared();
        controller = new Kiv::Controller();
        device = new AssetDevice();
        Kiv::Device::_KivInitClass();
        Kiv::Device::_Prepare(device, controller);
        registry = new PackageManager();
    }
    void TearDown() override {
        PackageManager::_ResetShared();
        registry = nullptr;
        device = nullptr;
        controller = nullptr;
        Kiv::Object::DeleteUnused();
    }

    Kiv::Ptr<Kiv::Controller> controller;
    Kiv::Ptr<AssetDevice> device;
    Kiv::Ptr<PackageManager> registry;
};

TEST_F(PackTable, ToolPlansMatchTheGameRegistryInOrder) {
    ASSERT_EQ(registry->GetPackageCount(), static_cast<int>(PackPlan::All().size()));
    for (int i = 0; i < registry->GetPackageCount(); ++i) {
        const Package* package = registry->GetPackage(i);
        const PackPlan& plan = PackPlan::All()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(plan.name);
        EXPECT_EQ(package->GetName()->GetString(), plan.name);
        EXPECT_EQ(package->GetResourceName()->GetString(), plan.fileName);
        EXPECT_EQ(package->GetSizeMin(), plan.sizeMin);
        EXPECT_EQ(package->GetSizeMax(), plan.sizeMax);
        EXPECT_EQ(package->GetDifficultyMin(), plan.gradeMin);
        EXPECT_EQ(package->GetDifficultyMax(), plan.gradeMax);
        EXPECT_EQ(package->GetCount(), PackPlan::LEVELS);
    }
}

}  // namespace
