// The application factory of the framework's build: the host starts the kernel.
#include <memory>

#include "KIV_KernelApp.h"

namespace vorra {

std::unique_ptr<AppDelegate> CreateAppDelegate() {
    return std::make_unique<Kiv::KernelApp>();
}

}  // namespace vorra
