// The game started in the headless host on the shipped resources, past its loading screen, with a plain
// screen of text buttons shown in its main window in place of the home screen: each button placed by
// fractions of the window, so that it follows every size, and logging its clicks; optionally a scrolled list
// of buttons in its lower half. A navigation screen, so that the back key closes a popup over it. Shared by
// the tests of the inspection steps, the keyboard focus and the window sizes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_Button.h"
#include "KIV_Device.h"
#include "KIV_Label.h"
#include "KIV_MessageBox.h"
#include "KIV_NavigationScene.h"
#include "KIV_Scene.h"
#include "KIV_SceneWindow.h"
#include "KIV_Scroller.h"
#include "KIV_Str.h"
#include "KIV_VertLayout.h"

namespace KivTest {

// A message box of plain text buttons, without the game's look.
class TextBox : public Kiv::MessageBox {
public:
    using MessageBox::MessageBox;
    Kiv::Button* CreateButton(int, Kiv::Image*, Kiv::Str* text) override {
        auto* button = new Kiv::Button(this);
        button->SetText(text);
        button->SetOptimalSize(button->GetOptimalWidth(0), button->GetOptimalHeight(0));
        return button;
    }
};

class TestScreen : public Kiv::NavigationScene {
public:
    explicit TestScreen(Kiv::Visual* parent, std::vector<std::string>* clicks)
        : NavigationScene(parent), clicks(clicks) {}
    void OnSetScene(Kiv::ClassFactory*) override {}

    // A button showing text whose centre lies at (fx, fy) of the screen, moved inwards where it would stick
    // out.
    Kiv::Button* AddButton(const std::string& text, double fx, double fy) {
        Kiv::Ptr<Kiv::Button> button = new Kiv::Button(this);
        button->SetText(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(text.c_str())));
        button->SetId(static_cast<int>(buttons.size()));
        button->SetClickDelegator(Kiv::Ptr<Kiv::Delegator>(CreateWeakDelegator(METHOD_CLICKED)));
        AddLayer(button, 10);
        buttons.push_back({button, text, fx, fy});
        Place(buttons.back());
        return button;
    }
    // A list of buttons "Row 1" ... in the lower half of the screen, taller than its view.
    Kiv::Scroller* AddList(int rows) {
        scroller = new Kiv::Scroller(this);
        list = new Kiv::VertLayout(this);
        for (int i = 1; i <= rows; ++i) {
            const std::string text = "Row " + std::to_string(i);
            Kiv::Ptr<Kiv::Button> row = new Kiv::Button(this);
            row->SetText(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(text.c_str())));
            row->SetId(static_cast<int>(buttons.size()));
            row->SetClickDelegator(Kiv::Ptr<Kiv::Delegator>(CreateWeakDelegator(METHOD_CLICKED)));
            row->SetOptimalSize(row->GetOptimalWidth(0), row->GetOptimalHeight(0) * 2);
            list->AddLayer(row, i);
            buttons.push_back({row, text, -1, -1});
        }
        AddLayer(scroller, 20);
        OnSceneUpdateLayout();
        return scroller;
    }
    Kiv::Label* AddLabel(const std::string& text, double fx, double fy) {
        Kiv::Ptr<Kiv::Label> label = new Kiv::Label(this);
        label->SetText(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(text.c_str())));
        label->SetOptimalSize(10000, 10000);
        label->Center(fx * GetWidth(), fy * GetHeight());
        AddLayer(label, 5);
        return label;
    }
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override {
        if (methodId != METHOD_CLICKED) return Scene::InvokeMethod(methodId, params);
        const int id = dynamic_cast<Kiv::Integer*>(params->GetAt(0))->Get();
        clicks->push_back(buttons.at(static_cast<std::size_t>(id)).text);
        return true;
    }
    void OnSceneUpdateLayout() override {
        for (const Placed& placed : buttons) {
            if (placed.fx >= 0) Place(placed);
        }
        if (!scroller) return;
        scroller->SetBounds(0, GetHeight() / 2, GetWidth(), GetHeight() / 2);
        list->SetOptimalSize(GetWidth());
        scroller->SetContent(list);
    }

private:
    static constexpr int METHOD_CLICKED = Kiv::METHOD_APPLICATION_FIRST;
    struct Placed {
        Kiv::Ptr<Kiv::Button> button;
        std::string text;
        double fx, fy;
    };
    void Place(const Placed& placed) {
        placed.button->SetOptimalSize(placed.button->GetOptimalWidth(0), placed.button->GetOptimalHeight(0));
        Kiv::Button* b = placed.button;
        const double left =
            std::clamp(placed.fx * GetWidth() - b->GetWidth() / 2, 0.0, GetWidth() - b->GetWidth());
        const double top =
            std::clamp(placed.fy * GetHeight() - b->GetHeight() / 2, 0.0, GetHeight() - b->GetHeight());
        b->SetLocation(left, top);
    }

    std::vector<std::string>* clicks;
    std::vector<Placed> buttons;
    Kiv::Ptr<Kiv::Scroller> scroller;
    Kiv::Ptr<Kiv::VertLayout> list;
};

class TestScreenFixture : public ::testing::Test {
protected:
    void TearDown() override {
        if (host) host->Quit();
        host.reset();
        std::filesystem::remove_all(data);
    }

    // False (with a failure) when the game did not start or its loading did not end.
    bool Launch(int width, int height) {
        data = FreshDataFolder("kiv-testscreen");
        host = std::make_unique<Tintwell::HeadlessHost>();
        if (!LaunchKernel(*host, HeadlessOptions(width, height, ShippedAssets(), data))) {
            ADD_FAILURE() << "the game did not start";
            return false;
        }
        for (int frame = 0; frame < 120 && !Kiv::Device::IsPreloadingCompleted(); ++frame)
            host->Advance(1.0 / 60);
        host->Advance(1.0);
        if (!Window()) ADD_FAILURE() << "no main window";
        return Window() != nullptr;
    }
    // The test screen in place of the game's, shown at once.
    TestScreen* Show() {
        screen = new TestScreen(Window(), &clicks);
        Window()->SetScene(screen, nullptr);
        host->Advance(0.5);
        return screen;
    }
    static Kiv::SceneWindow* Window() {
        return dynamic_cast<Kiv::SceneWindow*>(Kiv::Device::GetDefaultScreen()->GetWindow());
    }

    std::filesystem::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
    Kiv::Ptr<TestScreen> screen;
    std::vector<std::string> clicks;
};

}  // namespace KivTest
