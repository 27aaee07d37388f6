// The shipped oil sheets, assembled by the board's tile rules for every neighbour combination of
// a cell, must join without seams: across every quarter-tile border the colour changes no more than it
// does inside the tiles next to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

TEST(OilSheets, SolidTileIsUniformAndRowsAreSixDistinctColors) {
    for (const Sheet& s : ShippedOilMaps()) {
        SCOPED_TRACE(s.where);
        std::vector<Pixel> colors;
        for (int row = 0; row < 6; ++row) {
            const Bitmap solid = OilTile(s.bitmap, SOLID_COLUMN, row, s.h);
            for (int y = 0; y < s.h; ++y) {
                for (int x = 0; x < s.h; ++x)
                    ASSERT_EQ(solid.At(x, y), solid.At(0, 0));
            }
            EXPECT_EQ(solid.At(0, 0).a, 255);
            colors.push_back(solid.At(0, 0));
        }
        for (int i = 0; i < 6; ++i) {
            for (int j = i + 1; j < 6; ++j)
                EXPECT_GT(Difference(colors[i], colors[j]), 40) << i << " vs " << j;
        }
    }
}

// Linear-light RGB of an sRGB pixel.
std::array<double, 3> Linear(const Pixel& p) {
    auto lin = [](std::uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return {lin(p.r), lin(p.g), lin(p.b)};
}

using Matrix = std::array<std::array<double, 3>, 3>;

// CIELAB (D65) of a linear-light colour seen through `m` (a dichromat's simulation).
std::array<double, 3> Lab(const std::array<double, 3>& rgb, const Matrix& m) {
    std::array<double, 3> c{};
    for (int i = 0; i < 3; ++i)
        c[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.9505;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(OilSheets, RowsStayApartUnderColorVisionDeficiencies) {
    // Full-severity simulations after Machado, Oliveira and Fernandes (2009).
    struct Vision {
        const char* name;
        Matrix m;
        double minDistance;  // CIELAB distance every pair of oil colours keeps
    };
    const Vision visions[] = {
        {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, 28},
        {"deuteranopia",
         {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
         28},
        {"protanopia",
         {{{0.152286, 1.052583, -0.204868},
           {0.114503, 0.786281, 0.099216},
           {-0.003882, -0.048116, 1.051998}}},
         28},
        {"tritanopia",
         {{{1.255528, -0.076749, -0.178779},
           {-0.078411, 0.930809, 0.147602},
           {0.004733, 0.691367, 0.303900}}},
         24},
    };
    for (const Sheet& s : ShippedOilMaps()) {
        SCOPED_TRACE(s.where);
        for (const Vision& v : visions) {
            SCOPED_TRACE(v.name);
            std::vector<std::array<double, 3>> lab;
            for (int row = 0; row < 6; ++row)
                lab.push_back(Lab(Linear(OilTile(s.bitmap, SOLID_COLUMN, row, s.h).At(0, 0)), v.m));
            for (int i = 0; i < 6; ++i) {
                for (int j = i + 1; j < 6; ++j) {
                    const double d =
                        std::hypot(lab[i][0] - lab[j][0], lab[i][1] - lab[j][1], lab[i][2] - lab[j][2]);
                    EXPECT_GE(d, v.minDistance) << "colours " << i << " and " << j;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Tintwell::Art::Testing
