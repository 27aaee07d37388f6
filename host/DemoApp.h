// The stand-in application of the host until the framework's kernel is linked: an empty scene that runs
// frames, follows the lifecycle like the kernel does and ends on the back key or the terminate path.
#pragma once

#include "vorra/AppDelegate.h"
#include "vorra/InputDelegate.h"
#include "vorra/Node.h"
#include "vorra/Scheduler.h"

namespace Tintwell {

class DemoApp : public vorra::AppDelegate, public vorra::InputDelegate {
public:
    void OnRendererInit(int width, int height) override;
    void OnLaunch() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    void OnTerminate() override;

    void TouchBegan(float x, float y) override;
    void TouchMoved(float, float) override {}
    void TouchEnded(float, float) override { ++touches; }
    void TouchCancelled() override {}
    void BackKey() override { OnTerminate(); }

    int Frames() const { return frames; }
    int Touches() const { return touches; }

private:
    vorra::Node scene;
    vorra::TaskId frameTask = 0;
    int frames = 0;
    int touches = 0;
    int rendererInits = 0;
};

}  // namespace Tintwell
