// Image layers: tile geometry, sprites fitting the variant of their size, loaders sharing their tiles,
// sheet items' sub-rectangles, and the nine-part and three-part panels at ordinary, tiny and negative sizes.
#include "ImageTestSupport.h"
#include "KIV_DelayAction.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_ImageLoader.h"
#include "KIV_SequentialAction.h"
#include "KIV_SetImageAction.h"
#include "KIV_SplittedSprite.h"
#include "KIV_Sprite.h"
#include "KIV_SpriteSheet.h"
#include "KIV_SpriteSheetItem.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Gives "none" for a null image, so a missing image shows as a readable mismatch instead of a
// crash.
std::string RectOf(Image* image) {
    if (!image) return "none";
    const ImageRect& r = image->GetRect();
    return Num(r.x) + "," + Num(r.y) + " " + Num(r.width) + "x" + Num(r.height);
}

// The cast goes sideways from the image interface to the fake's common base and is not checked, so
// the layer must come from the fake drawing backend.
std::string BoundsOf(PDImageLayer* layer) {
    auto* fake = dynamic_cast<FakePDLayer*>(layer);
    return Num(fake->left) + "," + Num(fake->top) + " " + Num(fake->width) + "x" + Num(fake->height);
}

// Gaps also surround the grid, so 3 columns have 4 of them: (100 - 4 x 4) / 3 = 28, and one row
// has two: 30 - 2 x 4 = 22. Column 2 starts at 4 + 2 x (28 + 4) = 68. Column 3 does not exist, and
// 40 columns need 164 pixels for gaps alone, so both give null.
TEST_F(ImageLayerTest, TilesLieBetweenGapsAndTooSmallOnesAreNone) {
    Ptr<Image> strip = Loaded(100, 30);
    EXPECT_EQ(ImageLoaderBase::TileWidth(strip, 3, 4), 28);
    EXPECT_EQ(ImageLoaderBase::TileHeight(strip, 1, 4), 22);
    EXPECT_EQ(RectOf(Ptr<Image>(ImageLoaderBase::CutTile(strip, 3, 1, 4, 2, 0))), "68,4 28x22");
    EXPECT_EQ(ImageLoaderBase::CutTile(strip, 3, 1, 4, 3, 0), nullptr);
    EXPECT_EQ(ImageLoaderBase::CutTile(strip, 40, 1, 4, 0, 0), nullptr);
}

// An image answers its rectangle's size, its whole texture's while the rectangle is empty, and its resource's
// while unloaded; sub-images are cut inside it from the same texture.
TEST_F(ImageLayerTest, ImagesAnswerTheirSizeAndCutSubImagesInsideThemselves) {
    Ptr<Image> strip = Loaded(100, 30);
    EXPECT_EQ(strip->GetWidth(), 100);
    EXPECT_EQ(strip->GetHeight(), 30);
    Ptr<Image> part = strip->CreateSubImage(10, 5, 20, 10);
    EXPECT_EQ(RectOf(part), "10,5 20x10");
    EXPECT_EQ(part->GetTexture(), strip->GetTexture());
    EXPECT_EQ(part->GetResource(), nullptr);
    // Positions count from the part's own corner: 10 + 2 and 5 + 3. The piece ends exactly on the
    // part's right and bottom edges, which is still allowed.
    EXPECT_EQ(RectOf(Ptr<Image>(part->CreateSubImage(2, 3, 18, 7))), "12,8 18x7");
    // The largest piece with the ratio 1 : 1 is 30 x 30, and 2 centres it: (100 - 30) / 2 = 35. On
    // the next line the ratio 4 : 1 gives 100 x 25, and the vertical 1 puts it at the bottom, 30 -
    // 25 = 5.
    EXPECT_EQ(RectOf(Ptr<Image>(strip->CreateSubImageToFit(1, 1, 2, 2))), "35,0 30x30");
    EXPECT_EQ(RectOf(Ptr<Image>(strip->CreateSubImageToFit(4, 1, 0, 1))), "0,5 100x25");

    Register("bk", {{240, 360}});
    Ptr<Image> unloaded = ImageBase::DelayLoad(S("bk"));
    EXPECT_FALSE(unloaded->IsLoaded());
    EXPECT_EQ(unloaded->GetWidth(), 240);
    EXPECT_EQ(unloaded->GetHeight(), 360);

    EXPECT_DEATH(part->CreateSubImage(-1, 0, 5, 5), "Runtime error");
    // 16 + 5 = 21 passes the part's width of 20. The texture has pixels there, but the limit is
    // the part's own rectangle.
    EXPECT_DEATH(part->CreateSubImage(16, 0, 5, 5), "Runtime error") << "beyond the right edge";
    EXPECT_DEATH(part->CreateSubImage(0, 0, 0, 5), "Runtime error");
    EXPECT_DEATH(part->CreateSubImage(0, 6, 5, 5), "Runtime error") << "beyond the bottom edge";
    EXPECT_DEATH(unloaded->CreateSubImage(0, 0, 5, 5), "Runtime error");
    EXPECT_DEATH(strip->CreateSubImageToFit(0, 1, 2, 2), "Runtime error");
    EXPECT_DEATH(unloaded->CreateSubImageToFit(1, 1, 2, 2), "Runtime error");
}

