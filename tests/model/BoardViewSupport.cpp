/*
 * Starts and stops a headless kernel for each board test and builds the scene to be drawn: a
 * window, an opaque backdrop and the boards on top. Launch must succeed before AddBoard, Frame or
 * Shot, since these use the window and the host it makes. Quit takes everything down again and
 * does nothing when no kernel runs, so TearDown and a repeated Launch can both call it first.
 */
#include "BoardViewSupport.h"

#include "GoldenPicture.h"
#include "HeadlessKernel.h"
#include "KIV_ActivityManager.h"
#include "KIV_Controller.h"
#include "KIV_Device.h"
#include "KIV_ImageBase.h"
#include "KIV_KernelApp.h"
#include "KIV_Solid.h"
#include "vorra/Engine.h"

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
    // Ends the kernel of an earlier Launch, so a test can launch again at another size.
    Quit();
    data = KivTest::FreshDataFolder("kiv-board");
    host = std::make_unique<Tintwell::HeadlessHost>();
    ASSERT_TRUE(KivTest::LaunchKernel(
        *host, KivTest::HeadlessOptions(width, height, KivTest::ShippedAssets(), data)));
    window = new Kiv::Window(Kiv::Device::GetDefaultScreen());
    Kiv::Ptr<Kiv::Solid> backdrop =
        Kiv::Solid::Create(window, Kiv::Ptr<Kiv::Color>(Kiv::Color::RGB(0x17324A)));
    window->AddLayer(backdrop, 0);
    backdrop->SetBounds(0, 0, window->GetWidth(), window->GetHeight());
}

void BoardViewTest::Quit() {
    if (!host) return;
    Kiv::ActivityManager::Cleanup();
    // The window is released while the host still exists; the host quits after that, and the data
    // folder goes last.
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
    board->SetSymbolsImage(Kiv::Ptr<Kiv::Image>(Named("color_symbols")));
    window->AddLayer(board, 1);
    // The local pointer ends here, so the window's hold on the layer is what keeps the returned
    // board alive.
    return board;
}

void BoardViewTest::Frame(double seconds) {
    host->Advance(seconds);
}

vorra::Bitmap BoardViewTest::Shot(const std::string& name) {
    host->Advance(vorra::Engine::Get().AnimationInterval());
    return KivTest::Screenshot(name);
}

void ExpectGolden(const vorra::Bitmap& frame, const std::string& name) {
    KivTest::ExpectGolden(frame, "tests/model/golden", name, KivTest::Tolerance{2, 1});
}

}  // namespace ModelTest
