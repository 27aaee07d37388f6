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
    void TouchEnded(float, float) override { ++touches_; }
    void TouchCancelled() override {}
    void BackKey() override { OnTerminate(); }

    int Frames() const { return frames_; }
    int Touches() const { return touches_; }

private:
    vorra::Node scene_;
    vorra::TaskId frameTask_ = 0;
    int frames_ = 0;
    int touches_ = 0;
    int rendererInits_ = 0;
};

}  // namespace Tintwell
