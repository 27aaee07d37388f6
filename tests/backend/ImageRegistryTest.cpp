// The image-resource registry the kernel builds at launch and the device backend's image loading: sheet
// items sharing their page, nine-part composites assembled into one kept picture, loose files by name,
// and the best duplicate.
#include "BackendTestSupport.h"
#include "KIV_Image.h"
#include "KIV_ImageBase.h"
#include "KIV_PDDeviceImpl.h"
#include "KIV_TextureImpl.h"

using namespace Kiv;

namespace KivTest {
namespace {

class ImageRegistryTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ASSERT_TRUE(Launch());
    }
    static Array<PDImageResource*>* Group(const char* name) {
        Array<PDImageResource*>* group = new Array<PDImageResource*>();
        PDDevice* device = Device::GetPDDevice();
        for (int i = 0; i < device->GetImageResourceCount(); ++i) {
            PDImageResource* r = device->GetImageResource(i);
            if (r->GetName()->GetString() == name) group->Add(r);
        }
        return group;
    }
    static const vorra::Bitmap& PixelsOf(Image* image) {
        return static_cast<TextureImpl*>(image->GetTexture())->GetEngineTexture()->Pixels();
    }
    // The colour a test page has at (x, y).
    static std::vector<int> PageColor(int x, int y) { return {16 * x, 16 * y, 7, 255}; }
    static std::vector<int> ColorAt(const vorra::Bitmap& bitmap, int x, int y) {
        const std::uint8_t* p = bitmap.Pixel(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(ImageRegistryTest, ListsAreReadInResourceOrderAndPagesAreNoLooseImages) {
    Ptr<Array<PDImageResource*>> stars = Group("star");
    // The resource list is in alphabetical order, so "320x480.imglist" comes before "640x960.imglist".
    ASSERT_EQ(stars->GetCount(), 2);
    EXPECT_EQ(stars->GetAt(0)->GetFullName()->GetString(), "320x480_page1.png@star");
    EXPECT_EQ(stars->GetAt(1)->GetFullName()->GetString(), "640x960_page1.png@star");
    EXPECT_EQ(stars->GetAt(1)->GetWidth(), 8);
    EXPECT_EQ(Group("640x960_page1")->GetCount(), 0);
    EXPECT_EQ(Group("frame_a_optsav5")->GetCount(), 0);
    Ptr<Array<PDImageResource*>> backgrounds = Group("bk");
    ASSERT_EQ(backgrounds->GetCount(), 3);
    EXPECT_EQ(backgrounds->GetAt(0)->GetWidth(), 360);
}

TEST_F(ImageRegistryTest, CompositeTakesItsPartsWithRotationAndComputesItsSize) {
    Ptr<Array<PDImageResource*>> frames = Group("frame");
    ASSERT_EQ(frames->GetCount(), 1);
    PDImageResourceEx* frame = dynamic_cast<PDImageResourceEx*>(frames->GetAt(0));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsComposite());
    EXPECT_EQ(frame->GetKey()->GetString(), "frame_a");
    EXPECT_TRUE(frame->IsPartRotated(1));
    EXPECT_FALSE(frame->IsPartRotated(4));
    // Parts 1 (2 x 4 turned: 4 x 2), 4 (4 x 2) and 7 (4 x 3): as wide as the centre, as high as all three.
    EXPECT_EQ(frame->GetWidth(), 4);
    EXPECT_EQ(frame->GetHeight(), 7);
}

TEST_F(ImageRegistryTest, CompositeIsAssembledIntoOneTextureWithTurnedParts) {
    Ptr<Image> image = Device::GetPDDevice()->LoadImage(Group("frame")->GetAt(0), true);
    ASSERT_TRUE(image->IsLoaded());
    EXPECT_EQ(image->GetWidth(), 4);
    EXPECT_EQ(image->GetHeight(), 7);
    const vorra::Bitmap& pixels = PixelsOf(image);
    // Part 1 at (0, 0): stored at (0, 8), 2 wide and 4 high; destination (x, y) is source (y, 3 - x).
    EXPECT_EQ(ColorAt(pixels, 0, 0), PageColor(0, 8 + 3));
    EXPECT_EQ(ColorAt(pixels, 3, 1), PageColor(1, 8 + 0));
    // Part 4 (the centre) at (0, 2), stored at (8, 0).
    EXPECT_EQ(ColorAt(pixels, 0, 2), PageColor(8, 0));
    EXPECT_EQ(ColorAt(pixels, 3, 3), PageColor(11, 1));
    // Part 7 at (0, 4), stored at (12, 0).
    EXPECT_EQ(ColorAt(pixels, 2, 6), PageColor(14, 2));
}

TEST_F(ImageRegistryTest, ItemsOfOnePageShareOneTexture) {
    PDDevice* device = Device::GetPDDevice();
    PDImageResourceEx* star = static_cast<PDImageResourceEx*>(Group("star")->GetAt(1));
    EXPECT_FALSE(star->GetPageCell()->IsLoaded());
    Ptr<Image> first = device->LoadImage(star, true);
    Ptr<Image> second = device->LoadImage(Group("moon")->GetAt(0), true);
    EXPECT_TRUE(star->GetPageCell()->IsLoaded());
    EXPECT_EQ(first->GetTexture(), second->GetTexture());
    EXPECT_EQ(second->GetRect().x, 8.0f);
    EXPECT_EQ(second->GetWidth(), 8);
    Ptr<Image> unloaded = device->LoadImage(star, false);
    EXPECT_FALSE(unloaded->IsLoaded());
    EXPECT_EQ(unloaded->GetWidth(), 8);
}

TEST_F(ImageRegistryTest, BestDuplicatePrefersALoadedPage) {
    PDDevice* device = Device::GetPDDevice();
    Ptr<Array<PDImageResource*>> stars = Group("star");
    Ptr<Array<PDImageResource*>> list = new Array<PDImageResource*>();
    list->Add(stars->GetAt(1));
    list->Add(stars->GetAt(0));
    EXPECT_EQ(device->GetBestDuplicateImageResource(list), nullptr);
    Ptr<Image> loaded = device->LoadImage(stars->GetAt(0), true);
    EXPECT_EQ(device->GetBestDuplicateImageResource(list), stars->GetAt(0));
    // A loose file needs no page, so it is always a good choice.
    list->RemoveAt(1);
    list->Add(Group("bk")->GetAt(0));
    EXPECT_EQ(device->GetBestDuplicateImageResource(list), Group("bk")->GetAt(0));
}

TEST_F(ImageRegistryTest, RegistryGroupsByShortNameForTheImageClasses) {
    Ptr<Image> star = ImageBase::LoadBestMatch(Ptr<Str>(Str::Create("star")), 4, 4);
    EXPECT_EQ(star->GetWidth(), 4);
    EXPECT_EQ(star->GetResource()->GetFullName()->GetString(), "320x480_page1.png@star");
    EXPECT_EQ(ImageBase::LoadBestMatch(Ptr<Str>(Str::Create("star")), 4, 4), star.Get());
    EXPECT_EQ(ImageBase::GetLoadResolutionClass(), ImageBase::RESCLASS_640x960);
}

TEST_F(ImageRegistryTest, LostDrawingContextKeepsCompositesAndTheKernelRunning) {
    Ptr<Image> image = Device::GetPDDevice()->LoadImage(Group("frame")->GetAt(0), true);
    host->Core().ContextLost();
    EXPECT_EQ(ColorAt(PixelsOf(image), 0, 2), PageColor(8, 0));
    EXPECT_EQ(kernelApp->GetWindowWidth(), 640);
    host->Advance(0.1);
    EXPECT_TRUE(Device::IsActive());
    EXPECT_FALSE(host->HasEnded());
}

TEST_F(ImageRegistryTest, MissingFileOfALooseImageIsAProgrammingError) {
    EXPECT_DEATH(Device::GetPDDevice()->LoadImage(Group("bk")->GetAt(0), true), "Runtime error");
}

// The lines are the parser's (its own test has every fault); here a fault in a shipped list stops the launch.
TEST_F(BackendTest, MalformedShippedImageListStopsTheLaunch) {
    WriteScrambled("320x480.imglist", "@320x480_page1.png\nstar@0@0@4@4\nmoon@0@0@0@4\n");
    EXPECT_DEATH(Launch(), "Runtime error KIV_KernelApp.cpp");
}

}  // namespace
}  // namespace KivTest