// A size given to the sprite and the variant that must be loaded for it. The registered widths all
// differ, so the width alone identifies the variant.
struct FitCase {
    double width;
    double height;
    int variant;  // registered width of the variant shown; -1 none
    const char* why;
};

class SpriteFitTest : public ImageLayerTest, public ::testing::WithParamInterface<FitCase> {};

// Variants 100 x 30 (first: the unfitted image, tiles 28 x 22), 166 x 47 and 332 x 94 of a strip of 3 tiles
// with gap 4.
TEST_P(SpriteFitTest, TiledSpriteAsksForTheImageThatShowsOneTileAtItsSize) {
    Register("strip", {{100, 30}, {166, 47}, {332, 94}});
    Ptr<Sprite> sprite = Sprite::Create(window, S("strip"));
    // The grid is set before the size, so that the first request is already for an image of the
    // whole strip and not of a single tile.
    sprite->SetTileDimension(3, 1, 4);
    holder->AddLayer(sprite, 0);
    EXPECT_EQ(device->loads, 0) << "nothing loads before the sprite has a size";
    sprite->SetSize(GetParam().width, GetParam().height);
    FakePDImageLayer* shown = drawing->imageLayers.at(0);
    EXPECT_EQ(VariantWidth(shown->image), GetParam().variant) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpriteFitTest,
                         ::testing::Values(FitCase{50, 50, 166, "tile 50 x 39: 3 x 50 + 16 by 39 + 8"},
                                           FitCase{50.9, 50.9, 166, "sizes are truncated first"},
                                           FitCase{100, 100, 332, "tile 100 x 79: 316 x 95"},
                                           FitCase{0.9, 50, -1, "below one pixel wide"},
                                           FitCase{50, -3, -1, "negative height"},
                                           FitCase{0, 0, -1, "no size"}));

// While the mode is on, size changes load nothing, so a running resize does not fetch an image for
// every step. Switching it off is enough to load the fitting variant, without another SetSize. Two
// loads in all prove that nothing was fetched in between.
TEST_F(ImageLayerTest, SpriteInResizingModeKeepsItsImageAndCatchesUpAfterwards) {
    Register("bk", {{240, 360}, {640, 960}});
    Ptr<Sprite> sprite = Sprite::Create(window, S("bk"));
    holder->AddLayer(sprite, 0);
    sprite->SetSize(240, 360);
    FakePDImageLayer* shown = drawing->imageLayers.at(0);
    EXPECT_EQ(VariantWidth(shown->image), 240);
    sprite->SetResizingMode(true);
    sprite->SetSize(640, 960);
    EXPECT_EQ(VariantWidth(shown->image), 240);
    sprite->SetResizingMode(false);
    EXPECT_EQ(VariantWidth(shown->image), 640);
    EXPECT_EQ(device->loads, 2);
}

