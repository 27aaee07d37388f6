// The kernel on the resource folder the build assembles: every shipped image list registers, each of its
// images loads at its registered size, and items share their page textures.
#include <set>

#include "BackendTestSupport.h"
#include "KIV_Image.h"
#include "KIV_ImageBase.h"

using namespace Kiv;

namespace KivTest {
namespace {

class ShippedResourcesTest : public ShippedBackendTest {
protected:
    void SetUp() override {
        ShippedBackendTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before launching.
        if (IsSkipped()) return;
        ASSERT_TRUE(LaunchShipped(640, 960));
    }
};

TEST_F(ShippedResourcesTest, EveryImageOfTheLoadedClassLoadsAndPagesAreShared) {
    // The name filter in the loop fits this class alone; under another one the test would look at
    // the wrong pages.
    ASSERT_EQ(ImageBase::GetLoadResolutionClass(), ImageBase::RESCLASS_640x960);
    PDDevice* device = Device::GetPDDevice();
    ASSERT_GT(device->GetImageResourceCount(), 0);
    // Plain pointers, compared by address. The images vector keeps each image alive until the
    // count, so that a freed texture's address cannot come back and pass for a shared page.
    std::set<PDTexture*> pages;
    int items = 0;
    std::vector<Ptr<Image>> images;
    for (int i = 0; i < device->GetImageResourceCount(); ++i) {
        PDImageResource* resource = device->GetImageResource(i);
        if (!resource->GetFullName()->StartsWith(Ptr<Str>(Str::Create("640x960_page")))) continue;
        Ptr<Image> image = ImageBase::LoadImageFromCache(resource);
        ASSERT_TRUE(image->IsLoaded()) << resource->GetFullName()->GetString();
        EXPECT_EQ(image->GetWidth(), resource->GetWidth());
        pages.insert(image->GetTexture());
        images.push_back(image);
        ++items;
    }
    // Without this the test would pass even if the filter let nothing through.
    EXPECT_GT(items, 0);
    // However many items there are, they may use at most three different textures.
    EXPECT_LE(pages.size(), 3u);
}

TEST_F(ShippedResourcesTest, LooseImagesLoadWithTheirNamedSize) {
    for (const char* name : {"bk", "logo", "preload_progress_panel"}) {
        Ptr<Image> image = ImageBase::LoadBestMatch(Ptr<Str>(Str::Create(name)), 400, 400);
        ASSERT_TRUE(image->IsLoaded()) << name;
        // Compared with the size the chosen resource registers, not with the 400 x 400 asked for,
        // as a best match may differ from the request.
        EXPECT_EQ(image->GetWidth(), image->GetResource()->GetWidth()) << name;
        EXPECT_EQ(image->GetHeight(), image->GetResource()->GetHeight()) << name;
    }
}

}  // namespace
}  // namespace KivTest
