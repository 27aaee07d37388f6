/*
 * Builds the loading page from layers, places them, and then advances preloading from the frame
 * callback until progress reaches 1. InitPreloadScene has to come before OnSceneInit, since the
 * title and the flags are read only while the layers are being built. Layout and frames use those
 * layers without a null test, the flag label excepted, so both need OnSceneInit to have run. The
 * last frame of preloading schedules METHOD_GO_HOME_SCENE, which comes back through InvokeMethod
 * and ends in GoHomeScene.
 */
#include "KIV_StandardPreloadScene.h"

#include <string>

#include "KIV_ActivityManager.h"
#include "KIV_Color.h"
#include "KIV_Device.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_TextStyle.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

StandardPreloadScene::StandardPreloadScene(Visual* parent) : Scene(parent) {}

void StandardPreloadScene::InitPreloadScene(Array<Str*>* flags, Str* text) {
    debugFlags = flags;
    title = text;
}

bool StandardPreloadScene::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_GO_HOME_SCENE) return Scene::InvokeMethod(methodId, params);
    GoHomeScene();
    return true;
}

void StandardPreloadScene::OnSceneInit() {
    whiteBackground = Solid::Create(this, Color::White);
    AddLayer(whiteBackground, 0);
    logo = Sprite::Create(this, Ptr<Str>(Str::Create(IMAGE_PRELOAD)));
    AddLayer(logo, 1);
    titleText = new StyledText(this);
    titleText->SetStyle(Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(TITLE_COLOR)))));
    // Without a title the text stays unset, but the layer is still added because the layout
    // positions it in any case.
    if (title) titleText->SetText(title);
    AddLayer(titleText, 2);
    progress = new Progress(this);
    progress->SetBackground(Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(
        this, Ptr<Str>(Str::Create(IMAGE_PROGRESS_PANEL)), PROGRESS_SPLIT, PROGRESS_SPLIT)));
    progress->SetIndicator(Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(
        this, Ptr<Str>(Str::Create(IMAGE_PROGRESS_INDICATOR)), PROGRESS_SPLIT, PROGRESS_SPLIT)));
    progress->SetIndicatorClipping(true);
    AddLayer(progress, 3);
    // With no flags flagLabel stays null, which OnSceneUpdateLayout tests for.
    if (debugFlags && debugFlags->GetCount() > 0) CreateFlagLabel();
}

// One flag a line, red over a black shadow.
void StandardPreloadScene::CreateFlagLabel() {
    std::string lines;
    for (Str* flag : *debugFlags) {
        // The break goes in front of a flag, not after it, so flags "a" and "b" give "a\nb" with
        // no break at the end.
        if (!lines.empty()) lines += '\n';
        lines += flag->GetString();
    }
    flagLabel = new MultiLabel(this);
    flagLabel->SetStyle(
        Ptr<TextStyle>(TextStyle::CreateTwo(Color::Black, 1, 1, Ptr<Color>(Color::RGB(0xFF0000)), 0, 0)));
    flagLabel->SetText(Ptr<Str>(Str::Create(lines)));
    AddLayer(flagLabel, 4);
}

void StandardPreloadScene::OnSceneUpdateLayout() {
    const double base = GetScreenBase();
    const double indent = GetDefIndent();
    const double minIndent = GetMinIndent();
    whiteBackground->SetBounds(0, 0, GetWidth(), GetHeight());
    logo->AdjustSizeForWidth(base / 2);
    logo->Center();
    progress->SetSize(base / 2, indent);
    progress->SetBottomLocation(GetHeight() - 2 * indent);
    progress->CenterHorz();
    // Reads the bar's top edge, so the bar must have its size and bottom location by now.
    titleText->SetBottomLocation(progress->GetTop() - minIndent);
    titleText->CenterHorz();
    if (!flagLabel) return;
    flagLabel->SetOptimalSize(GetWidth() - 2 * minIndent, true);
    flagLabel->SetLocation(minIndent, minIndent);
}

// No slice runs while the scene animates, so that an appearance or a turn fade stays smooth.
void StandardPreloadScene::OnSceneFrame(double) {
    // Once progress has reached 1 every later frame returns here, so the delayed call below is
    // scheduled only once.
    if (IsSceneAnimating() || progressReached >= 1) return;
    progressReached = Device::Preload();
    progress->SetPosition(progressReached);
    if (progressReached < 1) return;
    ActivityManager::DelayCall(Ptr<Delegator>(CreateWeakDelegator(METHOD_GO_HOME_SCENE)), GO_HOME_DELAY,
                               ACTIVITY_PAUSE_WHEN_INACTIVE);
}

}  // namespace Kiv