TEST_F(ImageLayerTest, SpriteOptimalSizesKeepTheTileProportions) {
    Ptr<Sprite> sprite = Sprite::Create(window, Ptr<Image>(Loaded(100, 30)));
    sprite->SetTileDimension(3, 1, 4);
    EXPECT_DOUBLE_EQ(sprite->GetOptimalWidth(22), 28);
    EXPECT_DOUBLE_EQ(sprite->GetOptimalWidth(44), 56);
    EXPECT_DOUBLE_EQ(sprite->GetOptimalHeight(14), 11);
    // Fits the tile into the box: the width of 56 allows a height of 44, while using the full
    // height of 100 would need a width of about 127.
    sprite->AdjustSize(56, 100);
    EXPECT_DOUBLE_EQ(sprite->GetWidth(), 56);
    EXPECT_DOUBLE_EQ(sprite->GetHeight(), 44);
    EXPECT_DEATH(sprite->SetTilePosition(3, 0), "Runtime error");
}

TEST_F(ImageLayerTest, SetImageActionGivesTheSpriteItsImageOnlyWhenItsTimeComes) {
    Ptr<Image> first = Loaded(10, 10);
    Ptr<Image> second = Loaded(20, 20);
    Ptr<Sprite> sprite = Sprite::Create(window, first);
    holder->AddLayer(sprite, 0);
    sprite->SetSize(10, 10);
    // Builds a new sequence each time, because the first one is used up by the cancelled run.
    auto make = [&] {
        return SequentialAction::Combine(new DelayAction(0.5), new SetImageAction(sprite, second));
    };
    Ptr<Action> cancelled = make();
    cancelled->Start(sprite);
    ActivityManager::ProcessTimedObjects(0.25);
    cancelled->Cancel();
    // At 0.25 seconds the delay is not over, so the image action has not started and cancelling
    // has nothing to undo.
    EXPECT_EQ(sprite->GetImage(), first.Get());

    Ptr<Action> done = make();
    done->Start(sprite);
    ActivityManager::ProcessTimedObjects(0.25);
    EXPECT_EQ(sprite->GetImage(), first.Get());
    ActivityManager::ProcessTimedObjects(0.25);
    EXPECT_EQ(sprite->GetImage(), second.Get());
    EXPECT_EQ(drawing->imageLayers.at(0)->image, second.Get());

    Ptr<Layer> plain = new Layer(window);
    // The target is checked when the action is built, not when it fires: a layer that is no sprite
    // is refused here, and a null one already by the base class, as the file names in the messages
    // show.
    EXPECT_DEATH(new SetImageAction(plain, second), "Runtime error KIV_SetImageAction.cpp");
    EXPECT_DEATH(new SetImageAction(nullptr, second), "Runtime error KIV_LayerInstantAction.cpp");
}

// The loader and the sprites are children of one parent layer. With a 2 x 1 grid without gaps, a
// tile size of 32 x 32 asks for the 64 x 32 variant, and 64 x 64 for the 128 x 64 one.
class LoaderTest : public ImageLayerTest {
protected:
    void SetUp() override {
        // Must run first, as it sets up the window and holder that the following lines use.
        ImageLayerTest::SetUp();
        Register("balls", {{64, 32}, {128, 64}});
        parent = new Layer(window);
        holder->AddLayer(parent, 0);
        parent->SetSize(300, 300);
        loader = ImageLoader::Create(parent, S("balls"), 2, 1, 0);
        loader->SetContentSize(32, 32);
    }
    // The local Ptr ends on return and the parent then keeps the sprite, so the raw pointer is
    // good only while the sprite stays there. A test that removes the sprite has to hold it in its
    // own Ptr.
    Sprite* AddSprite(int tileX) {
        Ptr<Sprite> sprite = new Sprite(window);
        sprite->SetImageLoader(loader);
        sprite->SetTilePosition(tileX, 0);
        parent->AddLayer(sprite, 1);
        return sprite;
    }
    Ptr<Layer> parent;
    Ptr<ImageLoader> loader;
};

