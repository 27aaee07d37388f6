/*
 * Shows the game's scenes one at a time and keeps the backdrop behind them in step. The
 * constructor puts up the loading scene at once; the first ShowScene builds stars, derrick and
 * picture, and every ShowScene then sets the stars and the derrick's visibility for the new scene.
 * OnFrame advances a phase, which UpdateDerrick turns into the beam's angle and the pail's place.
 * The star and derrick pointers stay null until that first ShowScene, so the window callbacks have
 * to cope with null.
 */
#include "KIV_MainWindow.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "KIV_AppConst.h"
#include "KIV_Assert.h"
#include "KIV_Device.h"
#include "KIV_ImageBase.h"
#include "KIV_Point.h"
#include "KIV_PreloadScene.h"
#include "KIV_ScenePreviewRelay.h"
#include "KIV_SequentialAction.h"
#include "KIV_TransparencyAction.h"
#include "KIV_VisibleAction.h"

namespace Tintwell {

using namespace Kiv;

MainWindow* MainWindow::_shared = nullptr;

namespace {

constexpr double PORTRAIT_BASE = 0.4;
constexpr double LANDSCAPE_BASE = 0.5;
constexpr double PORTRAIT_BEAM = 2;
constexpr double LANDSCAPE_BEAM = 3;
constexpr double MAX_BEAM = 0.95;
constexpr double PAIL_HEIGHT = 1.2;
// The horse head hangs from the pail picture's top at this share of its width.
constexpr double PAIL_HOOK = 0.4;

}  // namespace

MainWindow::MainWindow() {
    KIV_ASSERT(_shared == nullptr);
    _shared = this;
    SetupTransition();
    // No transition is passed here, so the loading scene simply appears.
    SetScene(Ptr<Scene>(new PreloadScene(this)), nullptr);
}

MainWindow::~MainWindow() {
    if (_shared == this) _shared = nullptr;
}

// The old scene fades without moving, while the new one moves in without fading.
void MainWindow::SetupTransition() {
    transition = new AppearanceSceneTransition();
    transition->SetOldSceneMoveDuration(0);
    transition->SetOldSceneFadeDuration(0.25);
    transition->SetNewSceneMoveDuration(0.5);
    transition->SetNewSceneFadeDuration(0);
}

// --- Screens ---

void MainWindow::ShowScene(AppNavigationScene* scene) {
    KIV_ASSERT(scene != nullptr);
    if (!backgroundBuilt) SetupBackground();
    SetScene(scene, transition);
    if (scene->IsGameScene()) {
        starLight->SetPeriod(PLAY_BURST_SIZE, PLAY_BURST_PAUSE);
        starLight->SetFPSClass(Device::FPS_CLASS_MIDDLE);
    } else {
        SetNormalStars();
    }
    // Has to follow SetScene, because IsDerrickWanted asks the window for its current scene.
    UpdateDerrickVisibility();
}

// Null when there is no scene or it is not an AppNavigationScene, so callers test the result.
AppNavigationScene* MainWindow::GetAppScene() const {
    return dynamic_cast<AppNavigationScene*>(GetScene());
}

void MainWindow::SaveState() {
    AppNavigationScene* scene = GetAppScene();
    if (scene) scene->SaveState();
}

// --- Background ---

void MainWindow::SetupBackground() {
    backgroundBuilt = true;
    starLight = new StarLight(this);
    SetForegroundLayer(starLight);
    derrickLayer = new Layer(this);
    derrickLayer->SetTouchTransparentFlag(true);
    // The base stands still and keeps the layer's own frame rate class; the pail and beam move
    // with each phase and get the middle one. All three must exist before the layout and
    // visibility calls below, which use them without null checks.
    derrickBase = AddDerrickSprite(AppConst::IMAGE_DERRICK_BASE, 0, derrickLayer->GetFPSClass());
    derrickPail = AddDerrickSprite(AppConst::IMAGE_DERRICK_PAIL, 1, Device::FPS_CLASS_MIDDLE);
    derrickBeam = AddDerrickSprite(AppConst::IMAGE_DERRICK_MOTOR, 2, Device::FPS_CLASS_MIDDLE);
    SetBackgroundLayer(derrickLayer);
    UpdateDerrickLayout();
    ChangeBackground(AppConst::IMAGE_BK);
}

Sprite* MainWindow::AddDerrickSprite(Str* name, int z, int fpsClass) {
    Sprite* sprite = Sprite::Create(this, name);
    sprite->SetTransparency(DERRICK_TRANSPARENCY);
    sprite->SetFPSClass(fpsClass);
    sprite->SetTouchTransparentFlag(true);
    derrickLayer->AddLayer(sprite, z);
    return sprite;
}

void MainWindow::ChangeBackground(Str* name) {
    KIV_ASSERT(name != nullptr);
    // The name is null on the first call from SetupBackground, so the first picture is never
    // skipped.
    if (backgroundName && backgroundName->Equals(name)) return;
    backgroundName = name;
    const bool atlantida = name->Equals(AppConst::IMAGE_BK_ATLANTIDA);
    derrickShown = !atlantida;
    const int align = atlantida ? 3 : 2;
    SetBackgroundAlign(align, align);
    UpdateDerrickVisibility();
    SetBackground(Ptr<Image>(LoadBackgroundImage(name)));
}

Image* MainWindow::LoadBackgroundImage(Str* name) {
    // The larger side is asked for both ways: a window of 1080 × 1920 and one of 1920 × 1080 both
    // request 1920 × 1920.
    const int side = static_cast<int>(std::max(GetWidth(), GetHeight()));
    return ImageBase::LoadBestMatch(name, side, side);
}

void MainWindow::SetNormalStars() {
    starLight->SetPeriod(-1, 0);
    starLight->SetFPSClass(Device::FPS_CLASS_FULL);
}

// --- Derrick ---

bool MainWindow::IsDerrickWanted() const {
    AppNavigationScene* scene = GetAppScene();
    return derrickShown && !(scene && scene->IsGameScene());
}

// Each sprite must keep its own index, since the slot is how its running fade is found and
// stopped. Calling this with nothing to change is harmless: start and end are equal and the fade
// lasts 0.
void MainWindow::UpdateDerrickVisibility() {
    if (!derrickLayer) return;
    const bool visible = IsDerrickWanted();
    FadeDerrickSprite(0, derrickBase, visible);
    FadeDerrickSprite(1, derrickBeam, visible);
    FadeDerrickSprite(2, derrickPail, visible);
}

// From wherever the previous fade has got to: two fades running against each other would end hidden, or
// restore a transparency taken in the middle of a fade.
void MainWindow::FadeDerrickSprite(int index, Sprite* sprite, bool visible) {
    Ptr<Action>& fade = derrickFades[index];
    if (fade) fade->Stop();
    // A hidden sprite counts as 0, although its stored transparency was put back to the full value
    // when it was hidden.
    const int from = sprite->GetVisibleFlag() ? sprite->GetTransparency() : 0;
    const int to = visible ? DERRICK_TRANSPARENCY : 0;
    // The time shrinks with the distance left, so the speed stays the same: from 16 up to 32 takes
    // 0.3 × 16 / 32 = 0.15.
    const double seconds = DERRICK_FADE * std::abs(to - from) / DERRICK_TRANSPARENCY;
    if (visible) {
        fade = SequentialAction::Combine(new VisibleAction(sprite, true),
                                         new TransparencyAction(sprite, from, to, seconds));
    } else {
        // The full transparency is restored only after the sprite is hidden, so the jump from 0 to
        // 32 is not seen.
        fade = SequentialAction::Combine(new TransparencyAction(sprite, from, 0, seconds),
                                         new VisibleAction(sprite, false),
                                         new TransparencyAction(sprite, 0, DERRICK_TRANSPARENCY, 0));
    }
    fade->Start(sprite, ACTIVITY_FINISH_WHEN_INACTIVE);
}

// The base comes first because the beam and pail are sized from it. In a window 400 wide and 800
// high the base is 320 high; if that makes it 100 wide, it stands at (150, 480), the beam is
// min(200, 380) = 200 wide and the pail 384 high. A square window counts as landscape.
void MainWindow::UpdateDerrickLayout() {
    if (!derrickLayer) return;
    const double w = GetWidth();
    const double h = GetHeight();
    const bool portrait = h > w;
    derrickBase->AdjustSizeForHeight(h * (portrait ? PORTRAIT_BASE : LANDSCAPE_BASE));
    const double baseW = derrickBase->GetWidth();
    const double baseH = derrickBase->GetHeight();
    derrickBase->SetLocation((w - baseW) / 2, h - baseH);
    derrickBeam->AdjustSizeForWidth(portrait ? std::min(PORTRAIT_BEAM * baseW, MAX_BEAM * w)
                                             : LANDSCAPE_BEAM * baseW);
    derrickPail->AdjustSizeForHeight(PAIL_HEIGHT * baseH);
    UpdateDerrick();
}

void MainWindow::UpdateDerrick() {
    // A hidden derrick is not moved, but OnFrame keeps the phase running, so it reappears further
    // along its swing.
    if (!derrickBeam || !derrickBeam->GetVisibleFlag()) return;
    const double quarter = std::numbers::pi / 4;
    const double swing = std::numbers::pi / 2;
    // Phase 0 gives -45 degrees, 0.5 level, 1 gives +45, 1.5 level again, and close to 2 it is
    // back near -45, so the wrap to 0 makes no jump.
    const double angle =
        derrickPhase <= 1 ? -quarter + swing * derrickPhase : quarter - swing * (derrickPhase - 1);
    const double beamW = derrickBeam->GetWidth();
    const double beamH = derrickBeam->GetHeight();
    derrickBeam->SetRotation(angle, derrickBase->GetCenterX(), derrickBase->GetTop(), beamW / 2, beamH / 2);
    // The middle of the beam's left edge after turning; it must be read after SetRotation, or the
    // pail would lag behind the beam.
    Ptr<Point> hook = derrickBeam->GetRotatedPoint(0, beamH / 2);
    derrickPail->SetLocation(hook->GetX() - PAIL_HOOK * derrickPail->GetWidth(), hook->GetY());
}

// --- Window ---

void MainWindow::OnPause() {
    SceneWindow::OnPause();
    if (starLight) starLight->DestroyAll();
}

void MainWindow::OnFrame(double seconds) {
    SceneWindow::OnFrame(seconds);
    if (starLight) starLight->OnFrame(seconds);
    derrickPhase += seconds * DERRICK_SPEED;
    // Restarting at 0 instead of subtracting 2 keeps the phase in range even after a very long
    // frame.
    if (derrickPhase >= 2) derrickPhase = 0;
    UpdateDerrick();
}

void MainWindow::OnSize() {
    SceneWindow::OnSize();
    UpdateDerrickLayout();
}

}  // namespace Tintwell
