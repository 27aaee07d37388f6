// The application kernel's engine half: launches the framework in its fixed order, owns the engine scene,
// the input layer and the content node that everything is drawn under, turns the engine's frame ticks,
// touches, back key and background/foreground calls into the framework's lifecycle, keeps the window
// geometry, the settings file and the image-resource registry. One per process, reachable as kernelApp.
#pragma once

#include <memory>

#include "KIV_Array.h"
#include "KIV_Controller.h"
#include "KIV_EncryptedStorage.h"
#include "KIV_MemoryStorage.h"
#include "KIV_PDDeviceSite.h"
#include "KIV_PDImageResourceEx.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_PDWindow.h"
#include "KIV_PDWindowSite.h"
#include "KIV_Point.h"
#include "KIV_Ptr.h"
#include "KIV_Set.h"
#include "KIV_SettingsFile.h"
#include "KIV_Str.h"
#include "vorra/AppDelegate.h"
#include "vorra/Node.h"
#include "vorra/Scheduler.h"

namespace Kiv {

class CppLineReader;
class PDDeviceImpl;
class PDScreenImpl;
class VorraLayer;

class KernelApp : public vorra::AppDelegate {
public:
    // The minimum frame-tick rate without a native timer.
    static constexpr int MIN_TICK_RATE = 15;
    static constexpr double LAUNCH_INTERVAL = 1.0 / 60;

    KernelApp();
    ~KernelApp() override;

    // --- Engine application callbacks ---
    // The first call only records the surface; a later one is a lost drawing context, which the engine
    // has already repaired by reloading every texture from its kept pixels.
    void OnRendererInit(int width, int height) override;
    void OnLaunch() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    void OnTerminate() override { Terminate(); }
    // The display itself took a new size (the desktop window was resized): the path of a turn of the
    // device, with the new size as the display's.
    void OnResize(int width, int height) override;

    // --- Frames ---
    void ConfigureFrameTimer();
    // The engine's animation interval: the period of the frame tick.
    double GetFrameInterval() const { return _frameInterval; }
    void FrameTickEvent(float) { HandleFrameTick(); }
    void HandleFrameTick();
    int GetFrameRate() const { return _frameRate; }
    // Written only by the device backend, which then reconfigures the frame tick.
    void SetFrameRate(int rate) { _frameRate = rate; }

    // --- Window geometry ---
    void SetOrientation(int orientation);
    int GetOrientation() const { return _orientation; }
    void UpdateWindowBounds();
    void SetWindowIndent(int left, int top, int right, int bottom);
    Point* ConvertFromScreenToGL(double x, double y);
    int GetWindowWidth() const { return _windowWidth; }
    int GetWindowHeight() const { return _windowHeight; }
    int GetDisplayWidth() const { return _displayWidth; }
    int GetDisplayHeight() const { return _displayHeight; }
    double GetDisplayBase() const { return _displayBase; }
    int GetIndentLeft() const { return _indentLeft; }
    int GetIndentTop() const { return _indentTop; }
    int GetIndentRight() const { return _indentRight; }
    int GetIndentBottom() const { return _indentBottom; }

    // --- Window ---
    // The window's site, set once by the screen backend when the window is created.
    PDWindowSite* GetWindowSite() const { return _windowSite; }
    void SetWindowSite(PDWindowSite* site) { _windowSite = site; }
    PDWindow* GetPDWindow() const { return _pdWindow; }
    // The engine node under which the window's top-level layers place their nodes.
    vorra::Node* GetContentNode() const { return _contentNode.get(); }

    // --- Settings and resources ---
    // Writes the settings tree to the settings file; a failure leaves the previous file (and is logged).
    bool SaveState();
    Storage* GetStorage() const { return _storage; }
    const SettingsFile* GetSettingsFile() const { return _settingsFile; }
    // A resource text file read whole and split into lines; null when it cannot be read.
    CppLineReader* OpenTextFile(const char* name);
    void InitImageListResources();
    void InitImageResources(const char* ext);
    void AddImageResource(PDImageResource* resource);
    void ComputeCompositeSizes();
    Array<PDImageResource*>* GetImageResources() const { return _imageResources; }

    PDDeviceImpl* GetPDDevice() const { return _pdDevice; }
    PDScreenImpl* GetPDScreen() const { return _pdScreen; }
    PDDeviceSite* GetDeviceSite() const { return _deviceSite; }
    Controller* GetController() const { return _controller; }
    bool IsTerminated() const { return _terminated; }

    // Ends the application: shutdown of the portable layer (which saves), then the engine.
    static void Terminate();

private:
    void CreateEngineObjects();
    // The window size for the orientation, applied to the engine objects and told to the window.
    void ApplyOrientation();
    static void ResetStaticsOnRelaunch();
    void LoadSettings();
    void ReadImageList(Str* name);
    void ReleaseAll();

    Ptr<Controller> _controller;
    Ptr<PDDeviceImpl> _pdDevice;
    Ptr<PDDeviceSite> _deviceSite;
    Ptr<PDScreenImpl> _pdScreen;
    Ptr<PDWindow> _pdWindow;
    Ptr<PDWindowSite> _windowSite;
    std::unique_ptr<vorra::Node> _engineScene;
    std::unique_ptr<VorraLayer> _inputLayer;
    std::unique_ptr<vorra::Node> _contentNode;
    int _windowWidth = 0;
    int _windowHeight = 0;
    int _displayWidth = 0;
    int _displayHeight = 0;
    double _displayBase = 0;
    int _orientation = 0;
    int _indentLeft = 0;
    int _indentTop = 0;
    int _indentRight = 0;
    int _indentBottom = 0;
    Ptr<MemoryStorage> _settings;
    Ptr<EncryptedStorage> _storage;
    Ptr<SettingsFile> _settingsFile;
    Ptr<PDTimeMeter> _frameMeter;
    Ptr<Array<PDImageResource*>> _imageResources;
    Ptr<Array<PDImageResourceEx*>> _compositeResources;
    Ptr<Set<Str*>> _imageListSheets;
    int _frameRate = 0;
    double _frameInterval = LAUNCH_INTERVAL;
    vorra::TaskId _frameTask = 0;
    bool _launched = false;
    bool _terminated = false;
};

// The one kernel of the process; null before launch and after termination.
extern KernelApp* kernelApp;

}  // namespace Kiv
