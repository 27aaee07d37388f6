// The host bridge: the questions the framework asks the program that hosts it (density, store, links,
// indents, keeping the screen on, network, text measuring, font size, language, native timer). The desktop
// host and the test host implement it; the platform API is its only caller. Beside it, the inspection hook
// the framework installs so that the headless host can tell what is on screen.
#pragma once

#include <string>
#include <vector>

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

    // One visible layer of the window, in tree order (a popup last), as the headless host's dump shows it.
    struct ShownLayer {
        int depth = 0;          // 0 for a top-level layer
        std::string className;  // without its namespace
        std::string text;       // a label's text; for a clickable, the first text of the control it covers
        double left = 0, top = 0, width = 0, height = 0;  // window pixels, indents included
        bool enabled = false;
        bool clickable = false;  // a clickable that a touch could reach now (not beneath a popup)
    };
    using Inspector = std::vector<ShownLayer> (*)();
    static void InstallInspector(Inspector inspector) { _inspector = inspector; }  // null removes it
    // Nothing when no framework has installed its inspector.
    static std::vector<ShownLayer> ShownLayers() {
        return _inspector ? _inspector() : std::vector<ShownLayer>();
    }

private:
    static inline HostBridge* _current = nullptr;
    static inline Inspector _inspector = nullptr;
};

}  // namespace Kiv
