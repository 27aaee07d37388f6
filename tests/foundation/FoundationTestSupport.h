// Shared fixtures of the foundation tests: library initialisation once per program, a clean deferred-deletion
// list around every test, and an object that reports its destruction.
#pragma once

#include <gtest/gtest.h>

#include "KIV_Library.h"
#include "KIV_Object.h"

namespace KivTest {

class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Kiv::_InitLibrary(); }
};

// Every test starts and ends with an empty deferred-deletion list.
class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override { Kiv::Object::DeleteUnused(); }
    void TearDown() override { Kiv::Object::DeleteUnused(); }
};

class Tracked : public Kiv::Object {
public:
    explicit Tracked(int* destroyedCounter) : destroyed(destroyedCounter) {}
    ~Tracked() override { ++*destroyed; }

private:
    int* destroyed;
};

}  // namespace KivTest