TEST_F(LoaderTest, SpritesShowTheLoadersTilesAndFollowItsVariant) {
    Sprite* left = AddSprite(0);
    Sprite* right = AddSprite(1);
    EXPECT_EQ(RectOf(left->GetDisplayedImage()), "0,0 32x32");
    EXPECT_EQ(RectOf(right->GetDisplayedImage()), "32,0 32x32");
    EXPECT_EQ(left->GetDisplayedImage(), loader->GetTileImage(0, 0)) << "tiles are cut once";
    // The sprites are not touched, yet the right one now shows a tile of the larger variant: the
    // loader passes new tiles on to the sprites in its list.
    loader->SetContentSize(64, 64);
    EXPECT_EQ(RectOf(right->GetDisplayedImage()), "64,0 64x64");
    EXPECT_DOUBLE_EQ(right->GetOptimalHeight(128), 128);
}

// The count falls from 3 to 1 when one sprite takes its own image and another goes to a second
// loader, and to 0 when the last is removed. A sprite that leaves keeps the image it was showing.
TEST_F(LoaderTest, SpriteThatLeavesItsLoaderOrItsParentLeavesTheList) {
    Sprite* own = AddSprite(0);
    Sprite* moved = AddSprite(0);
    Ptr<Sprite> removed = AddSprite(1);
    ASSERT_EQ(loader->GetSpriteCount(), 3);

    own->SetImage(Ptr<Image>(Loaded(10, 10)));
    EXPECT_EQ(own->GetImageLoader(), nullptr);
    Ptr<ImageLoader> other = ImageLoader::Create(parent, S("balls"), 2, 1, 0);
    moved->SetImageLoader(other);
    EXPECT_EQ(loader->GetSpriteCount(), 1);
    EXPECT_EQ(other->GetSpriteCount(), 1);

    removed->RemoveFromParent();
    EXPECT_EQ(loader->GetSpriteCount(), 0) << "at once, not at the next reload";
    EXPECT_EQ(removed->GetImageLoader(), nullptr);
    Ptr<Image> before = removed->GetDisplayedImage();
    loader->SetContentSize(64, 64);
    EXPECT_EQ(removed->GetDisplayedImage(), before.Get()) << "a sprite that left is no longer updated";
}

// Having no parent yet is not the same as having left one: the waiting sprite is still served.
// Changing its z-order must not count as leaving either, though it changes its place among the
// window's layers.
TEST_F(LoaderTest, SpriteNotYetPlacedIsServedAndOnlyLeavingItsParentOrWindowDropsIt) {
    Ptr<Sprite> waiting = new Sprite(window);
    waiting->SetImageLoader(loader);
    loader->SetContentSize(64, 64);
    EXPECT_EQ(RectOf(waiting->GetDisplayedImage()), "0,0 64x64")
        << "a sprite still to be placed keeps its tiles";
    EXPECT_EQ(loader->GetSpriteCount(), 1);

    window->AddLayer(waiting, 1);
    waiting->ChangeZOrder(2);
    EXPECT_EQ(loader->GetSpriteCount(), 1);
    window->RemoveLayer(waiting);
    EXPECT_EQ(loader->GetSpriteCount(), 0);
    EXPECT_EQ(waiting->GetImageLoader(), nullptr);
}

TEST_F(LoaderTest, SpritesOutliveTheirLoaderWithoutReferringToIt) {
    Ptr<Sprite> sprite = AddSprite(1);
    // The loader is held twice, by its parent and by the fixture. Both must let go before the
    // sweep can delete it. The sprite's link to it must then read null, while the tile it shows
    // stays alive.
    loader->RemoveFromParent();
    loader = nullptr;
    Object::DeleteUnused();
    EXPECT_EQ(sprite->GetImageLoader(), nullptr);
    EXPECT_NE(sprite->GetDisplayedImage(), nullptr);
}

