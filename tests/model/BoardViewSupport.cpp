#include "BoardViewSupport.h"

#include <unistd.h>

#include <cstdlib>

#include "KIV_ActivityManager.h"
#include "KIV_Controller.h"
#include "KIV_Device.h"
#include "KIV_ImageBase.h"
#include "KIV_KernelApp.h"
#include "KIV_Solid.h"
#include "vorra/Engine.h"
#include "vorra/ResourceLoader.h"

namespace Kiv {

// The board tests build their own window once the kernel runs.
Controller* _CreateAppController() {
    class QuietController : public Controller {};
    return new QuietController();
}

}  // namespace Kiv

namespace ModelTest {

namespace fs = std::filesystem;

namespace {

Kiv::Image* Named(const char* name) {
    return Kiv::ImageBase::DelayLoad(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(name)));
}

}  // namespace

void BoardViewTest::TearDown() {
    Quit();
}

void BoardViewTest::Launch(int width, int height) {
    Quit();
    data = fs::temp_directory_path() / ("kiv-board-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    host = std::make_unique<Tintwell::HeadlessHost>();
    Tintwell::HostOptions options;
    options.width = width;
    options.height = height;
    options.assetsDir = std::string(KIV_BINARY_DIR) + "/assets";
    options.dataDir = data.string() + "/";
    options.lang = "en";
    ASSERT_TRUE(host->Launch(options, std::make_unique<Kiv::KernelApp>()));
    window = new Kiv::Window(Kiv::Device::GetDefaultScreen());
    Kiv::Ptr<Kiv::Solid> backdrop =
        Kiv::Solid::Create(window, Kiv::Ptr<Kiv::Color>(Kiv::Color::RGB(0x17324A)));
    window->AddLayer(backdrop, 0);
    backdrop->SetBounds(0, 0, window->GetWidth(), window->GetHeight());
}

void BoardViewTest::Quit() {
    if (!host) return;
    Kiv::ActivityManager::Cleanup();
    window = nullptr;
    host->Quit();
    host.reset();
    fs::remove_all(data);
}

Tintwell::GameLayer* BoardViewTest::AddBoard() {
    Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer(window);
    board->SetCellsImage(Kiv::Ptr<Kiv::Image>(Named("oilmap")));
    board->SetBlicksImage(Kiv::Ptr<Kiv::Image>(Named("blicks")));
    board->SetBlicksSmallImage(Kiv::Ptr<Kiv::Image>(Named("blickssm")));
    board->SetSourceCellImage(Kiv::Ptr<Kiv::Image>(Named("srccell")));
    window->AddLayer(board, 1);
    return board;
}

void BoardViewTest::Frame(double seconds) {
    host->Advance(seconds);
}

vorra::Bitmap BoardViewTest::Shot(const std::string& name) {
    host->Advance(vorra::Engine::Get().AnimationInterval());
    fs::path folder = fs::path(KIV_BINARY_DIR) / "screenshots";
    fs::create_directories(folder);
    EXPECT_TRUE(host->Screenshot((folder / name).string()));
    vorra::Bitmap frame;
    EXPECT_TRUE(vorra::Engine::Get().ReadPixels(&frame));
    return frame;
}

namespace {

bool CloseEnough(const vorra::Bitmap& a, const vorra::Bitmap& b, std::string* why) {
    if (a.width != b.width || a.height != b.height) {
        *why = "size differs";
        return false;
    }
    std::size_t off = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 2) {
                ++off;
                break;
            }
        }
    }
    *why = std::to_string(off) + " pixels off";
    return off * 1000 <= static_cast<std::size_t>(a.width) * a.height;
}

}  // namespace

void ExpectGolden(const vorra::Bitmap& frame, const std::string& name) {
    const std::string golden = std::string(KIV_SOURCE_DIR) + "/tests/model/golden/" + name;
    if (std::getenv("KIV_UPDATE_GOLDEN") != nullptr) {
        fs::create_directories(fs::path(golden).parent_path());
        ASSERT_TRUE(vorra::SavePng(frame, golden));
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(vorra::ReadWholeFile(golden, &bytes))
        << "missing " << golden << " (make it with KIV_UPDATE_GOLDEN=1)";
    vorra::Bitmap expected;
    ASSERT_TRUE(vorra::DecodeImage(bytes.data(), bytes.size(), vorra::ImageKind::Png, &expected));
    std::string why;
    EXPECT_TRUE(CloseEnough(frame, expected, &why)) << name << ": " << why;
}

}  // namespace ModelTest
