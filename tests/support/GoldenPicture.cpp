/*
 * Draws and saves the engine's frame, and judges a frame against a stored PNG. ExpectGolden loads
 * the golden, lets CloseEnough count the deviating pixels, and leaves a picture for inspection
 * when there are too many. Failures are reported through GoogleTest, so these functions must run
 * inside a test.
 */
#include "GoldenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "vorra/Engine.h"
#include "vorra/ResourceLoader.h"

namespace KivTest {

namespace fs = std::filesystem;

fs::path ScreenshotsFolder() {
    const fs::path folder = fs::path(KIV_BINARY_DIR) / "screenshots";
    fs::create_directories(folder);
    return folder;
}

vorra::Bitmap Screenshot(const std::string& name) {
    vorra::Engine& engine = vorra::Engine::Get();
    engine.Draw();
    vorra::Bitmap frame;
    EXPECT_TRUE(engine.ReadPixels(&frame));
    EXPECT_TRUE(vorra::SavePng(frame, (ScreenshotsFolder() / name).string())) << name;
    return frame;
}

bool CloseEnough(const vorra::Bitmap& a, const vorra::Bitmap& b, Tolerance tolerance, std::string* why) {
    // Must come first: the loop below indexes b with a's offsets.
    if (a.width != b.width || a.height != b.height) {
        *why = "size differs";
        return false;
    }
    std::size_t off = 0;
    // Four bytes make a pixel; the inner loop skips the fourth, so alpha differences don't count.
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance.channel) {
                ++off;
                // One deviating channel is enough, so a pixel is counted once.
                break;
            }
        }
    }
    *why = std::to_string(off) + " pixels off";
    // Multiplying instead of dividing avoids rounding: for 100 x 100 pixels and offPerMille 2, 20
    // off pixels pass (20000 <= 20000) and 21 fail.
    return off * 1000 <= static_cast<std::size_t>(tolerance.offPerMille) * a.width * a.height;
}

void ExpectGolden(const vorra::Bitmap& frame, const std::string& goldenFolder, const std::string& name,
                  Tolerance tolerance) {
    const fs::path golden = fs::path(KIV_SOURCE_DIR) / goldenFolder / name;
    // An update doesn't return early: the new golden is read back and compared like any other.
    if (std::getenv("KIV_UPDATE_GOLDEN") != nullptr) {
        fs::create_directories(golden.parent_path());
        ASSERT_TRUE(vorra::SavePng(frame, golden.string()));
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(vorra::ReadWholeFile(golden.string(), &bytes))
        << "missing " << golden.string() << " (make it with KIV_UPDATE_GOLDEN=1)";
    vorra::Bitmap expected;
    ASSERT_TRUE(vorra::DecodeImage(bytes.data(), bytes.size(), vorra::ImageKind::Png, &expected));
    fs::path actual = golden;
    // menu.png becomes menu.actual.png in the same folder.
    actual.replace_extension(".actual.png");
    std::string why;
    if (CloseEnough(frame, expected, tolerance, &why)) {
        // Removing a file that doesn't exist is no error.
        fs::remove(actual);
        return;
    }
    ADD_FAILURE() << name << ": " << why << " (the frame is " << actual.string() << ")";
    EXPECT_TRUE(vorra::SavePng(frame, actual.string()));
}

}  // namespace KivTest
