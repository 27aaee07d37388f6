// The shipped oil sheets, assembled by the board view's tile rules for every neighbour combination of
// a cell, must join without seams: across every quarter-tile border the colour changes no more than it
// does inside the tiles next to it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssetFolder.h"
#include "BoardPreview.h"

namespace Tintwell::Art::Testing {
namespace {

struct Sheet {
    std::string where;
    Bitmap bitmap;
    int h = 0;
};

// Every oilmap of the folder: list items of each class and the loose files.
std::vector<Sheet> ShippedOilMaps() {
    std::vector<Sheet> sheets;
    for (const std::string& name : ResourceList()) {
        if (name.ends_with(".imglist")) {
            const auto text = ReadResource(name);
            if (!text) continue;
            const ParsedList parsed = ParseImageList(std::string(text->begin(), text->end()));
            for (const ListItem& it : parsed.items) {
                if (it.name != "oilmap") continue;
                const auto page = DecodeResource(it.page);
                if (!page) continue;
                sheets.push_back(
                    {it.page, page->Crop(it.x, it.y, it.width, it.height), (it.height - 7 * OIL_GAP) / 6});
            }
        } else if (name.starts_with("oilmap_")) {
            const auto b = DecodeResource(name);
            if (b) sheets.push_back({name, *b, (b->Height() - 7 * OIL_GAP) / 6});
        }
    }
    return sheets;
}

// Colour weighted by coverage, so fully transparent pixels compare equal whatever their stored colour.
std::array<int, 4> Premultiplied(const Pixel& p) {
    return {p.r * p.a / 255, p.g * p.a / 255, p.b * p.a / 255, p.a};
}

int Difference(const Pixel& a, const Pixel& b) {
    const auto pa = Premultiplied(a);
    const auto pb = Premultiplied(b);
    int d = 0;
    for (int k = 0; k < 4; ++k)
        d = std::max(d, std::abs(pa[k] - pb[k]));
    return d;
}

// The worst excess of the step across a seam over the steps beside it, over all seams of the picture.
int WorstSeam(const Bitmap& b, int h) {
    int worst = 0;
    for (int x0 = h; x0 < b.Width(); x0 += h) {
        for (int y = 0; y < b.Height(); ++y) {
            const int across = Difference(b.At(x0 - 1, y), b.At(x0, y));
            const int beside = std::max(Difference(b.At(x0 - 2, y), b.At(x0 - 1, y)),
                                        Difference(b.At(x0, y), b.At(x0 + 1, y)));
            worst = std::max(worst, across - beside);
        }
    }
    for (int y0 = h; y0 < b.Height(); y0 += h) {
        for (int x = 0; x < b.Width(); ++x) {
            const int across = Difference(b.At(x, y0 - 1), b.At(x, y0));
            const int beside = std::max(Difference(b.At(x, y0 - 2), b.At(x, y0 - 1)),
                                        Difference(b.At(x, y0), b.At(x, y0 + 1)));
            worst = std::max(worst, across - beside);
        }
    }
    return worst;
}

// A 3x3 board whose centre has colour a and whose eight neighbours are a where the pattern's bit is set.
PreviewBoard Neighbourhood(int pattern, int a) {
    PreviewBoard b;
    b.width = b.height = 3;
    b.cells.assign(9, (a + 1) % 6);
    b.cells[4] = a;
    const int around[8] = {0, 1, 2, 3, 5, 6, 7, 8};
    for (int k = 0; k < 8; ++k) {
        if (pattern & (1 << k)) b.cells[around[k]] = a;
    }
    return b;
}

TEST(OilSheets, QuarterTilesJoinWithoutSeamsForEveryNeighbourCombination) {
    const std::vector<Sheet> sheets = ShippedOilMaps();
    ASSERT_EQ(sheets.size(), 8u) << "two oil sheets per class";
    constexpr int TOLERANCE = 12;
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.where + " tile " + std::to_string(s.h));
        ASSERT_EQ(s.bitmap.Width(), OilMapWidth(s.h));
        int worst = 0;
        for (int pattern = 0; pattern < 256; ++pattern) {
            worst = std::max(
                worst,
                WorstSeam(ComposeQuarters(Neighbourhood(pattern, pattern % 6), 2 * s.h, s.bitmap), s.h));
        }
        for (const PreviewBoard& board : SampleBoards())
            worst = std::max(worst, WorstSeam(ComposeQuarters(board, 2 * s.h, s.bitmap), s.h));
        EXPECT_LE(worst, TOLERANCE);
    }
}

TEST(OilSheets, SolidTileIsUniformAndRowsAreSixDistinctColours) {
    for (const Sheet& s : ShippedOilMaps()) {
        SCOPED_TRACE(s.where);
        std::vector<Pixel> colours;
        for (int row = 0; row < 6; ++row) {
            const Bitmap solid = OilTile(s.bitmap, SOLID_COLUMN, row, s.h);
            for (int y = 0; y < s.h; ++y) {
                for (int x = 0; x < s.h; ++x)
                    ASSERT_EQ(solid.At(x, y), solid.At(0, 0));
            }
            EXPECT_EQ(solid.At(0, 0).a, 255);
            colours.push_back(solid.At(0, 0));
        }
        for (int i = 0; i < 6; ++i) {
            for (int j = i + 1; j < 6; ++j)
                EXPECT_GT(Difference(colours[i], colours[j]), 40) << i << " vs " << j;
        }
    }
}

}  // namespace
}  // namespace Tintwell::Art::Testing
