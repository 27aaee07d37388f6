// The options screen: the sound and music volumes as two sliders of eleven steps, heard at once while they
// move, and the colour symbols switch; "OK" stores them, back returns to the settings the screen opened
// with. Reached from the home screen and from the play screen's menu.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_OptionPane.h"
#include "KIV_Ptr.h"
#include "KIV_Scroller.h"
#include "KIV_SliderOption.h"
#include "KIV_VertLayout.h"

namespace Tintwell {

class OptionScene : public AppNavigationScene {
public:
    static constexpr int METHOD_SOUND_CHANGED = 1041;
    static constexpr int METHOD_SOUND_PRESSED = 1042;
    static constexpr int METHOD_MUSIC_CHANGED = 1043;
    // "Off", "10%" … "100%".
    static constexpr int VOLUME_STEPS = 11;
    static constexpr double SLIDER_WIDTH_FACTOR = 0.4;

    explicit OptionScene(Kiv::Visual* parent);

    // The slider step of a volume: volume × 10 rounded half away from zero, kept within the steps.
    static int VolumeStep(double volume);

    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    // "OK": the sliders' volumes, stored.
    void OnRightButton() override;
    // Every way back (the bar's button, the back key, "OK") plays the stored volumes again: without "OK"
    // the ones the screen opened with.
    bool Back() override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    Kiv::SliderOption* GetSoundSlider() const { return soundSlider; }
    Kiv::SliderOption* GetMusicSlider() const { return musicSlider; }
    Kiv::SwitcherOption* GetSymbolsSwitch() const { return symbolsSwitch; }

private:
    // The sliders' volumes are heard at once; the settings keep the opened ones until "OK", so that
    // anything saved meanwhile (a pause, closing the window) stores what the player has not confirmed.
    void PlaySliderVolumes();
    void OnSoundPressed();

    Kiv::Ptr<Kiv::Scroller> scroller;
    Kiv::Ptr<Kiv::VertLayout> layout;
    Kiv::Ptr<Kiv::SliderOption> soundSlider;
    Kiv::Ptr<Kiv::SliderOption> musicSlider;
    Kiv::Ptr<Kiv::SwitcherOption> symbolsSwitch;
};

}  // namespace Tintwell
