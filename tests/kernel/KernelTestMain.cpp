/*
 * Registers, before main runs, the environment that initializes the library.
 */
#include "KernelTestSupport.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new KivTest::LibraryEnvironment());

}  // namespace