TEST_F(ImageLayerTest, SheetItemsShowTheirTileOrAPartOfIt) {
    Ptr<SpriteSheet> sheet = new SpriteSheet(window);
    holder->AddLayer(sheet, 0);
    sheet->SetTileDimension(3, 1, 4);
    Ptr<SpriteSheetItem> item = new SpriteSheetItem(window);
    sheet->AddLayer(item, 0);
    // The position is chosen before the sheet has an image; the item gets its tile once the image
    // and size arrive.
    item->SetTilePosition(2, 0);
    sheet->SetImage(Ptr<Image>(Loaded(100, 30)));
    sheet->SetContentSize(100, 30);
    EXPECT_EQ(RectOf(item->GetShownImage()), "68,4 28x22");
    // The values are fractions of the tile, not pixels: half of 28 is 14. A width of 0.01 comes to
    // 0.28 pixels, less than one, so no image is shown. A start of 0.6 plus a width of 0.5 passes
    // 1 and is fatal.
    item->SetImageSubRect(0, 0, 0.5, 1);
    EXPECT_EQ(RectOf(item->GetShownImage()), "68,4 14x22");
    item->SetImageSubRect(0.5, 0, 0.01, 1);
    EXPECT_EQ(item->GetShownImage(), nullptr);
    EXPECT_DEATH(item->SetImageSubRect(0.6, 0, 0.5, 1), "Runtime error");
    EXPECT_DEATH(item->SetTilePosition(3, 0), "Runtime error");
}

struct PanelCase {
    double width;
    double height;
    // A bit mask of the borders shown: 15 sets all four, and 14 leaves out the top one.
    int sides;
    // Bounds of the parts of column 0, 1, 2 in row 0, then of rows 0, 1, 2 in column 0; empty: untouched.
    std::vector<std::string> columns;
    std::vector<std::string> rows;
};

class PanelTest : public ImageLayerTest, public ::testing::WithParamInterface<PanelCase> {};

// A 90 x 90 panel image (one delay-loaded variant) with splits of 0.33: borders of 29 pixels.
TEST_P(PanelTest, PartsTakeTheirBorderAndTheCentreTheRest) {
    Register("msgbox", {{90, 90}});
    Ptr<SplittedSprite> panel = SplittedSprite::Create(window, S("msgbox"));
    panel->SetVisibleSides(GetParam().sides);
    holder->AddLayer(panel, 0);
    panel->SetSize(GetParam().width, GetParam().height);
    std::vector<std::string> columns, rows;
    for (int i = 0; i < 3; ++i) {
        // Leaves both lists empty, to match a case in which the parts are not laid out at all.
        if (GetParam().columns.empty()) break;
        columns.push_back(BoundsOf(panel->GetPartLayer(i, 0)));
        rows.push_back(BoundsOf(panel->GetPartLayer(0, i)));
    }
    EXPECT_EQ(columns, GetParam().columns);
    EXPECT_EQ(rows, GetParam().rows);
    if (GetParam().columns.empty()) {
        EXPECT_EQ(device->loads, 0);
        EXPECT_EQ(dynamic_cast<FakePDImageLayer*>(panel->GetPartLayer(1, 1))->image, nullptr);
        return;
    }
    // The source pixels do not depend on the panel's size: 90 - 2 x 29 = 32 in each direction.
    // Only the bounds on screen stretch.
    EXPECT_EQ(RectOf(dynamic_cast<FakePDImageLayer*>(panel->GetPartLayer(1, 1))->image), "29,29 32x32");
    EXPECT_FALSE(dynamic_cast<FakePDImageLayer*>(panel->GetPartLayer(1, 1))->interpolation);
}

