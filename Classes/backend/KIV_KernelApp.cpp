/*
 * Carries the application from launch through frames, pauses and size changes to its end. Launch
 * builds the engine's nodes, plugs in the platform backends, loads settings and picture resources,
 * and only then starts the portable layer through the device site. From there a scheduled task
 * drives each frame, and every change of orientation, size or indents ends in UpdateWindowBounds.
 * Terminate undoes this once, telling the portable layer first while its settings and nodes still
 * exist.
 */
#include "KIV_KernelApp.h"

#include <cstdio>

#include "KIV_ActivityManager.h"
#include "KIV_Audio.h"
#include "KIV_AudioPlayerImpl.h"
#include "KIV_CppLineReader.h"
#include "KIV_Device.h"
#include "KIV_DeviceSiteImpl.h"
#include "KIV_Image.h"
#include "KIV_ImageBase.h"
#include "KIV_ImageListParser.h"
#include "KIV_LayerInspector.h"
#include "KIV_Library.h"
#include "KIV_LocalStr.h"
#include "KIV_PDDeviceImpl.h"
#include "KIV_PDHttpImpl.h"
#include "KIV_PDScreenImpl.h"
#include "KIV_PDTimerImpl.h"
#include "KIV_PDWindowImpl.h"
#include "KIV_PlatformAPI.h"
#include "KIV_SettingsScrambling.h"
#include "KIV_TextureImpl.h"
#include "KIV_VorraLayer.h"
#include "KIV_Window.h"
#include "vorra/Clock.h"
#include "vorra/Engine.h"

