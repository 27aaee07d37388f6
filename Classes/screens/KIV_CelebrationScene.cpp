/*
 * Runs a celebration over a dark shade: hidden elements are revealed in three steps while star
 * particles fly, and then the menu music starts. Derived screens add elements and labels, lay them
 * out in LayoutElements and reveal them in the AppearElements methods. OnSceneAppeared starts the
 * timed sequence, whose steps come back through InvokeMethod. Before moving on to another screen,
 * FinishAppearance must bring the transition and the sequence to their end; a scene that simply
 * leaves stops the sequence and drops the particles.
 */
#include "KIV_CelebrationScene.h"

#include <algorithm>

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_Audio.h"
#include "KIV_Color.h"
#include "KIV_DelayAction.h"
#include "KIV_DelegatorAction.h"
#include "KIV_HomeScene.h"
#include "KIV_ImageBase.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_MarkupLabel.h"
#include "KIV_PackagesScene.h"
#include "KIV_SceneAppearance.h"
#include "KIV_SequentialAction.h"
#include "KIV_SkinManager.h"

namespace Tintwell {

using namespace Kiv;

namespace {

// The star particles, the same in every celebration.
constexpr double PARTICLE_SPEED = 0.5;  // screen bases a second
constexpr double PARTICLE_ANGLE = 90;
// So wide a variance sends the stars out in all directions, whatever the angle above.
constexpr double PARTICLE_ANGLE_VARIANCE = 360;
constexpr double PARTICLE_LIFE = 4;
constexpr double PARTICLE_LIFE_VARIANCE = 1;
constexpr double PARTICLE_SIZE = 1.0 / 20;  // of the screen base
// With a screen base of 800 the sizes run from 20 to 60.
constexpr double PARTICLE_SIZE_VARIANCE = 1.0 / 40;
constexpr int PARTICLE_COUNT = 200;

}  // namespace

CelebrationScene::CelebrationScene(Visual* parent)
    : AppNavigationScene(parent),
      labels(new Array<MultiLabel*>()),
      labelScales(new Array<double>()),
      labelTexts(new Array<Str*>()) {}

void CelebrationScene::OnSceneInit() {
    shade = Solid::Create(this, Ptr<Color>(Color::RGB(0, 0, 0, SHADE_ALPHA)));
    AddLayer(shade, 0);
}

void CelebrationScene::AddElement(Layer* layer) {
    layer->SetVisibleFlag(false);
    // The shade lies at 0 and the count is raised before use, so elements are stacked above it in
    // the order they are added.
    AddLayer(layer, ++elementCount);
}

void CelebrationScene::AddLabel(MultiLabel* label, double scale, TextStyle* style, Str* text) {
    label->SetFont(Ptr<Font>(SkinManager::fontText->Copy(scale)));
    label->SetStyle(style);
    label->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    label->SetText(text);
    // The three arrays share one index; ScaleLabels relies on it to find each label's own scale
    // and text.
    labels->Add(label);
    labelScales->Add(scale);
    labelTexts->Add(text);
    AddElement(label);
}

void CelebrationScene::ScaleLabels(double fit) {
    labelFit = fit;
    for (int i = 0; i < labels->GetCount(); i++) {
        MultiLabel* label = labels->GetAt(i);
        // Starts from the label's own scale and not its present font, so repeated fits do not
        // multiply up: scale 1.5 at fit 0.8 gives 1.2.
        label->SetFont(Ptr<Font>(SkinManager::fontText->Copy(labelScales->GetAt(i) * fit)));
        // A marked-up text keeps the fonts it was cut with: cut it again.
        if (dynamic_cast<MarkupLabel*>(label)) label->SetText(labelTexts->GetAt(i));
    }
}

double CelebrationScene::FitLabels(double fixed) {
    // Starts again from full size, so that labels shrunk for a small window can grow back in a
    // larger one.
    if (labelFit != 1) ScaleLabels(1);
    double total = 0;
    for (int round = 0;; round++) {
        total = 0;
        for (MultiLabel* label : *labels) {
            label->SetOptimalSize(LABEL_WIDTH * GetWidth(), false);
            total += label->GetHeight();
        }
        const double room = Room() - fixed;
        // Gives up after FIT_ROUNDS rescalings or when no room is left, so the returned height can
        // exceed the room. The heights have just been measured and belong to the fonts now set.
        if (total <= room || round == FIT_ROUNDS || room <= 0) return total;
        // A total of 500 in a room of 400 takes the fit from 1 to 0.8. Smaller text may wrap
        // differently, so the next round measures again and corrects the rest.
        ScaleLabels(labelFit * room / total);
    }
}

double CelebrationScene::FitPicture(double natural) {
    // The picture claims at most half the room at first, then takes what the labels leave. With a
    // room of 600 and a natural size of 400 the labels are fitted into 300; if they need 250, the
    // picture gets 350.
    const double labelHeight = FitLabels(std::min(natural, Room() / 2));
    return std::max(0.0, std::min(natural, Room() - labelHeight));
}

void CelebrationScene::OnSceneUpdateLayout() {
    shade->SetBounds(0, 0, GetWidth(), GetHeight());
    LayoutElements();
    // The source element may have moved in the new layout, so the emitter is put back at its
    // centre.
    if (particles) MoveParticlesTo(particleSource);
}

// Only the shade arrives; the elements appear one by one once the scene is in place. Leaving, all fade.
void CelebrationScene::OnScenePrepareContent(SceneAppearance* appearance, bool appearing) {
    for (int i = 0; i < GetLayerCount(); i++) {
        Layer* layer = GetLayerAt(i);
        if (appearing && layer != shade)
            appearance->Ignore(layer);
        else
            appearance->Fade(layer);
    }
}

void CelebrationScene::OnSceneAppeared() {
    Audio::PlayEffect(AppConst::SOUND_LEVELCOMPLETE);
    StartParticles(AppearElements1());
    // The first elements are already up; the second and third follow one STEP_SECONDS apart, and
    // the music MUSIC_DELAY_SECONDS after the third.
    sequence = SequentialAction::Combine(
        new DelayAction(STEP_SECONDS), new DelegatorAction(CreateWeakDelegator(METHOD_APPEAR_ELEMENTS2)),
        new DelayAction(STEP_SECONDS), new DelegatorAction(CreateWeakDelegator(METHOD_APPEAR_ELEMENTS3)),
        new DelayAction(MUSIC_DELAY_SECONDS), new DelegatorAction(CreateWeakDelegator(METHOD_START_MUSIC)));
    sequence->Start(this);
}

void CelebrationScene::StartParticles(Layer* source) {
    const double base = GetScreenBase();
    particles = new VorraParticles(this);
    // The particles lie above the other layers and must let touches through, or a tap could not
    // close the scene.
    particles->SetTouchTransparentFlag(true);
    particles->SetDuration(VorraParticles::DURATION_INFINITY);
    particles->SetEmitterMode(VorraParticles::MODE_GRAVITY);
    particles->SetSpeed(PARTICLE_SPEED * base);
    particles->SetAngle(PARTICLE_ANGLE);
    particles->SetAngleVariance(PARTICLE_ANGLE_VARIANCE);
    particles->SetTangentialAccelVariance(0);
    particles->SetLife(PARTICLE_LIFE);
    particles->SetLifeVariance(PARTICLE_LIFE_VARIANCE);
    particles->SetStartSize(PARTICLE_SIZE * base);
    particles->SetStartSizeVariance(PARTICLE_SIZE_VARIANCE * base);
    particles->SetEndSize(VorraParticles::SIZE_EQUAL_TO_START);
    particles->SetTotalParticles(PARTICLE_COUNT);
    // 200 * 10 / 4 gives 500 a second, a pace at which 200 stars take 0.4 seconds.
    particles->SetEmissionRate(PARTICLE_COUNT * 10 / PARTICLE_LIFE);
    particles->SetStartColor(Ptr<Color>(Color::RGBF(0.5, 0.5, 0.5, 1.0)));
    // A mean and a variance of 0.5 let each colour channel start anywhere from 0 to 1. The end
    // colour is black, which adds nothing in additive blending, so the stars fade out.
    particles->SetStartColorVariance(Ptr<Color>(Color::RGBF(0.5, 0.5, 0.5, 0.5)));
    particles->SetEndColor(Ptr<Color>(Color::RGBF(0, 0, 0, 1)));
    particles->SetEndColorVariance(Ptr<Color>(Color::RGBF(0, 0, 0, 0)));
    particles->SetBlendAdditive(true);
    particles->SetImage(Ptr<Image>(ImageBase::Load(AppConst::IMAGE_PARTICLE_STARS)));
    AddTopMostLayer(particles, true);
    MoveParticlesTo(source);
}

void CelebrationScene::MoveParticlesTo(Layer* layer) {
    KIV_ASSERT(particles != nullptr);
    // The layer is remembered, not the point, so that a later layout can find its new centre.
    particleSource = layer;
    particles->SetSourcePosition(layer->GetCenterX(), layer->GetCenterY());
}

void CelebrationScene::StartMusic() {
    AppController::Shared()->StartBackgroundMusic(AppConst::SOUND_BK_MENU);
    // Stopped but not removed: the layer stays until OnSceneDisappearing takes it away.
    if (particles) particles->Stop();
}

void CelebrationScene::OnSceneDisappearing() {
    // Stopped and not finished, so that the remaining steps do not reveal elements or start music
    // in a scene that is leaving.
    if (sequence && sequence->IsRunning()) sequence->Stop();
    if (!particles) return;
    particles->Stop();
    RemoveTopMostLayer(particles);
    particles = nullptr;
    particleSource = nullptr;
}

bool CelebrationScene::OnSingleTouchEnd(SingleTouchEvent*) {
    // A second tap while the scene is already leaving is swallowed without closing it twice.
    if (!WillSceneDisappear()) Close();
    return true;
}

bool CelebrationScene::Back() {
    if (!WillSceneDisappear()) Close();
    return true;
}

bool CelebrationScene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_APPEAR_ELEMENTS2:
            AppearElements2();
            return true;
        case METHOD_APPEAR_ELEMENTS3:
            AppearElements3();
            return true;
        case METHOD_START_MUSIC:
            StartMusic();
            return true;
        default:
            return AppNavigationScene::InvokeMethod(methodId, params);
    }
}

void CelebrationScene::FinishAppearance() {
    // The sequence is started by OnSceneAppeared, so the transition is ended first and then
    // whatever sequence is running.
    FinishSceneTransitionAction();
    if (sequence && sequence->IsRunning()) sequence->Finish();
}

void CelebrationScene::ShowPackageList() {
    FinishAppearance();
    Ptr<Array<ClassFactory*>> path = new Array<ClassFactory*>();
    // The path runs from the root to the screen to show, so the package list has the home screen
    // behind it.
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<HomeScene>()));
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<PackagesScene>()));
    InitializeNavigation(path);
}

void CelebrationScene::OpenNext(ClassFactory* factory) {
    FinishAppearance();
    // Comes after FinishAppearance because the sequence ends by starting the menu music; cleared
    // earlier, that track could come back under the next screen.
    AppController::Shared()->StartBackgroundMusic(nullptr);
    Next(factory);
}

}  // namespace Tintwell
