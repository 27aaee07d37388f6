/*
 * Registers the library's initialisation with GoogleTest during static initialisation, so that it
 * runs once before the first online test.
 */
#include "OnlineTestSupport.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OnlineTest::LibraryEnvironment());

}  // namespace
