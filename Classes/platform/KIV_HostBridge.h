// The host bridge: the questions the framework asks the program that hosts it (density, store, links,
// indents, keeping the screen on, network, text measuring, font size, language, native timer). The desktop
// host and the test host implement it; the platform API is its only caller.
#pragma once

#include <string>

namespace Kiv {

class HostBridge {
public:
    static constexpr int FALLBACK_DPI = 160;  // the density to assume when a host reports none

    virtual ~HostBridge() = default;

    virtual int getDPI() = 0;                                 // dots per inch, above 0
    virtual std::string getProp(const std::string& key) = 0;  // "store" → "gp", "amz", "sam" (or "none")
    virtual bool openURL(const std::string& url) = 0;         // true when the opener really started
    virtual int getViewIndents() = 0;                         // top in the low 16 bits, bottom in the high 16
    virtual void setKeepScreenOn(int on) = 0;                 // 1 keeps the display awake
    virtual int isConnectedToInternetQuick() = 0;             // non-zero when a network is available
    // width + 30000 × height in pixels, with the same font file and integer size the text is drawn with.
    virtual int measureText(const std::string& text, const std::string& fontPath, int size) = 0;
    virtual int getDefaultFontSize() = 0;   // pixels
    virtual std::string getLanguage() = 0;  // two lower-case letters ("en", "de")
    // True when the host's loop sleeps until the next frame is due or an event arrives, so a slow frame
    // rate costs nothing while waiting. A phone's host ticks at its display rate: false.
    virtual bool isNativeTimerSupported() { return false; }
    // True when the user asked for the automatic touch test to run from the launch (a stress test).
    virtual bool isTouchTestRequested() { return false; }

    static void Install(HostBridge* bridge) { _current = bridge; }  // null removes it
    static HostBridge* Current() { return _current; }

private:
    static inline HostBridge* _current = nullptr;
};

}  // namespace Kiv
