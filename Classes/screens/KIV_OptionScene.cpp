/*
 * Lets the player try volumes live and stores them only on "OK". OnSceneInit fills the controls
 * from Config; slider events come back through InvokeMethod by their ids and send both slider
 * positions to AppController without touching Config. OnRightButton copies the controls into
 * Config, and Back makes the controller use the stored values again. The other methods use the
 * controls without null checks, so OnSceneInit must have run first.
 */
#include "KIV_OptionScene.h"

#include <algorithm>
#include <cmath>

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_Audio.h"
#include "KIV_Config.h"
#include "KIV_GameTexts.h"

namespace Tintwell {

using namespace Kiv;

OptionScene::OptionScene(Visual* parent) : AppNavigationScene(parent) {}

int OptionScene::VolumeStep(double volume) {
    // std::round rounds halves away from zero: 0.35 is step 4.
    int step = static_cast<int>(std::round(volume * (VOLUME_STEPS - 1)));
    // A volume of 1.2 would give step 12 and is held at 10; a negative one is held at 0. AddSlider
    // asserts that the step is in range.
    return std::clamp(step, 0, VOLUME_STEPS - 1);
}

void OptionScene::OnSceneInit() {
    CreateNavigationBar(_STR_OPTIONS->Load(), OnGetBackButtonTitle(), AppConst::TEXT_OK->Load());
    // One list serves both sliders. Its order is the step order and its length must equal
    // VOLUME_STEPS, or AddSlider's assertion fails.
    Ptr<Array<Str*>> states = new Array<Str*>();
    for (LocalStr* text :
         {_STR_VOLUME_OFF.Get(), _STR_VOLUME_10.Get(), _STR_VOLUME_20.Get(), _STR_VOLUME_30.Get(),
          _STR_VOLUME_40.Get(), _STR_VOLUME_50.Get(), _STR_VOLUME_60.Get(), _STR_VOLUME_70.Get(),
          _STR_VOLUME_80.Get(), _STR_VOLUME_90.Get(), _STR_VOLUME_100.Get()})
        states->Add(text->Load());
    Config* config = Config::Shared();
    Ptr<OptionPane> pane = new OptionPane(this, nullptr);
    soundSlider = pane->AddSlider(_STR_SOUND_VOLUME->Load(), VolumeStep(config->GetSoundVolume()),
                                  VOLUME_STEPS, states, SLIDER_WIDTH_FACTOR);
    // Connected after AddSlider has set the starting position, so that setting it does not call
    // the handler.
    soundSlider->SetChangeDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_SOUND_CHANGED)));
    soundSlider->SetPressDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_SOUND_PRESSED)));
    musicSlider = pane->AddSlider(_STR_MUSIC_VOLUME->Load(), VolumeStep(config->GetMusicVolume()),
                                  VOLUME_STEPS, states, SLIDER_WIDTH_FACTOR);
    musicSlider->SetChangeDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_MUSIC_CHANGED)));
    symbolsSwitch = pane->AddSwitcher(_STR_COLOR_SYMBOLS->Load(), config->GetColorSymbols(),
                                      _STR_VOLUME_OFF->Load(), _STR_SYMBOLS_ON->Load(), SLIDER_WIDTH_FACTOR);
    layout = new VertLayout(this);
    pane->SetHorizontalParentAlignment(ALIGN_STRETCH);
    layout->AddLayer(pane, 0);
    scroller = new Scroller(this);
    scroller->SetInteractiveHorzScroll(false);
    scroller->SetScrollEnterDelay(AppConst::LISTSCROLL_ENTER_DELAY);
    AddLayer(scroller, 0);
}

void OptionScene::OnSceneUpdateLayout() {
    // The layout gets its size for the scene's width before it is handed to the scroller, which
    // fills the space below the navigation bar.
    layout->SetOptimalSize(GetWidth());
    double barBottom = GetNavigationBar()->GetBottom();
    scroller->SetBounds(0, barBottom, GetWidth(), GetHeight() - barBottom);
    scroller->SetContent(layout);
}

bool OptionScene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        // Both sliders share one handler because ConfigureSound takes the two volumes together.
        case METHOD_SOUND_CHANGED:
        case METHOD_MUSIC_CHANGED:
            PlaySliderVolumes();
            return true;
        case METHOD_SOUND_PRESSED:
            OnSoundPressed();
            return true;
        default:
            return AppNavigationScene::InvokeMethod(methodId, params);
    }
}

void OptionScene::PlaySliderVolumes() {
    AppController::Shared()->ConfigureSound(soundSlider->GetDoublePosition(),
                                            musicSlider->GetDoublePosition());
}

// The button's sound as a sample of the new volume, once the finger has let go.
void OptionScene::OnSoundPressed() {
    if (!soundSlider->IsPressed()) Audio::PlayEffect(AppConst::SOUND_BUTTON);
}

// Config must be written before Back, which returns to the stored volumes. The slider positions
// are stored even if untouched, so a volume of 0.35, shown as step 4, is replaced by that step's
// position.
void OptionScene::OnRightButton() {
    Config* config = Config::Shared();
    config->SetSoundVolume(soundSlider->GetDoublePosition());
    config->SetMusicVolume(musicSlider->GetDoublePosition());
    config->SetColorSymbols(symbolsSwitch->GetPosition() == 1);
    config->SaveAndFlush();
    Back();
}

bool OptionScene::Back() {
    AppController::Shared()->ConfigureSound();
    return AppNavigationScene::Back();
}

}  // namespace Tintwell
