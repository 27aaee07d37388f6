// Loose image names, the choice of the best-fitting variant, preloading, and the resolution classes.
#include "KIV_PDImageResourceEx.h"
#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// The fake backend lists the registered variants, and ImageBase picks among them by loose name.
// Each test that registers variants calls ImageBase::Init itself after its last Register, so that
// the registry is built from the full list.
class ImageBaseTest : public KernelTest {
protected:
    // Registers one sized variant per size under name, then prepares the registry.
    void Register(const char* name, std::vector<std::pair<int, int>> sizes) {
        for (auto [w, h] : sizes) {
            // The full name carries the size, as in bk_240x360.png, while the loose name bk is
            // shared by all variants of the picture.
            Ptr<Str> full =
                Str::Create(std::string(name) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
            Ptr<PDImageResource> resource = new PDImageResource(full, Str::Create(name), w, h);
            kept.push_back(resource);
            device->resources.push_back(resource);
        }
    }
    void SetUp() override {
        KernelTest::SetUp();
        PrepareDevice();
    }
    static Ptr<Str> S(const char* text) { return Str::Create(text); }

    // The device's list holds raw pointers, so these references keep the resources alive for the
    // length of the test.
    std::vector<Ptr<PDImageResource>> kept;
};

// A null name marks a file that must give no resource. A width and height of -1 stand for a name
// that carries no size.
struct NameCase {
    const char* file;
    const char* name;
    int width;
    int height;
};

class ResourceNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResourceNameTest, LooseFileNamesCarryTheirSize) {
    Ptr<Str> file = Str::Create(GetParam().file);
    Ptr<PDImageResource> resource = PDImageResource::ParseResourceName(file, file);
    if (!GetParam().name) {
        EXPECT_EQ(resource, nullptr);
        return;
    }
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->GetName()->GetString(), GetParam().name);
    EXPECT_EQ(resource->GetWidth(), GetParam().width);
    EXPECT_EQ(resource->GetHeight(), GetParam().height);
}

// The size is split off only when digits stand on both sides of the x: box_extra also has an x
// after its underscore and stays whole. The extension is matched in either case, as PNG shows, and
// txt is refused.
INSTANTIATE_TEST_SUITE_P(
    Names, ResourceNameTest,
    ::testing::Values(NameCase{"bk_atlantida_480x480.jpg", "bk_atlantida", 480, 480},
                      NameCase{"preload_progress_panel_216x10.png", "preload_progress_panel", 216, 10},
                      NameCase{"logo_1024x324.PNG", "logo", 1024, 324},
                      NameCase{"particle_stars.png", "particle_stars", -1, -1},
                      NameCase{"box_extra.png", "box_extra", -1, -1}, NameCase{"icon.gif", "icon", -1, -1},
                      NameCase{"notes.txt", nullptr, 0, 0}));

TEST_F(ImageBaseTest, BestVariantHasTheHighestClosenessOfBothSides) {
    Register("bk", {{240, 360}, {320, 480}, {640, 960}});
    ImageBase::Init();
    // With closeness taken as the smaller side over the larger, 400x600 gives 0.6 for width 240,
    // 0.8 for 320 and 0.625 for 640. For 480x720 the values are 0.5, 0.67 and 0.75, so the larger
    // variant wins there.
    EXPECT_EQ(ImageBase::FindResource(S("bk"), 400, 600)->GetWidth(), 320);
    EXPECT_EQ(ImageBase::FindResource(S("bk"), 480, 720)->GetWidth(), 640);
    EXPECT_EQ(ImageBase::FindResource(S("bk"), 640, 960)->GetWidth(), 640);
    EXPECT_EQ(ImageBase::FindResource(S("missing"), 10, 10), nullptr);
}

TEST_F(ImageBaseTest, TiesGoToTheFirstRegisteredAndSingleVariantsAlwaysWin) {
    Register("tie", {{200, 200}, {800, 800}});
    Register("one", {{50, 50}});
    ImageBase::Init();
    // 200 and 800 are both a factor of 2 away from 400, so the order of registration decides.
    // Reordering the registry would change the result.
    EXPECT_EQ(ImageBase::FindResource(S("tie"), 400, 400)->GetWidth(), 200);
    EXPECT_EQ(ImageBase::FindResource(S("one"), 4000, 10)->GetWidth(), 50);
}

TEST_F(ImageBaseTest, PreloadedVariantsAreTheOnlyCandidatesAfterwards) {
    Register("bk", {{240, 360}, {640, 960}});
    ImageBase::Init();
    ImageBase::PreloadImage(S("bk"), 240, 360);
    EXPECT_EQ(device->loads, 1);
    // The 640x960 variant would fit exactly, but once a variant of the name is preloaded the
    // others are no longer considered.
    EXPECT_EQ(ImageBase::FindResource(S("bk"), 640, 960)->GetWidth(), 240);
    ImageBase::PreloadImage(S("bk"), 240, 360);
    EXPECT_EQ(device->loads, 1);
}

TEST_F(ImageBaseTest, PreloadDuringTheSetupIsQueuedAsAStep) {
    Register("bk", {{240, 360}});
    ImageBase::Init();
    // While this flag is set, PreloadImage only adds a step and the load counter stays at 0.
    // Device::Preload then runs the step, and as it is the only one the progress reaches 1.0 at
    // once.
    Device::_SetPreloadSetup(true);
    ImageBase::PreloadImage(S("bk"), 240, 360);
    Device::_SetPreloadSetup(false);
    EXPECT_EQ(device->loads, 0);
    EXPECT_DOUBLE_EQ(Device::Preload(), 1.0);
    EXPECT_EQ(device->loads, 1);
}

