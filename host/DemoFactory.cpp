// The application factory of a build without the framework's kernel: the host's demo application.
#include <memory>

#include "DemoApp.h"

namespace vorra {

std::unique_ptr<AppDelegate> CreateAppDelegate() {
    return std::make_unique<Tintwell::DemoApp>();
}

}  // namespace vorra
