/*
 * Hands the engine a scene member, an input delegate and a frame task that all point into this
 * object, so it must outlive the run or be detached by OnTerminate first.
 */
#include "DemoApp.h"

#include <cstdio>

#include "vorra/Engine.h"

namespace Tintwell {

void DemoApp::OnRendererInit(int width, int height) {
    ++rendererInits;
    scene.SetSize(static_cast<float>(width), static_cast<float>(height));
    scene.SetCenter(width / 2.0f, height / 2.0f);
}

void DemoApp::OnLaunch() {
    vorra::Engine& engine = vorra::Engine::Get();
    std::fprintf(stderr, "tintwell: the game is not linked into this build yet; showing an empty window\n");
    engine.SetInputDelegate(this);
    engine.SetAnimationInterval(1.0 / 60);
    frameTask = engine.GetScheduler().Schedule([this](float) { ++frames; }, 1.0f / 60.0f);
    engine.RunWithScene(&scene);
}

void DemoApp::OnEnterBackground() {
    vorra::Engine::Get().StopAnimation();
    vorra::Engine::Get().Sound().PauseMusic();
}

void DemoApp::OnEnterForeground() {
    vorra::Engine::Get().Sound().ResumeMusic();
    vorra::Engine::Get().StartAnimation();
}

void DemoApp::OnTerminate() {
    vorra::Engine& engine = vorra::Engine::Get();
    // BackKey and the host can both lead here, so a second call must find nothing left to do.
    if (engine.HasEnded()) return;
    // The task captures this, so it is removed before the engine ends.
    engine.GetScheduler().Unschedule(frameTask);
    engine.SetInputDelegate(nullptr);
    engine.Sound().End();
    engine.End();
}

void DemoApp::TouchBegan(float, float) {}

}  // namespace Tintwell