TEST_F(ImageBaseTest, DelayLoadOfASizedNameLoadsNothingUntilFitted) {
    Register("bk", {{240, 360}, {640, 960}});
    ImageBase::Init();
    Ptr<Image> delayed = ImageBase::DelayLoad(S("bk"));
    EXPECT_FALSE(delayed->IsLoaded());
    // The width comes from the first registered variant without loading it; the fake device counts
    // a load only when asked for a real one.
    EXPECT_EQ(delayed->GetWidth(), 240);
    EXPECT_EQ(device->loads, 0);
    EXPECT_DEATH(ImageBase::DelayLoad(S("")), "Runtime error");
    EXPECT_DEATH(ImageBase::LoadBestMatch(S("bk"), 0, 10), "Runtime error");
}

TEST_F(ImageBaseTest, ResourceKeepsItsImageWhileHeldAndLoadsAgainAfterwards) {
    Register("bk", {{240, 360}});
    ImageBase::Init();
    PDImageResource* resource = ImageBase::FindResource(S("bk"));
    Ptr<Image> first = ImageBase::LoadImageFromCache(resource);
    EXPECT_EQ(ImageBase::Load(S("bk")), first.Get());
    EXPECT_EQ(device->loads, 1);
    // Dropping the last reference only makes the image ready for deletion, and DeleteUnused
    // carries it out. The resource does not own its cached image, so its pointer is null
    // afterwards and the next Load goes to the device again.
    first = nullptr;
    Object::DeleteUnused();
    EXPECT_EQ(resource->GetCachedImage(), nullptr);
    Ptr<Image> second = ImageBase::Load(S("bk"));
    EXPECT_EQ(device->loads, 2);
}

TEST_F(ImageBaseTest, ReloadBestMatchExchangesAnUnloadedImageForTheFittingVariant) {
    Register("bk", {{240, 360}, {320, 480}, {640, 960}});
    ImageBase::Init();
    Ptr<Image> delayed = ImageBase::DelayLoad(S("bk"));
    // The variant of width 640 wins with 480/640 = 0.75 against 320/480 = 0.67. The delayed image
    // was never loaded, so this is the first load the device counts.
    Ptr<Image> fitted = delayed->ReloadBestMatch(480, 720);
    EXPECT_NE(fitted, delayed);
    EXPECT_EQ(fitted->GetResource()->GetWidth(), 640);
    EXPECT_EQ(device->loads, 1);
    // The same fit again is the cached image; another fit is another variant.
    EXPECT_EQ(fitted->ReloadBestMatch(640, 960), fitted.Get());
    EXPECT_EQ(fitted->ReloadBestMatch(400, 600)->GetResource()->GetWidth(), 320);
    Ptr<Image> unnamed = new Image(nullptr, ImageRect{}, ImageBase::FindResource(S("bk")));
    EXPECT_DEATH(unnamed->ReloadBestMatch(0, 10), "Runtime error");
}

struct ClassCase {
    int width;
    int height;
    int platform;
    int expected;
};

// Takes the parameter interface alone, because TestWithParam would bring in a second Test base
// beside the one of KernelTest.
class LoadClassTest : public KernelTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(LoadClassTest, ClassClosestToTheScreenBaseIsLoaded) {
    FakeDevice* fake = PrepareDeviceOn(GetParam().width, GetParam().height);
    // The backend reads this field whenever it is asked for the platform, so setting it after the
    // device was prepared still counts.
    fake->platform = GetParam().platform;
    // The fake screen's base is the mean of its sides: 480x800 gives 640 and 300x400 gives 350.
    // The class with the smallest factor between the bases wins. The 100x100 case expects class 2
    // although class 6 is nearer, so on platform 3 the screen does not decide.
    EXPECT_EQ(ImageBase::GetLoadResolutionClass(), GetParam().expected);
}

// A base of 640 gives factors 2.13, 1.6, 1.25 and 2.5; a base of exactly 350 gives 1.1667 for class 6 and
// 1.1429 for class 1.
INSTANTIATE_TEST_SUITE_P(Screens, LoadClassTest,
                         ::testing::Values(ClassCase{480, 800, 5, 2}, ClassCase{300, 400, 5, 1},
                                           ClassCase{640, 960, 5, 2}, ClassCase{1536, 2048, 5, 7},
                                           ClassCase{240, 360, 5, 6}, ClassCase{100, 100, 3, 2}));

TEST_F(ImageBaseTest, ResolutionClassTables) {
    EXPECT_EQ(ImageBase::GetResolutionClassName(7)->GetString(), "1280x1920");
    EXPECT_EQ(ImageBase::GetResolutionClassIdName(6)->GetString(), "RESCLASS_240x360");
    Ptr<Size> size = ImageBase::GetResolutionClassSize(1);
    EXPECT_EQ(size->GetWidth(), 320);
    EXPECT_EQ(size->GetHeight(), 480);
    EXPECT_EQ(ImageBase::GetResolutionClass(3), 2);
    EXPECT_EQ(ImageBase::GetResolutionClass(4), 0);
    EXPECT_DEATH(ImageBase::GetResolutionClassName(3), "Runtime error");
    device->platform = 9;
    EXPECT_DEATH(ImageBase::GetLoadResolutionClass(), "Runtime error");
}

}  // namespace
}  // namespace KivTest
