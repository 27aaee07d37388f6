// The desktop's answers to the host bridge: density and font size from the window size (or the options),
// the store, indents, the language, text measured with the engine's own text renderer, and links opened
// with the desktop's opener, never through a shell. The headless host records links instead.
#pragma once

#include <string>
#include <vector>

#include "KIV_HostBridge.h"

namespace Tintwell {

class DesktopBridge : public Kiv::HostBridge {
public:
    static constexpr int MAX_TEXT_WIDTH = 29999;
    static constexpr int OPENER_WAIT_MS = 3000;  // how long openURL waits for the opener's answer

    struct Settings {
        int width = 640;  // the window, for the density and font size
        int height = 960;
        int dpi = 0;       // 0: from the window size
        int fontSize = 0;  // 0: from the window size
        std::string store = "gp";
        int indentTop = 0;
        int indentBottom = 0;
        std::string language = "en";
        bool connected = true;
        bool launchOpener = true;  // false: links are recorded and answered as opened
        std::string newsBase;      // getProp("news-base"); empty: no news is fetched
        bool nativeTimer = true;   // the host loops wait on events until the next frame is due
        int openerWaitMs = OPENER_WAIT_MS;
        bool touchTest = false;  // the application starts its random touch test at launch
    };

    explicit DesktopBridge(Settings chosen);

    int getDPI() override;
    std::string getProp(const std::string& key) override;
    bool openURL(const std::string& url) override;
    int getViewIndents() override;
    void setKeepScreenOn(int on) override;
    int isConnectedToInternetQuick() override;
    int measureText(const std::string& text, const std::string& fontPath, int size) override;
    int getDefaultFontSize() override;
    std::string getLanguage() override;
    bool isNativeTimerSupported() override { return settings.nativeTimer; }
    bool isTouchTestRequested() override { return settings.touchTest; }

    void SetLanguage(std::string language) { settings.language = std::move(language); }
    void SetIndents(int top, int bottom);
    // The frame's new pixel size: the density and the default font size follow it.
    void SetWindowSize(int width, int height);
    void SetNativeTimer(bool supported) { settings.nativeTimer = supported; }
    const std::vector<std::string>& OpenedUrls() const { return opened; }  // the web forms handed out
    bool KeepsScreenOn() const { return keepScreenOn; }
    int PropQueries() const { return propQueries; }

    // Starts xdg-open with the address as its only argument, without a shell, and answers its exit status.
    // An opener still running after waitMs (one that keeps a browser in the foreground) has opened the page:
    // true; it is reaped by a later call.
    static bool LaunchOpener(const std::string& url, int waitMs = OPENER_WAIT_MS);

private:
    Settings settings;
    std::vector<std::string> opened;
    bool keepScreenOn = false;
    int propQueries = 0;
};

// The language of a LANG value: its first two letters, lower case; "en" for C, POSIX or nothing usable.
std::string LanguageFromLocale(const char* lang);

}  // namespace Tintwell
