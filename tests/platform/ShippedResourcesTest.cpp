// The shipped resource folder against the fixed list: exactly the listed names, and every scrambled picture
// and image list readable through the runtime's unscrambler. Runs once the resource build has assembled
// <build>/assets.
#include <filesystem>
#include <set>

#include "KIV_CppLineReader.h"
#include "PlatformFixture.h"
#include "vorra/Bitmap.h"

namespace Kiv::testing {
namespace {

namespace fs = std::filesystem;

// Checks the assembled resource folder in two ways: its file names are compared with the platform
// API's own list, and the listed pictures and image lists are read back through the engine. The
// set-up points the engine's resource root at that folder, so both tests look at the same files.
// If the marker image list is absent, it skips and no test body runs.
class ShippedResourcesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        shipped = fs::path(KIV_BINARY_DIR) / "assets";
        vorra::Engine::Get().Resources().SetRoot(shipped.string());
        if (!fs::exists(shipped / "640x960.imglist"))
            GTEST_SKIP() << "the resource build has not assembled " << shipped;
    }
    fs::path shipped;
};

TEST_F(ShippedResourcesTest, FolderHoldsExactlyTheListedFiles) {
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(shipped))
        present.insert(entry.path().filename().string());
    // Compared as sets, so directory order plays no part, and a stray file fails as surely as a
    // missing one. The iterator does not descend, so a subfolder would count as one extra name.
    const std::vector<std::string> listed = Names(PAPI_GetResourceList(nullptr));
    EXPECT_EQ(present, std::set<std::string>(listed.begin(), listed.end()));
}

TEST_F(ShippedResourcesTest, EveryScrambledFileUnscramblesAndDecodes) {
    for (const char* ext : {"png", "jpg"}) {
        const std::vector<std::string> names = Names(PAPI_GetResourceList(ext));
        for (const std::string& name : names) {
            std::vector<std::uint8_t> bytes;
            // An unreadable file ends the test here, while a picture that fails to decode is only
            // reported and the loop goes on.
            ASSERT_TRUE(vorra::Engine::Get().Resources().ReadAll(name, &bytes)) << name;
            vorra::Bitmap picture;
            EXPECT_TRUE(
                vorra::DecodeImage(bytes.data(), bytes.size(), vorra::ImageKindForName(name), &picture))
                << name;
        }
    }
    for (const std::string& name : Names(PAPI_GetResourceList("imglist"))) {
        CppLineReader* reader = PAPI_OpenTextFile(name.c_str());
        ASSERT_NE(reader, nullptr) << name;
        const char* first = reader->ReadLine();
        ASSERT_NE(first, nullptr) << name;
        // Plain text must be printable ASCII.
        for (const char* c = first; *c != '\0'; ++c)
            EXPECT_TRUE(*c >= ' ' && *c <= '~') << name;
        delete reader;
    }
}

}  // namespace
}  // namespace Kiv::testing
