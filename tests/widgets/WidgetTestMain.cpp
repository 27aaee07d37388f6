// The library's initialisers run once before the widgets' tests, as at an application's launch.
#include "VisualTestSupport.h"

namespace KivTest {
namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment());

}  // namespace
}  // namespace KivTest
