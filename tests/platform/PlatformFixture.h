// A headless engine with a temporary resource folder, the test host's bridge and an initialised platform API.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KIV_Library.h"
#include "KIV_Object.h"
#include "KIV_PlatformAPI.h"
#include "KIV_TestHostBridge.h"
#include "vorra/Engine.h"

namespace Kiv::testing {

// Each test gets a fresh engine of 640 by 960 over an empty folder, to which it adds the files it
// needs with Write.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A death test then starts the program anew instead of forking a process that may already
        // have threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        _InitLibrary();
        // The process id and the test's name keep parallel runs apart. The child of a death test
        // has an id of its own, so its SetUp cannot clear the parent's folder.
        assets = std::filesystem::temp_directory_path() /
                 ("kiv-platform-" + std::to_string(getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets);
        vorra::EngineConfig config;
        config.headless = true;
        config.width = 640;
        config.height = 960;
        config.assetsDir = assets.string();
        ASSERT_TRUE(vorra::Engine::Get().Init(config));
        PAPI_Init();
    }
    void TearDown() override {
        // The API goes down before the engine it asks for the display, and the folder is removed
        // once nothing reads from it.
        PAPI_Shutdown();
        vorra::Engine::Get().Shutdown();
        Object::DeleteUnused();
        std::filesystem::remove_all(assets);
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        FILE* f = std::fopen((assets / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Keeps the order of the list, which the tests compare.
    static std::vector<std::string> Names(Array<Str*>* list) {
        std::vector<std::string> names;
        for (int i = 0; i < list->GetCount(); ++i)
            names.push_back(list->GetAt(i)->GetString());
        return names;
    }

    std::filesystem::path assets;
    TestHostBridge bridge;
};

}  // namespace Kiv::testing
