// Shared fixture of the backend tests: a resource folder with small scrambled image lists and pages, a
// fresh writable folder, and the kernel launched with the demo controller in the headless host; and the same
// on the resource folder the build assembles.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_Device.h"
#include "KIV_KernelApp.h"
#include "KIV_PDWindowSite.h"
#include "KIV_ResourceScrambling.h"
#include "vorra/Bitmap.h"
#include "vorra/Engine.h"

namespace KivTest {

namespace fs = std::filesystem;

// A window site that logs every call; key answers are set by the test.
class LoggingWindowSite : public Kiv::PDWindowSite {
public:
    // The call is logged before the answer is given, so refused keys show too. The answer steers
    // the back key: after true only "down -1" appears, after false "up -1" follows.
    bool OnKeyDown(int key) override {
        log.push_back("down " + std::to_string(key));
        return handleKeyDown;
    }
    bool OnKeyUp(int key) override {
        log.push_back("up " + std::to_string(key));
        return handleKeyUp;
    }
    // Coordinates are cut to whole numbers and the last two arguments are left out of the log.
    // They count from the usable area: with a top indent of 20, a touch at (100, 25) is logged as
    // "begin 100,5".
    bool OnSingleTouchBegin(double x, double y, int, int) override {
        log.push_back("begin " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
        return true;
    }
    bool OnSingleTouchMove(double x, double y) override {
        log.push_back("move " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
        return true;
    }
    bool OnSingleTouchEnd() override {
        log.push_back("end");
        return true;
    }
    bool OnSingleTouchCancel() override {
        log.push_back("cancel");
        return true;
    }
    void OnCaptureLost() override { log.push_back("capture lost"); }
    void OnSize() override { log.push_back("size"); }

    // With both answers false the back key passes through the window unhandled and ends the
    // application.
    bool handleKeyDown = false;
    bool handleKeyUp = false;
    std::vector<std::string> log;
};

class BackendTest : public ::testing::Test {
protected:
    // At most 16: the highest colour value is then 16 * 15 = 240, while a larger page would
    // overflow the byte and repeat colours.
    static constexpr int PAGE_SIZE = 16;

    void SetUp() override {
        root = fs::temp_directory_path() / ("kiv-backend-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left, since old settings would
        // change the launch count.
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        fs::create_directories(root / "data");
        WritePage("640x960_page1.png");
        WritePage("320x480_page1.png");
        // An item reads name@x@y@width@height. The number after "optsav" is one above the part
        // index, and "ar" marks a part stored turned: frame_ar_optsav2 is part 1, stored 2 x 4 and
        // used as 4 x 2. With parts 4 and 7 the frame becomes 4 wide and 2 + 2 + 3 = 7 high.
        WriteScrambled("640x960.imglist",
                       "@640x960_page1.png\nstar@0@0@8@8\nmoon@8@8@8@8\nframe_a_optsav5@8@0@4@2\n"
                       "frame_ar_optsav2@0@8@2@4\nframe_a_optsav8@12@0@4@3\n");
        WriteScrambled("320x480.imglist", "@320x480_page1.png\nstar@0@0@4@4\n");
        // This list and the next have no items, so their pages are not written.
        WriteScrambled("240x360.imglist", "@240x360_page1.png\n");
        WriteScrambled("1280x1920.imglist", "@1280x1920_page1.png\n");
    }
    void TearDown() override {
        // The host must go first, while the folders it was launched on still exist.
        host.reset();
        fs::remove_all(root);
    }

    // Not called by SetUp, so a test can first damage or remove files. The data folder outlives
    // the host, so a second launch in one test reads the settings of the first. Reset the host
    // before that: the assignment builds the new one before destroying the old.
    bool Launch() {
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options;
        options.width = 640;
        options.height = 960;
        options.assetsDir = (root / "assets").string();
        options.dataDir = (root / "data").string();
        options.lang = "en";
        return host->Launch(options, std::make_unique<Kiv::KernelApp>());
    }
    std::string SettingsPath() const { return (root / "data" / "settings2.dat").string(); }

    // Pixel (x, y) of a page is (16x, 16y, 7, 255): every position is told apart by its colour.
    void WritePage(const std::string& name) {
        vorra::Bitmap page(PAGE_SIZE, PAGE_SIZE);
        for (int y = 0; y < PAGE_SIZE; ++y) {
            for (int x = 0; x < PAGE_SIZE; ++x) {
                std::uint8_t* p = page.Pixel(x, y);
                p[0] = static_cast<std::uint8_t>(16 * x);
                p[1] = static_cast<std::uint8_t>(16 * y);
                p[2] = 7;
                p[3] = 255;
            }
        }
        fs::path file = root / "assets" / name;
        ASSERT_TRUE(vorra::SavePng(page, file.string()));
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Closed before the same file is overwritten with its scrambled bytes.
        in.close();
        WriteScrambled(name, bytes);
    }
    // Takes the bytes by value because they are scrambled in place.
    void WriteScrambled(const std::string& name, std::string bytes) {
        Kiv::ResourceScrambling::Scramble(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
        std::ofstream(root / "assets" / name, std::ios::binary) << bytes;
    }

    fs::path root;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};

// The kernel on the resource folder the build assembles; a test skips where the build has not assembled it.
class ShippedBackendTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        shipped = ShippedAssets();
        // The skip also keeps the test body from running.
        if (!fs::exists(shipped / "640x960.imglist"))
            GTEST_SKIP() << "the resource folder is not assembled here";
    }

    // Only the resources are the shipped ones; settings go to the fresh data folder. The fixed
    // default seed gives each run the same start.
    bool LaunchShipped(int width, int height, std::uint32_t seed = 1) {
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options = HeadlessOptions(width, height, shipped, root / "data");
        options.seed = seed;
        return LaunchKernel(*host, options);
    }

    // Set by SetUp; TearDown deletes only root.
    fs::path shipped;
};

}  // namespace KivTest
