// The program's desktop icon at every size the icon theme takes: a rounded tile, board colours that stay
// apart even at 48 pixels, the flooded region as one body, and the scalable copy.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AppIcon.h"
#include "OilArt.h"

namespace Tintwell::Art::Testing {
namespace {

// A point of the icon given in hundredths of its side.
const Pixel& At(const Bitmap& icon, double x, double y) {
    return icon.At(static_cast<int>(x * icon.Width() / 100), static_cast<int>(y * icon.Height() / 100));
}

bool Near(const Pixel& p, Rgb c, int slack) {
    auto close = [slack](std::uint8_t v, double want) { return std::abs(v - want * 255) <= slack; };
    return p.a == 255 && close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

TEST(AppIcon, EverySizeShowsTheTileTheBoardAndTheFloodedRegion) {
    const auto& oil = OilColors();
    for (const int side : APP_ICON_SIZES) {
        SCOPED_TRACE(side);
        const Bitmap icon = PaintAppIcon(side);
        ASSERT_EQ(icon.Width(), side);
        ASSERT_EQ(icon.Height(), side);
        EXPECT_EQ(icon.At(0, 0).a, 0) << "the tile's corners are rounded off";
        EXPECT_EQ(icon.At(side - 1, side - 1).a, 0);
        // Cell centres (a cell is 16.5 hundredths from 17 on): yellow at (2, 0), magenta at (3, 1).
        EXPECT_TRUE(Near(At(icon, 57.5, 24), oil[3], 70));
        EXPECT_TRUE(Near(At(icon, 74, 40.5), oil[5], 70));
        // Between two cells of the source region there is oil; between two other cells, the dark trough.
        EXPECT_TRUE(Near(At(icon, 24, 32.3), oil[0], 70));
        if (side >= 128) {
            EXPECT_TRUE(Near(At(icon, 24, 31.1), oil[0], 70)) << "a rim shows between its cells";
        }
        EXPECT_FALSE(Near(At(icon, 65.2, 24), oil[3], 70));
    }
}

TEST(AppIcon, TheScalableCopyIsWrittenOrTheFailureTold) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tintwell-icon-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(WriteAppIconSvg((dir / "tintwell.svg").string(), 128));
    std::ifstream in(dir / "tintwell.svg");
    const std::string svg(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 128 128\""), std::string::npos);
    EXPECT_NE(svg.find("<linearGradient"), std::string::npos) << "drawn as vectors, not as a picture";
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    EXPECT_FALSE(WriteAppIconSvg((dir / "missing" / "tintwell.svg").string(), 128));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Tintwell::Art::Testing
