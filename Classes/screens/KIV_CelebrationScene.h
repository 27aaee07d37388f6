// The common part of the completion celebrations: a dark shade over the screen, a stream of star particles
// that follows the celebration's elements as they appear one after another, the menu music at the end, and
// a touch anywhere or the back key closing the celebration. The celebrations never go back to the play
// screen: closing one opens the next or makes the history the home screen and the pack list.
#pragma once

#include "KIV_Action.h"
#include "KIV_AppNavigationScene.h"
#include "KIV_Layer.h"
#include "KIV_MultiLabel.h"
#include "KIV_Ptr.h"
#include "KIV_Solid.h"
#include "KIV_VorraParticles.h"

namespace Tintwell {

class CelebrationScene : public AppNavigationScene {
public:
    static constexpr int METHOD_APPEAR_ELEMENTS2 = 1044;
    static constexpr int METHOD_APPEAR_ELEMENTS3 = 1045;
    static constexpr int METHOD_START_MUSIC = 1046;
    static constexpr int SHADE_ALPHA = 196;
    // Between the first, second and third elements; then until the music.
    static constexpr double STEP_SECONDS = 0.3;
    static constexpr double MUSIC_DELAY_SECONDS = 1.0;
    // Labels are this fraction of the screen's width wide, their lines centred within.
    static constexpr double LABEL_WIDTH = 0.9;
    // Each celebration stands in a column with this many gaps.
    static constexpr int GAPS = 4;
    // Shrinking fonts changes where lines break: a few rounds find a size that fits.
    static constexpr int FIT_ROUNDS = 4;
    // The celebration's yellow and the pack celebration's green hint.
    static constexpr int GOLD = 0xFFE680;
    static constexpr int GREEN = 0x7FFF7F;

    explicit CelebrationScene(Kiv::Visual* parent);

    // Opens the next celebration or the pack list.
    virtual void Close() = 0;
    virtual void AppearElements2() = 0;
    virtual void AppearElements3() = 0;
    // The menu music starts and the particles stop coming.
    void StartMusic();

    Kiv::Solid* GetShade() const { return shade; }
    // Null before the scene has appeared and once it disappears.
    Kiv::VorraParticles* GetParticles() const { return particles; }

    // --- Scene ---
    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    void OnScenePrepareContent(Kiv::SceneAppearance* appearance, bool appearing) override;
    void OnSceneAppeared() override;
    void OnSceneDisappearing() override;
    bool OnSingleTouchEnd(Kiv::SingleTouchEvent* event) override;
    bool Back() override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

protected:
    // Places the elements in the scene, which the shade already fills.
    virtual void LayoutElements() = 0;
    // Shows the first elements and answers the one the particles start from.
    virtual Kiv::Layer* AppearElements1() = 0;
    // The particles' source moves to the centre of layer, and stays there through a new layout.
    void MoveParticlesTo(Kiv::Layer* layer);
    // A hidden layer of the celebration, above the shade.
    void AddElement(Kiv::Layer* layer);
    // A hidden label of the celebration: fontText at scale, the style, its lines centred, and the text
    // (marked up for a MarkupLabel, whose elements come first).
    void AddLabel(Kiv::MultiLabel* label, double scale, Kiv::TextStyle* style, Kiv::Str* text);
    // Lays the labels out across 0.9 of the width and answers their height together. Where they and `fixed`
    // pixels of other elements would leave less than a minimum indent for each gap (a small window, or a
    // wide and low one), their fonts shrink together until they fit.
    double FitLabels(double fixed);
    // The labels beside a picture of height `natural`, which gives way first but keeps at least half the
    // room: answers the picture's height.
    double FitPicture(double natural);
    // Gaps of g = (height − taken) / 4 above, between and below three blocks.
    double Gap(double taken) const { return (GetHeight() - taken) * 0.25; }
    // The navigation history becomes the home screen and the pack list, showing the pack list.
    void ShowPackageList();
    // The background music stops and the celebration's next scene opens.
    void OpenNext(Kiv::ClassFactory* factory);

private:
    void StartParticles(Kiv::Layer* source);
    // Every label's font becomes fontText at its own scale times fit.
    void ScaleLabels(double fit);
    // The height left for the elements with a minimum indent for each gap.
    double Room() { return GetHeight() - GAPS * GetMinIndent(); }
    // Closed early, the celebration leaves as one that ran to its end: every element shown, the music on.
    void FinishAppearance();

    Kiv::Ptr<Kiv::Solid> shade;
    Kiv::Ptr<Kiv::VorraParticles> particles;
    Kiv::Ptr<Kiv::Layer> particleSource;
    Kiv::Ptr<Kiv::Action> sequence;
    int elementCount = 0;
    Kiv::Ptr<Kiv::Array<Kiv::MultiLabel*>> labels;
    Kiv::Ptr<Kiv::Array<double>> labelScales;
    Kiv::Ptr<Kiv::Array<Kiv::Str*>> labelTexts;
    double labelFit = 1;
};

}  // namespace Tintwell