// In the 200 wide case the centre gets 200 - 58 = 142 and the right column starts at 171. At 1 x 1
// the first part gets half a pixel, cut to 0, and the last the remaining 1. Sizes below one pixel
// and negative ones leave the parts alone.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PanelTest,
    ::testing::Values(
        PanelCase{
            90, 90, 15, {"0,0 29x29", "29,0 32x29", "61,0 29x29"}, {"0,0 29x29", "0,29 29x32", "0,61 29x29"}},
        // 50 - 58 < 0: the top row takes half the height, the middle none, the bottom the rest.
        PanelCase{200,
                  50,
                  15,
                  {"0,0 29x25", "29,0 142x25", "171,0 29x25"},
                  {"0,0 29x25", "0,25 29x0", "0,25 29x25"}},
        // No top border (14): the top row has no height.
        PanelCase{
            100, 100, 14, {"0,0 29x0", "29,0 42x0", "71,0 29x0"}, {"0,0 29x0", "0,0 29x71", "0,71 29x29"}},
        PanelCase{1, 1, 15, {"0,0 0x0", "0,0 0x0", "0,0 1x0"}, {"0,0 0x0", "0,0 0x0", "0,0 0x1"}},
        PanelCase{0.5, 200, 15, {}, {}}, PanelCase{200, 0.99, 15, {}, {}}, PanelCase{-40, 50, 15, {}, {}},
        PanelCase{30, -1, 15, {}, {}}));

// A split of no pixels leaves its parts empty; the others are still cut only once per image.
TEST_F(ImageLayerTest, PanelWithAnEmptySideCutsItsPartsOncePerImage) {
    Register("msgbox", {{90, 90}});
    // Without a left border the centre's source starts at 0 and is 90 - 29 = 61 wide.
    Ptr<SplittedSprite> panel = SplittedSprite::Create(window, S("msgbox"), 0, 0.33, 0.33, 0.33);
    holder->AddLayer(panel, 0);
    panel->SetSize(200, 100);
    auto shown = [&](int column, int row) {
        return dynamic_cast<FakePDImageLayer*>(panel->GetPartLayer(column, row))->image.Get();
    };
    Image* centre = shown(1, 1);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(RectOf(centre), "0,29 61x32");
    EXPECT_EQ(shown(0, 1), nullptr) << "the left column has no pixels";
    panel->SetSize(300, 120);
    // Compares pointers: a new size moves and stretches the parts but must not cut them again. The
    // centre grows to 300 - 29 = 271 by 120 - 58 = 62.
    EXPECT_EQ(shown(1, 1), centre);
    EXPECT_EQ(BoundsOf(panel->GetPartLayer(1, 1)), "0,29 271x62");
}

struct BarCase {
    double width;
    double height;
    std::vector<std::string> parts;  // left, centre, right; empty: untouched
};

class BarTest : public ImageLayerTest, public ::testing::WithParamInterface<BarCase> {};

// A 200 x 20 bar image with splits of 0.1: ends of 20 pixels, 40 when drawn 40 high.
TEST_P(BarTest, EndsKeepTheirProportionsAndTheMiddleStretches) {
    Register("progress_panel", {{200, 20}});
    Ptr<HorzSplittedSprite> bar = HorzSplittedSprite::Create(window, S("progress_panel"), 0.1, 0.1);
    holder->AddLayer(bar, 0);
    bar->SetSize(GetParam().width, GetParam().height);
    std::vector<std::string> parts;
    if (!GetParam().parts.empty()) {
        for (PDImageLayer* part : {bar->GetLeftLayer(), bar->GetCentreLayer(), bar->GetRightLayer()})
            parts.push_back(BoundsOf(part));
    }
    EXPECT_EQ(parts, GetParam().parts);
    // A size below one pixel must not even trigger the load; other sizes load the image once for
    // all three parts.
    EXPECT_EQ(device->loads, GetParam().parts.empty() ? 0 : 1);
}

// At 100 wide the middle gets 100 - 2 x 40 = 20. At 60 nothing is left for it, and the ends keep
// their 40 pixels, so the right one reaches 80, past the bar's edge. The panel instead shrinks its
// borders when space runs out.
INSTANTIATE_TEST_SUITE_P(Sizes, BarTest,
                         ::testing::Values(BarCase{100, 40, {"0,0 40x40", "40,0 20x40", "60,0 40x40"}},
                                           BarCase{60, 40, {"0,0 40x40", "40,0 0x40", "40,0 40x40"}},
                                           BarCase{0.7, 40, {}}, BarCase{100, -5, {}},
                                           BarCase{-100, 20, {}}));

}  // namespace
}  // namespace KivTest
