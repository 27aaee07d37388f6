/*
 * Runs the model against a replaceable device and lets a test imitate a restart of the program.
 * Settings pass through an encrypting wrapper into a memory tree, and a flush writes that tree to
 * a file which the next device can load. The registry and settings are shared objects created on
 * first request, so they have to be cleared before another device is installed; otherwise state
 * from the previous run would remain.
 */
#include "ProgressTestSupport.h"

#include "KIV_BitStreamWriterOnByteStream.h"
#include "KIV_ByteBuffer.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_ByteStreamReaderOnFile.h"
#include "KIV_Device.h"
#include "KIV_Library.h"
#include "KIV_PackFile.h"
#include "KIV_SettingsScrambling.h"
#include "PackTestSupport.h"

namespace ModelTest {

// The file is loaded into root before the wrapper is put over it: root holds the values as the
// file does, and storage unscrambles them on access. Without a directory settingsFile stays null
// and loadResult stays Missing.
TestDevice::TestDevice(const std::string& settingsDirectory) : root(new Kiv::MemoryStorage()) {
    if (!settingsDirectory.empty()) {
        settingsFile = new Kiv::SettingsFile(settingsDirectory);
        loadResult = settingsFile->Load(root);
    }
    storage = new Kiv::EncryptedStorage(root, Kiv::SettingsScrambling::KEY);
}

// The count rises even without a file, so tests can check flushes on a memory-only device. Root is
// saved, not storage, so the file receives scrambled values.
void TestDevice::FlushStorage() {
    ++flushes;
    if (!settingsFile) return;
    EXPECT_TRUE(settingsFile->Save(root));
}

Kiv::ByteStreamReader* TestDevice::CreateResourceByteReader(Kiv::Str* name) {
    // Packs written by the test come first, so one can replace a shipped file of the same name.
    auto pack = packs.find(name->GetString());
    if (pack == packs.end()) {
        std::string path = std::string(KIV_SOURCE_DIR) + "/assets/" + name->GetString();
        return Kiv::ByteStreamReaderOnFile::OpenFile(path.c_str());
    }
    const std::vector<std::uint8_t>& bytes = pack->second;
    auto* buffer = new Kiv::ByteBuffer(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); i++)
        buffer->SetAt(static_cast<int>(i), bytes[i]);
    return new Kiv::ByteStreamReaderOnBuffer(buffer);
}

void TestDevice::AddPack(const std::string& name, const std::vector<Tintwell::Puzzle*>& levels) {
    Kiv::Ptr<Kiv::Array<Tintwell::Puzzle*>> list = new Kiv::Array<Tintwell::Puzzle*>();
    for (Tintwell::Puzzle* level : levels)
        list->Add(level);
    bool ok = false;
    // Writing under a name already in use replaces the earlier pack.
    packs[name] = WrittenBytes(
        [&](Kiv::BitStreamWriter* writer) { return Tintwell::PackFile::Write(writer, list); }, &ok);
    EXPECT_TRUE(ok);
}

void ProgressTest::SetUp() {
    Kiv::_InitLibrary();
    ForgetSharedObjects();
    controller = new Kiv::Controller();
    Install(new TestDevice());
}

void ProgressTest::TearDown() {
    // References are dropped before DeleteUnused, which can free just what nothing holds any more.
    ForgetSharedObjects();
    testDevice = nullptr;
    controller = nullptr;
    Kiv::Object::DeleteUnused();
}

void ProgressTest::ForgetSharedObjects() {
    Tintwell::PackageManager::_ResetShared();
    Tintwell::Config::_ResetShared();
    // A save function set by one test must not be called in the next.
    Tintwell::Config::SetSaveAndFlushFunction(nullptr);
}

void ProgressTest::Install(TestDevice* device) {
    Kiv::Device::_KivInitClass();
    testDevice = device;
    Kiv::Device::_Prepare(device, controller);
}

void ProgressTest::Restart(const std::string& settingsDirectory) {
    ForgetSharedObjects();
    testDevice = nullptr;
    Kiv::Object::DeleteUnused();
    Install(new TestDevice(settingsDirectory));
}

Tintwell::PackageManager* ProgressTest::Registry() {
    // The constructor registers the new object as the shared one, which is why its result is not
    // kept.
    if (!Tintwell::PackageManager::Shared()) new Tintwell::PackageManager();
    return Tintwell::PackageManager::Shared();
}

Tintwell::Config* ProgressTest::Settings() {
    if (!Tintwell::Config::Shared()) new Tintwell::Config();
    return Tintwell::Config::Shared();
}

Tintwell::Package* ProgressTest::MakePackage(const std::string& name,
                                             const std::vector<Tintwell::Puzzle*>& levels, int difficultyMin,
                                             int difficultyMax) {
    // The pack is registered first so that the device can serve it whenever the package reads its
    // levels.
    testDevice->AddPack(name, levels);
    return new Tintwell::Package(Kiv::Str::Create("TEST"), Kiv::LocalStr::Create("Test"),
                                 Kiv::Str::Create("bk_game1"), Kiv::Str::Create(name), false, difficultyMin,
                                 difficultyMax, 5, 5);
}

Tintwell::Puzzle* SmallLevel(int length, int difficulty) {
    std::vector<int> solution;
    // The steps cycle through 1, 2, 3, so length 5 gives 1, 2, 3, 1, 2. Neighbouring steps differ,
    // and the first differs from the source's colour 0.
    for (int i = 0; i < length; i++)
        solution.push_back(1 + i % 3);
    return MakePuzzle({"ABCDA", "BCDAB", "CDABC", "DABCD", "ABCDA"}, 4, 0, 0, solution, difficulty);
}

}  // namespace ModelTest
