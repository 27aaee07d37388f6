// The test host's bridge: fixed answers that tests set, and a record of every question asked and every link
// opened. Used by the platform, kernel and screen tests in place of the desktop host.
#pragma once

#include <string>
#include <vector>

#include "KIV_HostBridge.h"

namespace Kiv {

class TestHostBridge : public HostBridge {
public:
    int dpi = 320;
    std::string store = "gp";
    std::string newsBase;  // getProp("news-base")
    bool openResult = true;
    int indentTop = 0;
    int indentBottom = 0;
    int connected = 1;
    int defaultFontSize = 22;
    std::string language = "en";
    bool nativeTimer = false;
    // measureText answers width = 10 per byte, height = 20 unless a test sets another function.
    int (*measure)(const std::string& text, const std::string& fontPath, int size) = nullptr;

    std::vector<std::string> calls;  // "getProp store", "openURL <url>", "setKeepScreenOn 1", ...
    std::vector<std::string> openedUrls;
    bool keepScreenOn = false;

    TestHostBridge() { HostBridge::Install(this); }
    ~TestHostBridge() override {
        if (HostBridge::Current() == this) HostBridge::Install(nullptr);
    }
    TestHostBridge(const TestHostBridge&) = delete;
    TestHostBridge& operator=(const TestHostBridge&) = delete;

    int getDPI() override {
        calls.push_back("getDPI");
        return dpi;
    }
    std::string getProp(const std::string& key) override {
        calls.push_back("getProp " + key);
        if (key == "store") return store;
        return key == "news-base" ? newsBase : std::string();
    }
    bool openURL(const std::string& url) override {
        calls.push_back("openURL " + url);
        openedUrls.push_back(url);
        return openResult;
    }
    int getViewIndents() override {
        calls.push_back("getViewIndents");
        return (indentTop & 0xFFFF) | ((indentBottom & 0xFFFF) << 16);
    }
    void setKeepScreenOn(int on) override {
        calls.push_back("setKeepScreenOn " + std::to_string(on));
        keepScreenOn = on != 0;
    }
    int isConnectedToInternetQuick() override {
        calls.push_back("isConnectedToInternetQuick");
        return connected;
    }
    int measureText(const std::string& text, const std::string& fontPath, int size) override {
        calls.push_back("measureText " + text + " " + fontPath + " " + std::to_string(size));
        if (measure != nullptr) return measure(text, fontPath, size);
        return static_cast<int>(text.size()) * 10 + 30000 * 20;
    }
    int getDefaultFontSize() override {
        calls.push_back("getDefaultFontSize");
        return defaultFontSize;
    }
    std::string getLanguage() override {
        calls.push_back("getLanguage");
        return language;
    }
    bool isNativeTimerSupported() override { return nativeTimer; }

    int CountCalls(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
};

}  // namespace Kiv
