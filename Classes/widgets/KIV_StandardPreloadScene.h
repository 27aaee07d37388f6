// The framework's loading screen: a white page with the loading picture, a title and a progress bar, and
// the names of the debug flags that are set. Its frames work through the device's preload list in slices
// and show how far they got; 0.1 s after the last step it asks the application to leave (GoHomeScene).
#pragma once

#include "KIV_Array.h"
#include "KIV_MultiLabel.h"
#include "KIV_Progress.h"
#include "KIV_Ptr.h"
#include "KIV_Scene.h"
#include "KIV_Solid.h"
#include "KIV_Sprite.h"
#include "KIV_Str.h"
#include "KIV_StyledText.h"

namespace Kiv {

class StandardPreloadScene : public Scene {
public:
    static constexpr const char* IMAGE_PRELOAD = "preload";
    static constexpr const char* IMAGE_PROGRESS_PANEL = "preload_progress_panel";
    static constexpr const char* IMAGE_PROGRESS_INDICATOR = "preload_progress_indicator";
    // The caps of both bar pictures, as fractions of their width at each end.
    static constexpr double PROGRESS_SPLIT = 0.026;
    static constexpr int TITLE_COLOR = 0x0044AA;
    static constexpr double GO_HOME_DELAY = 0.1;

    explicit StandardPreloadScene(Visual* parent);

    // The names of the debug flags that are set (may be null or empty) and the title.
    void InitPreloadScene(Array<Str*>* debugFlags, Str* title);
    // Leaves the loading screen: the application shows its first screen here.
    virtual void GoHomeScene() = 0;

    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    void OnSceneFrame(double seconds) override;
    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    double GetProgressReached() const { return progressReached; }
    Progress* GetProgress() const { return progress; }
    Sprite* GetLogo() const { return logo; }
    StyledText* GetTitleText() const { return titleText; }
    MultiLabel* GetFlagLabel() const { return flagLabel; }

private:
    void CreateFlagLabel();

    Ptr<Array<Str*>> debugFlags;
    Ptr<Str> title;
    Ptr<Solid> whiteBackground;
    Ptr<Sprite> logo;
    Ptr<StyledText> titleText;
    Ptr<Progress> progress;
    Ptr<MultiLabel> flagLabel;
    double progressReached = 0;
};

}  // namespace Kiv
