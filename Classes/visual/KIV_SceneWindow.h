// The application's window: shows exactly one scene at a time and changes scenes with an optional
// transition, over a background picture and a background layer, under a foreground layer, and keeps
// top-most layers above all of them. Every frame drives the shown scene; a change of the window's size
// finishes a running transition, refits the picture and re-lays out the scene.
#pragma once

#include "KIV_Array.h"
#include "KIV_Image.h"
#include "KIV_Ptr.h"
#include "KIV_Scene.h"
#include "KIV_SceneTransition.h"
#include "KIV_Sprite.h"
#include "KIV_Window.h"

namespace Kiv {

class ScenePreviewRelay;

class SceneWindow : public Window {
public:
    static constexpr int BACKGROUND_PICTURE_Z = 0;
    static constexpr int BACKGROUND_LAYER_Z = 1;
    static constexpr int LEAVING_SCENE_Z = 10000;
    static constexpr int SCENE_Z = 10001;
    static constexpr int FOREGROUND_LAYER_Z = 10002;
    static constexpr int TOP_MOST_Z = 2147483643;

    // On the device's default screen.
    SceneWindow();
    explicit SceneWindow(Screen* screen);

    // --- Scenes ---
    // The shown scene again does nothing. Without a transition the old scene leaves at once.
    void SetScene(Scene* scene, SceneTransition* transition);
    Scene* GetScene() const { return scene; }
    // True when a transition was running (it has ended now).
    bool FinishSceneTransition();
    // The transition's end: the shown scene has appeared.
    void TransitionCompleted();
    bool IsTransitionRunning() const { return transition != nullptr; }

    // --- Background and foreground ---
    // Null takes the picture away.
    void SetBackground(Image* image);
    Image* GetBackground() const { return background; }
    // The alignments of Image::CreateSubImageToFit; 3 in either direction stretches the whole picture.
    void SetBackgroundAlign(int horizontal, int vertical);
    Sprite* GetBackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundLayer(Layer* layer);
    Layer* GetBackgroundLayer() const { return backgroundLayer; }
    void SetForegroundLayer(Layer* layer);
    Layer* GetForegroundLayer() const { return foregroundLayer; }

    // --- Top-most layers ---
    // Above everything, filling the window; without keep the layer is no longer tracked (nor resized)
    // after the next scene change, and stays in the window until its scene removes it.
    void AddTopMostLayer(Layer* layer, bool keep);
    void RemoveTopMostLayer(Layer* layer);
    bool IsTopMostLayer(Layer* layer) const { return topMostLayers->Contains(layer); }

    // --- Window ---
    void OnSize() override;
    void OnFrame(double seconds) override;
    bool InvokeMethod(int methodId, Array<Object*>* params) override;

private:
    void InitializeSceneWindow();
    void UpdateBackground();
    void Detach(Layer* layer);
    void ReplaceFillingLayer(Ptr<Layer>* slot, Layer* layer, int z);
    void FillWindow(Layer* layer);
    void DropUnkeptTopMostLayers();

    Ptr<Image> background;
    int backgroundHorizontalAlign = 2;
    int backgroundVerticalAlign = 2;
    Ptr<Sprite> backgroundSprite;
    Ptr<Layer> backgroundLayer;
    Ptr<Layer> foregroundLayer;
    Ptr<Scene> scene;
    Ptr<SceneTransition> transition;
    Ptr<Array<Layer*>> topMostLayers;
    Ptr<Array<int>> keepFlags;
    Ptr<ScenePreviewRelay> previewRelay;
};

}  // namespace Kiv
