#include "HeadlessKernel.h"

#include <unistd.h>

#include <memory>

#include "KIV_Device.h"
#include "KIV_KernelApp.h"
#include "KIV_Random.h"

namespace KivTest {

namespace fs = std::filesystem;

fs::path ShippedAssets() {
    return fs::path(KIV_BINARY_DIR) / "assets";
}

fs::path FreshDataFolder(const std::string& prefix) {
    const fs::path data = fs::temp_directory_path() / (prefix + "-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    return data;
}

Tintwell::HostOptions HeadlessOptions(int width, int height, const fs::path& assets, const fs::path& data) {
    Tintwell::HostOptions options;
    options.width = width;
    options.height = height;
    options.assetsDir = assets.string();
    options.dataDir = data.string();
    options.lang = "en";
    return options;
}

// The shared generator starts from the same seed in every launch, so that the star field and every other
// random decoration draw the same way whichever tests ran before in the process.
bool LaunchKernel(Tintwell::HeadlessHost& host, const Tintwell::HostOptions& options) {
    Kiv::Random::Shared()->Initialize(LAUNCH_SEED);
    return host.Launch(options, std::make_unique<Kiv::KernelApp>());
}

Kiv::Window* EmptiedWindow() {
    auto* window = dynamic_cast<Kiv::Window*>(Kiv::Device::GetDefaultScreen()->GetWindow());
    if (window == nullptr) return nullptr;
    while (window->GetLayerCount() > 0)
        window->RemoveLayer(window->GetLayerAt(0));
    return window;
}

}  // namespace KivTest
