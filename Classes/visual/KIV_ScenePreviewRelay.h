// The scene window's first look at every touch event: registered as the window's first touch handler
// before any other, it offers each event of the preview pass to the shown scene's own preview handlers.
// It has no size, so hit testing never finds it, and it takes nothing in the normal pass.
#pragma once

#include "KIV_Layer.h"

namespace Kiv {

class SceneWindow;

class ScenePreviewRelay : public Layer {
public:
    explicit ScenePreviewRelay(SceneWindow* owner);

    void SetBounds(double left, double top, double width, double height) override;
    bool OnPreviewSingleTouchBegin(SingleTouchEvent* event) override;
    bool OnPreviewSingleTouchMove(SingleTouchEvent* event) override;
    bool OnPreviewSingleTouchEnd(SingleTouchEvent* event) override;
    bool OnPreviewSingleTouchCancel(SingleTouchEvent* event) override;

private:
    SceneWindow* sceneWindow;
};

}  // namespace Kiv
