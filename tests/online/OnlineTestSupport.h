// Shared fixtures of the online tests: a device whose clock, language, store and screen the test sets, with
// its files in a scratch folder and a scrambled settings tree; an HTTP client the test answers by hand; and
// a fixture that prepares the device and the host bridge around every test. News files are made with the
// news producer's writer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KIV_ByteStreamReaderOnFile.h"
#include "KIV_ByteStreamWriterOnFile.h"
#include "KIV_Controller.h"
#include "KIV_Device.h"
#include "KIV_EncryptedStorage.h"
#include "KIV_Library.h"
#include "KIV_MemoryStorage.h"
#include "KIV_NewsDownloader.h"
#include "KIV_NewsWriter.h"
#include "KIV_PDHttp.h"
#include "KIV_PDScreen.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_SettingsScrambling.h"
#include "KIV_TestHostBridge.h"
#include "KIV_VelmoraApps.h"
#include "NullDevice.h"

namespace OnlineTest {

class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Kiv::_InitLibrary(); }
};

class Screen : public Kiv::PDScreen {
public:
    explicit Screen(double screenBase) : base(screenBase) {}
    int GetWidth() override { return static_cast<int>(base * 0.8); }
    int GetHeight() override { return static_cast<int>(base * 1.2); }
    double GetScreenBase() override { return base; }
    bool IsRotatable() override { return true; }
    Kiv::PDWindow* CreateWindow(Kiv::PDWindowSite*) override { return nullptr; }
    void SetKeepScreenOn(bool) override {}

    double base;
};

// Files live in a fresh scratch folder, removed with the device.
class NewsDevice : public KivTest::NullDevice {
public:
    NewsDevice()
        : dir(MakeScratchDir()),
          screen(new Screen(800)),
          storage(new Kiv::EncryptedStorage(new Kiv::MemoryStorage(), Kiv::SettingsScrambling::KEY)) {}
    ~NewsDevice() override { std::filesystem::remove_all(dir); }

    int GetStore() override { return store; }
    Kiv::PDScreen* GetDefaultScreen() override { return screen; }
    Kiv::PDScreen* GetScreen(int) override { return screen; }
    int GetScreenCount() override { return 1; }
    Kiv::Storage* GetStorage() override { return storage; }
    void FlushStorage() override { ++flushes; }
    Kiv::ByteStreamWriter* CreateBinaryFile(Kiv::Str* name) override {
        return Kiv::ByteStreamWriterOnFile::CreateFile(Path(name).c_str());
    }
    Kiv::ByteStreamReader* OpenBinaryFile(Kiv::Str* name) override {
        return Kiv::ByteStreamReaderOnFile::OpenFile(Path(name).c_str());
    }
    bool IsFileExist(Kiv::Str* name) override { return std::filesystem::exists(Path(name)); }
    bool DeleteFile(Kiv::Str* name) override { return std::filesystem::remove(Path(name)); }
    int64_t GetTimeSecUTC() override { return now; }
    int GetLocale() override { return locale; }

    std::string Path(Kiv::Str* name) const { return dir + "/" + name->GetString(); }
    std::vector<std::uint8_t> ReadFile(Kiv::Str* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string dir;
    Kiv::Ptr<Screen> screen;
    Kiv::Ptr<Kiv::Storage> storage;
    int64_t now = 1'700'000'000;
    int locale = 1;
    int store = 4;
    int flushes = 0;

private:
    static std::string MakeScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiv-online-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
};

// Records every request; the test answers one with Answer.
class FakeHttp : public Kiv::PDHttp {
public:
    struct Request {
        std::string url;
        Kiv::PDHttpSite* site;
        RequestId id;
        bool cancelled = false;
        bool answered = false;
    };

    RequestId Get(Kiv::Str* url, Kiv::PDHttpSite* site) override {
        if (refuse) return 0;
        requests.push_back({url->GetString(), site, nextId});
        return nextId++;
    }
    void Cancel(RequestId id) override {
        for (Request& r : requests)
            r.cancelled = r.cancelled || r.id == id;
    }
    void CancelAll() override {
        for (Request& r : requests)
            r.cancelled = true;
    }

    bool HasOpenRequest() const {
        return !requests.empty() && !requests.back().cancelled && !requests.back().answered;
    }
    // Answers the latest request, which must be open; the site may send the next one from its handler.
    void Answer(int status, const std::vector<std::uint8_t>& body, const std::string& error = "") {
        ASSERT_TRUE(HasOpenRequest());
        requests.back().answered = true;
        Kiv::PDHttpSite* site = requests.back().site;
        Kiv::Ptr<Kiv::ByteBuffer> buffer;
        if (!body.empty()) {
            buffer = new Kiv::ByteBuffer(static_cast<int>(body.size()));
            std::copy(body.begin(), body.end(), buffer->GetData());
        }
        site->OnHttpCompleted(status == 200 && error.empty(), status, buffer, Kiv::Str::Create(error));
    }
    void AnswerFile(const std::vector<std::uint8_t>& file) { Answer(200, file); }
    void AnswerNoConnection() { Answer(-1, {}, "Could not connect to server"); }

    std::vector<Request> requests;
    RequestId nextId = 1;
    bool refuse = false;
};

// A news item about Rivetrun (3) for every game, in English and German, with a link and a picture.
inline Tintwell::NewsItem RivetrunNews(int newsId = 7) {
    Tintwell::NewsItem item;
    item.subject = Kiv::VelmoraApps::RIVETRUN;
    item.newsId = newsId;
    item.messages = {{1, "Rivetrun is out!"}, {3, "Rivetrun ist da!"}};
    item.links = {{1, "https://example.org/rivetrun"}};
    for (auto& picture : item.pictures)
        picture = {0x89, 'P', 'N', 'G', 1, 2, 3};
    item.pictures[2] = {0x89, 'P', 'N', 'G', 'L'};
    return item;
}

// The framework's tick, moved only by the test.
inline uint32_t tickNow = 0;
inline uint32_t Tick() {
    return tickNow;
}

class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tickNow = 5000;
        Kiv::_SetTickSource(&Tick);
        Kiv::Device::_KivInitClass();
        bridge.newsBase = "https://news.example/";
        device = new NewsDevice();
        controller = new Kiv::Controller();
        Kiv::Device::_Prepare(device, controller);
        http = new FakeHttp();
        Kiv::PDHttp::Install(http);
    }
    void TearDown() override {
        Kiv::PDHttp::Shutdown();
        http = nullptr;
        Kiv::Device::_KivInitClass();
        controller = nullptr;
        device = nullptr;
        Kiv::Object::DeleteUnused();
        Kiv::_SetTickSource(nullptr);
    }

    Kiv::NewsDownloader* MakeDownloader(int mode) {
        return new Kiv::NewsDownloader(mode, Kiv::VelmoraApps::TINTWELL, new Kiv::VelmoraApps());
    }

    Kiv::TestHostBridge bridge;
    Kiv::Ptr<NewsDevice> device;
    Kiv::Ptr<Kiv::Controller> controller;
    Kiv::Ptr<FakeHttp> http;
};

}  // namespace OnlineTest