namespace Kiv {

// Set by the constructor and cleared by the destructor, not by Terminate, so after termination it
// can still point to a kernel whose members are already null.
KernelApp* kernelApp = nullptr;

namespace {

// The composite part marker: a short name ending in "_optsav" and the part number 1...9.
constexpr const char* PART_MARKER = "_optsav";
// Seven marker characters plus one digit. AddImageResource also compares exactly seven characters,
// so a marker of another length needs both numbers changed.
constexpr int PART_SUFFIX_LENGTH = 8;

void ApplyIndents(int left, int top, int right, int bottom) {
    if (kernelApp) kernelApp->SetWindowIndent(left, top, right, bottom);
}

// The framework's tick follows the engine's clock, which the headless host moves only when told.
uint32_t EngineTick() {
    // The cast keeps the low 32 bits, so the millisecond count wraps to zero after about 49.7
    // days; intervals must be taken by unsigned subtraction.
    return static_cast<uint32_t>(vorra::TheClock().MonotonicMicros() / 1000u);
}

// The language follows the device once it exists; English before.
int LocaleForTexts() {
    // OnLaunch registers this function before it creates the device backend, so a text may be
    // asked for with no device to name the locale.
    return Device::GetPDDevice() ? Device::GetLocale() : 1;
}

}  // namespace

KernelApp::KernelApp() {
    kernelApp = this;
}

// A kernel that goes away while running ends the application as a quit does, so that the device lets go
// of its controller and windows before another kernel starts in the same process.
KernelApp::~KernelApp() {
    // Terminate is static and acts on kernelApp, so a kernel that has been replaced as the current
    // one must not call it: it would end its successor.
    if (kernelApp == this) Terminate();
    ReleaseAll();
    if (kernelApp == this) kernelApp = nullptr;
}

// Nothing is taken from these sizes; OnLaunch asks the platform for the display size instead.
void KernelApp::OnRendererInit(int, int) {}

// --- Launch ---

void KernelApp::CreateEngineObjects() {
    // The tree is scene, input layer, content node. AddChild gets raw pointers while the kernel
    // keeps ownership in its unique_ptr members, which is why Terminate ends the engine before it
    // resets them.
    _engineScene = std::make_unique<vorra::Node>();
    _inputLayer = std::make_unique<VorraLayer>(this);
    _contentNode = std::make_unique<vorra::Node>();
    _engineScene->AddChild(_inputLayer.get(), 0);
    _inputLayer->AddChild(_contentNode.get(), 0);
    vorra::Engine& engine = vorra::Engine::Get();
    engine.SetInputDelegate(_inputLayer.get());
    _frameInterval = LAUNCH_INTERVAL;
    engine.SetAnimationInterval(LAUNCH_INTERVAL);
    engine.RunWithScene(_engineScene.get());
}

// The order matters: backends are installed before the device site starts the portable layer, and
// sizes, settings and pictures are ready before OnPrepare and OnInitialize can ask for them. A
// second call does nothing.
void KernelApp::OnLaunch() {
    if (_launched) return;
    _launched = true;
    // Before the class initialisers: every meter they start must count on the engine's clock.
    _SetTickSource(&EngineTick);
    _indentLeft = _indentTop = _indentRight = _indentBottom = 0;
    CreateEngineObjects();

    PAPI_Init();
    _InitLibrary();
    ResetStaticsOnRelaunch();
    PDTimer::SetFactory(&PDTimerImpl::Create);
    Image::SetDecoder(&TextureImpl::Decode);
    PDHttp::Install(new PDHttpImpl());
    Audio::SetPlayer(new AudioPlayerImpl(&vorra::Engine::Get().Sound()));
    LocalStr::SetPlatform(&LocaleForTexts, &PAPI_OpenTextFile);
    // Indents reported before SetOrientation runs below are kept in the fields and used when it
    // works out the bounds.
    PAPI_SetIndentHandler(&ApplyIndents);
    LayerInspector::Install();

    _controller = _CreateAppController();
    _deviceSite = new DeviceSiteImpl();
    _pdDevice = new PDDeviceImpl();
    _pdScreen = new PDScreenImpl();
    _pdWindow = new PDWindowImpl();

    PAPI_GetDisplaySize(&_displayWidth, &_displayHeight);
    _displayBase = PAPI_GetDisplayBase();
    // Zero is no real orientation, so the SetOrientation call that follows always counts as a
    // change and computes the first window size.
    _orientation = 0;
    SetOrientation(PAPI_GetDisplayOrientation());

    _imageResources = new Array<PDImageResource*>();
    _compositeResources = new Array<PDImageResourceEx*>();
    _imageListSheets = new Set<Str*>();
    _frameRate = 0;

    LoadSettings();

    // Sheets go first because they fill _imageListSheets, by which InitImageResources leaves out
    // the sheet pages. Composite sizes come last, as the parts of one composite may come from
    // different lists and file types.
    InitImageListResources();
    InitImageResources("png");
    InitImageResources("jpg");
    InitImageResources("gif");
    ComputeCompositeSizes();

    // Must exist before the portable layer starts, since ConfigureFrameTimer restarts it and a
    // frame tick reads it.
    _frameMeter = new PDTimeMeter();
    _deviceSite->OnPrepare(_pdDevice, _controller);
    _deviceSite->OnInitialize();
    ConfigureFrameTimer();
    if (PAPI_IsTouchTestRequested()) Device::RunTouchTest();
}

// The initialisers run once per process; a later launch in the same process (the test host launches many
// times) starts the kernel's classes afresh.
void KernelApp::ResetStaticsOnRelaunch() {
    // Static, so it survives the kernel object: the first launch only sets it, and each later one
    // in the process resets the classes.
    static bool launchedBefore = false;
    if (launchedBefore) {
        Device::_KivInitClass();
        ActivityManager::_KivInitClass();
        ImageBase::_KivInitClass();
        Audio::_KivInitClass();
    }
    launchedBefore = true;
}

// The encrypted storage handed out by GetStorage is built over the same _settings tree that
// SaveState writes, so the two must not be replaced separately.
void KernelApp::LoadSettings() {
    _settings = new MemoryStorage();
    _settingsFile = new SettingsFile(vorra::Engine::Get().WritableDir());
    _settingsFile->Load(_settings);
    _storage = new EncryptedStorage(_settings, SettingsScrambling::KEY);
}

// --- Background and foreground ---

void KernelApp::OnEnterBackground() {
    // The portable layer hears of the pause first, while the engine is still animating. Calls
    // before the device site exists or after termination are ignored.
    if (!_deviceSite || _terminated) return;
    _deviceSite->OnPause();
    vorra::Engine::Get().StopAnimation();
    if (Audio::IsBackgroundPlaying() && Audio::GetPlayer()) Audio::GetPlayer()->PauseMusic();
}

// The device site is told last, so its OnResume runs with animation started and any music resumed.
void KernelApp::OnEnterForeground() {
    if (_terminated) return;
    vorra::Engine::Get().StartAnimation();
    if (Audio::IsBackgroundPlaying() && Audio::GetPlayer()) Audio::GetPlayer()->ResumeMusic();
    if (_deviceSite) _deviceSite->OnResume();
}

// --- Frames ---

void KernelApp::ConfigureFrameTimer() {
    vorra::Engine& engine = vorra::Engine::Get();
    // The old task goes before a new one is made, so repeated calls never leave two ticks running.
    // An id of 0 stands for no task.
    engine.GetScheduler().Unschedule(_frameTask);
    _frameTask = 0;
    bool nativeTimer = PAPI_IsNativeTimerSupported();
    // Rate 0 means no frame task at all. The engine then idles at one second per step with a
    // native timer, or at 1/15 second without one.
    if (_frameRate == 0) {
        _frameInterval = nativeTimer ? 1.0 : 1.0 / MIN_TICK_RATE;
        engine.SetAnimationInterval(_frameInterval);
        return;
    }
    int rate = _frameRate;
    // Without a native timer a rate of 10 runs as 15, an interval of about 0.067 seconds, while
    // GetFrameRate still reports 10.
    if (!nativeTimer && rate < MIN_TICK_RATE) {
        rate = MIN_TICK_RATE;
    } else {
        _frameMeter->Restart();
    }
    double interval = 1.0 / rate;
    _frameInterval = interval;
    engine.SetAnimationInterval(interval);
    // The lambda holds a bare this, so the task must be unscheduled before the kernel goes away;
    // Terminate does that.
    _frameTask = engine.GetScheduler().Schedule([this](float dt) { FrameTickEvent(dt); },
                                                static_cast<float>(interval));
}

// The step is measured by the meter, not taken from the scheduler. Restarting before the work
// makes the time this frame spends count in the next step. DeleteUnused comes last, so objects
// without an owner stay usable until the frame ends.
void KernelApp::HandleFrameTick() {
    double dt = _frameMeter->GetElapsedTime();
    _frameMeter->Restart();
    PAPI_Frame();
    _deviceSite->OnFrameTimer(dt);
    Object::DeleteUnused();
}

// --- Window geometry ---

void KernelApp::SetOrientation(int orientation) {
    KIV_ASSERT(orientation != 0);
    if (orientation == _orientation) return;
    _orientation = orientation;
    ApplyOrientation();
}

// The new size is that of the window, so for orientations 3 and 4 it is swapped back into display
// terms. In orientation 3, 1280 x 720 is stored as display 720 x 1280 with base 1000, and
// ApplyOrientation turns it into a 1280 x 720 window again.
void KernelApp::OnResize(int width, int height) {
    if (!_launched || _terminated || width <= 0 || height <= 0) return;
    if (width == _windowWidth && height == _windowHeight) return;
    // The display as it stands in the current orientation makes a window of the new size.
    const bool portrait = _orientation == 1 || _orientation == 2;
    _displayWidth = portrait ? width : height;
    _displayHeight = portrait ? height : width;
    _displayBase = (width + height) * 0.5;
    ApplyOrientation();
}

void KernelApp::ApplyOrientation() {
    bool portrait = _orientation == 1 || _orientation == 2;
    _windowWidth = portrait ? _displayWidth : _displayHeight;
    _windowHeight = portrait ? _displayHeight : _displayWidth;
    vorra::Engine::Get().SetFrameSize(_windowWidth, _windowHeight);
    UpdateWindowBounds();
    // During launch there is no window to tell yet, so only the engine's frame and nodes are
    // sized. Later the device site learns of the new screen size before the window lays itself
    // out.
    if (!_windowSite) return;
    _deviceSite->OnScreenSizeChanged(_pdScreen);
    _windowSite->OnSize();
}

void KernelApp::SetWindowIndent(int left, int top, int right, int bottom) {
    // Repeated reports of the same indents stop here and cost no new layout.
    if (left == _indentLeft && top == _indentTop && right == _indentRight && bottom == _indentBottom) return;
    _indentLeft = left;
    _indentTop = top;
    _indentRight = right;
    _indentBottom = bottom;
    UpdateWindowBounds();
    if (_windowSite) _windowSite->OnSize();
}

// The engine is y-down: the content node's box starts at the top-left indent and its children are placed
// relative to it, so a change of height moves nothing inside it.
void KernelApp::UpdateWindowBounds() {
    // The nodes are missing before launch and after Terminate has reset them.
    if (!_engineScene) return;
    float w = static_cast<float>(_windowWidth);
    float h = static_cast<float>(_windowHeight);
    for (vorra::Node* node : {_engineScene.get(), static_cast<vorra::Node*>(_inputLayer.get())}) {
        node->SetSize(w, h);
        node->SetCenter(w / 2, h / 2);
    }
    // A 720 x 1280 window with indents of 60 at the top and 40 at the bottom gives a 720 x 1180
    // content box centred at (360, 650), so its upper edge lies at 60.
    float cw = static_cast<float>(_windowWidth - _indentLeft - _indentRight);
    float ch = static_cast<float>(_windowHeight - _indentTop - _indentBottom);
    _contentNode->SetSize(cw, ch);
    _contentNode->SetCenter(_indentLeft + cw / 2, _indentTop + ch / 2);
}

// Orientations 1 and 2 keep the axes and flip one of them; 3 and 4 swap x and y. With a 720 x 1280
// display, orientation 1 and a top indent of 60, y = 100 becomes 1280 - 100 - 60 = 1120.
Point* KernelApp::ConvertFromScreenToGL(double x, double y) {
    switch (_orientation) {
        case 1:
            return new Point(x, _displayHeight - y - _indentTop);
        case 2:
            return new Point(_displayWidth - x, y - _indentTop);
        case 3:
            return new Point(_displayWidth - y, _displayHeight - x);
        case 4:
            return new Point(y, x);
        default:
            KIV_ASSERT(false);
            return nullptr;
    }
}

// --- Settings ---

bool KernelApp::SaveState() {
    // False before the settings are loaded and after ReleaseAll has dropped them, so a last save
    // has to happen inside OnShutdown.
    if (!_settingsFile || !_settings) return false;
    return _settingsFile->Save(_settings);
}

// --- Image resources ---

void KernelApp::InitImageListResources() {
    Ptr<Array<Str*>> lists = PAPI_GetResourceList("imglist");
    for (Str* name : *lists)
        ReadImageList(name);
}

// The caller owns the reader; ReadImageList puts it into a unique_ptr.
CppLineReader* KernelApp::OpenTextFile(const char* name) {
    return PAPI_OpenTextFile(name);
}

// A desktop install can lack its resources (a wrong --assets folder): the player is told which file of
// which folder, rather than a bare assertion.
[[noreturn]] static void AbortWithoutResource(Str* name) {
    const vorra::ResourceLoader& resources = vorra::Engine::Get().Resources();
    const std::string what = resources.Exists(name->GetString()) ? "cannot read " : "lacks ";
    const std::string message =
        "tintwell: the resource folder " + resources.Root() + " " + what + name->GetString();
    _AbortApp(message.c_str());
}

// A page line opens a sheet and the item lines after it belong to that sheet until the next page
// line.
void KernelApp::ReadImageList(Str* name) {
    std::unique_ptr<CppLineReader> reader(OpenTextFile(name->GetChars()));
    if (!reader) AbortWithoutResource(name);
    ImageListParser parser;
    Ptr<Str> page;
    Ptr<PDPageCell> cell;
    while (const char* text = reader->ReadLine()) {
        ImageListParser::Line line;
        const ImageListParser::Fault fault = parser.Parse(text, &line);
        KIV_ASSERT(fault == ImageListParser::Fault::NONE);
        Ptr<Str> lineName = Str::FromBytes(line.name, line.nameLength);
        if (line.isPage) {
            page = lineName;
            _imageListSheets->Add(page);
            // One cell per page, shared by all its items, so that LoadImage loads the sheet's
            // texture once for the whole group.
            cell = new PDPageCell();
            continue;
        }
        AddImageResource(
            new PDImageResourceEx(page, lineName, line.x, line.y, line.width, line.height, cell));
    }
}

void KernelApp::InitImageResources(const char* ext) {
    Ptr<Array<Str*>> files = PAPI_GetResourceList(ext);
    for (Str* file : *files) {
        // A sheet page is only a carrier for its items and must not appear as a picture of its
        // own.
        if (_imageListSheets->Contains(file)) continue;
        Ptr<PDImageResource> resource = PDImageResource::ParseResourceName(file, file);
        if (resource) AddImageResource(resource);
    }
}

// For "panel_7r_optsav3" the part index is 2, the r marks it as rotated, the key is "panel_7" and
// the composite's name is "panel". A trailing r is always read as the rotation mark, so a key
// cannot end in one.
void KernelApp::AddImageResource(PDImageResource* resource) {
    const std::string& name = resource->GetName()->GetString();
    const size_t length = name.size();
    // The length test comes first: it keeps the subtraction below from wrapping and guarantees
    // that something is left before the marker.
    const bool isPart = length > static_cast<size_t>(PART_SUFFIX_LENGTH) &&
                        name.compare(length - PART_SUFFIX_LENGTH, 7, PART_MARKER) == 0 &&
                        name[length - 1] >= '1' && name[length - 1] <= '9';
    if (!isPart) {
        _imageResources->Add(resource);
        return;
    }
    int part = name[length - 1] - '1';
    std::string base = name.substr(0, length - PART_SUFFIX_LENGTH);
    bool rotated = !base.empty() && base.back() == 'r';
    if (rotated) base.pop_back();
    size_t underscore = base.rfind('_');
    KIV_ASSERT(underscore != std::string::npos && underscore > 0);
    Ptr<Str> key = Str::Create(base);
    PDImageResourceEx* composite = nullptr;
    for (PDImageResourceEx* candidate : *_compositeResources) {
        if (candidate->GetKey()->Equals(key)) {
            composite = candidate;
            break;
        }
    }
    if (!composite) {
        composite = new PDImageResourceEx(Str::Create(base.substr(0, underscore)), key);
        // It stands in both lists: one for computing sizes once all parts are known, the other so
        // that the device can find it. The parts themselves are never listed separately.
        _compositeResources->Add(composite);
        _imageResources->Add(composite);
    }
    composite->SetPart(part, resource, rotated);
}

void KernelApp::ComputeCompositeSizes() {
    for (PDImageResourceEx* composite : *_compositeResources)
        composite->ComputeCompositeSize();
}

// --- Termination ---

void KernelApp::ReleaseAll() {
    _imageListSheets = nullptr;
    _compositeResources = nullptr;
    _imageResources = nullptr;
    _frameMeter = nullptr;
    _storage = nullptr;
    _settings = nullptr;
    _settingsFile = nullptr;
    _windowSite = nullptr;
    _pdWindow = nullptr;
    _pdScreen = nullptr;
    _deviceSite = nullptr;
    _pdDevice = nullptr;
    _controller = nullptr;
    // Only a launched kernel installed EngineTick, so only such a kernel takes it out.
    if (_launched) _SetTickSource(nullptr);
}

void KernelApp::Terminate() {
    KernelApp* kernel = kernelApp;
    if (!kernel || kernel->_terminated || !kernel->_launched) return;
    // Set before any teardown, so that a further call, from the engine or from the destructor,
    // returns at once.
    kernel->_terminated = true;
    // The soak's count of what the touch test did.
    if (Device::IsTouchTestRunning())
        std::fprintf(stderr, "tintwell: touch test: %ld touches\n", Window::GetTestTouchCount());
    // Answers that arrive from now on are dropped: nothing may act on a terminating application.
    PDHttp::Shutdown();
    // Runs while settings, windows and nodes are still there, because the portable layer saves its
    // state here.
    kernel->_deviceSite->OnShutdown();
    vorra::Engine& engine = vorra::Engine::Get();
    engine.GetScheduler().Unschedule(kernel->_frameTask);
    engine.SetInputDelegate(nullptr);
    // The director lets go of the scene before its nodes go: no frame may draw them again.
    engine.End();
    PAPI_SetIndentHandler(nullptr);
    // Children are destroyed before their parents, so no parent goes while a living node still
    // hangs below it.
    kernel->_contentNode.reset();
    kernel->_inputLayer.reset();
    kernel->_engineScene.reset();
    kernel->ReleaseAll();
    if (Audio::GetPlayer()) Audio::GetPlayer()->End();
    Audio::SetPlayer(nullptr);
    // No frame tick will come to do this any more, so objects released above are deleted here.
    Object::DeleteUnused();
}

}  // namespace Kiv
