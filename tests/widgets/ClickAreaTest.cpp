// The click area as scripted touch sequences on the manual clock: press and release, sliding off and back,
// the click delay inside a scroller, a new touch completing a pending click, CancelTouch, ignored clicks,
// a hit rectangle from the rect delegator and a refused capture.
#include "KIV_ClickArea.h"
#include "KIV_Scroller.h"
#include "WidgetTestSupport.h"

namespace KivTest {
namespace {

using Kiv::ClickArea;
using Kiv::Ptr;
using Lines = std::vector<std::string>;

// For d and m, a and b are window coordinates; for w, a is a time in seconds; u and x read
// neither.
struct Step {
    char op;  // d down, m move, u up, w wait, x CancelTouch
    double a = 0;
    double b = 0;
};

// One script with the log it must leave. A log line is the notification's name, for press also the
// state, and after the @ the manual clock in seconds.
struct ScriptCase {
    const char* why;
    bool inScroller;
    std::vector<Step> steps;
    Lines expect;
};

// The area lies at (100, 100) 200 × 100 in window coordinates, in a long scroller's content or not.
class ClickAreaTest : public WidgetTest {
protected:
    ClickArea* MakeArea(bool inScroller) {
        // The content's local Ptr ends with the if block, so parent stays usable afterwards only
        // because the scroller has taken the layer by then.
        Kiv::Layer* parent = holder;
        if (inScroller) {
            Ptr<Kiv::Scroller> scroller = Put(holder.Get(), new Kiv::Scroller(window), 0, 0, 640, 960);
            Ptr<Kiv::Layer> content = new Kiv::Layer(window);
            content->SetSize(640, 2000);
            scroller->SetContent(content);
            parent = content;
        }
        ClickArea* area = Put(parent, new ClickArea(window), 100, 100, 200, 100);
        // The touch delegator is called both when a touch starts and when it ends, so a complete
        // click logs touch, press on, press off, touch, click in that order.
        area->SetTouchDelegator(recorder->Delegate("touch"));
        area->SetPressDelegator(
            recorder->Delegate("press", [area] { return area->IsPressed() ? "on" : "off"; }));
        area->SetClickDelegator(recorder->Delegate("click"));
        return area;
    }

    void Run(ClickArea* area, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            // There is no default branch: a mistyped op is skipped silently and shows up only as a
            // difference in the log.
            switch (s.op) {
                case 'd':
                    Down(s.a, s.b);
                    break;
                case 'm':
                    MoveTo(s.a, s.b);
                    break;
                case 'u':
                    // Up takes no position, so a script that must release elsewhere moves there
                    // first.
                    Up();
                    break;
                case 'w':
                    Advance(s.a);
                    break;
                case 'x':
                    area->CancelTouch();
                    break;
            }
        }
    }
};

TEST_F(ClickAreaTest, ScriptedTouches) {
    // The area spans x 100 to 300 and y 100 to 200, so (400, 150) is off it and (290, 190) on it.
    // In the scroller the area hears of the touch on release or after 0.4 s, whichever is first,
    // then stays pressed for at least 0.1 s: released at 0.05 it clicks at 0.15, while held to 0.5
    // it has been pressed since 0.4 and clicks at once.
    const std::vector<ScriptCase> cases = {
        {"a press and release outside a scroller clicks at once",
         false,
         {{'d', 150, 150}, {'w', 0.05}, {'u'}},
         {"touch @0", "press on @0", "press off @0.05", "touch @0.05", "click @0.05"}},
        {"sliding off and releasing: no click",
         false,
         {{'d', 150, 150}, {'m', 400, 150}, {'u'}},
         {"touch @0", "press on @0", "press off @0", "touch @0"}},
        {"sliding off and back on before releasing clicks",
         false,
         {{'d', 150, 150}, {'m', 400, 150}, {'m', 290, 190}, {'u'}},
         {"touch @0", "press on @0", "press off @0", "press on @0", "press off @0", "touch @0", "click @0"}},
        {"a quick tap in a scroller is shown pressed 0.1 s after the press, then clicks",
         true,
         {{'d', 150, 150}, {'w', 0.05}, {'u'}, {'w', 0.2}},
         {"touch @0.05", "press on @0.05", "press off @0.15", "touch @0.15", "click @0.15"}},
        {"a press held past the delay in a scroller clicks on release",
         true,
         {{'d', 150, 150}, {'w', 0.5}, {'u'}},
         {"touch @0.4", "press on @0.4", "press off @0.5", "touch @0.5", "click @0.5"}},
        {"a new touch anywhere completes the pending click at once and is consumed",
         true,
         {{'d', 150, 150}, {'u'}, {'w', 0.02}, {'d', 500, 800}, {'u'}, {'w', 0.5}},
         {"touch @0", "press on @0", "press off @0.02", "touch @0.02", "click @0.02"}},
        {"CancelTouch during a pending click unpresses without clicking",
         true,
         {{'d', 150, 150}, {'u'}, {'w', 0.02}, {'x'}, {'w', 0.5}},
         {"touch @0", "press on @0", "press off @0.02", "touch @0.02"}},
        {"CancelTouch while the finger is down ends the touch without a click",
         false,
         {{'d', 150, 150}, {'x'}, {'u'}},
         {"touch @0", "press on @0", "press off @0", "touch @0"}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The framework has already run SetUp for this test, so tearing down first keeps the calls
        // paired. The fresh fixture also starts the clock at 0 again, which the times in the table
        // count from.
        TearDown();
        SetUp();
        ClickArea* area = MakeArea(c.inScroller);
        Run(area, c.steps);
        EXPECT_EQ(TakeLog(), c.expect);
        // However the script ended, by click, slide or cancel, the area must have let go of both
        // the touch and the window's capture.
        EXPECT_FALSE(area->IsTouching());
        EXPECT_EQ(window->GetCaptureLayer(), nullptr);
    }
}

TEST_F(ClickAreaTest, IgnoredClicksAndRefusedRectanglesTakeNoTouch) {
    ClickArea* area = MakeArea(false);
    area->SetIgnoreClicks(true);
    Tap(150, 150);
    area->SetIgnoreClicks(false);
    Lines asked;
    // The rect delegator answers a hit rectangle only for touches in the area's left half.
    struct Halves : Kiv::FrameworkObject {
        bool IsActive() override { return true; }
        bool InvokeMethod(int, Kiv::Array<Kiv::Object*>* params) override {
            // The position is read from the end of the parameters, x being next to last. It is
            // relative to the area: a tap at window x 250 arrives as 150 and is refused, one at
            // 150 arrives as 50.
            auto* x = dynamic_cast<Kiv::Double*>(params->GetAt(params->GetCount() - 2));
            // The answer goes back by appending the rectangle to the parameters; appending nothing
            // refuses the touch.
            if (x->Get() < 100) params->Add(Ptr<Kiv::Rect>(new Kiv::Rect(0, 0, 100, 100)));
            return true;
        }
    };
    Ptr<Halves> halves = new Halves();
    // The delegator is weak, so the local Ptr has to keep the object alive through the touches
    // below.
    area->SetRectDelegator(halves->CreateWeakDelegator(Kiv::METHOD_APPLICATION_FIRST));
    Tap(250, 150);
    EXPECT_EQ(TakeLog(), Lines{}) << "ignored, then refused by the rect delegator";
    Down(150, 150);
    // Window x 250 is still inside the area, which reaches to 300, but outside the answered
    // rectangle, which ends at 200. So the press goes off and the release does not click.
    MoveTo(250, 150);
    Up();
    EXPECT_EQ(TakeLog(), (Lines{"touch @0", "press on @0", "press off @0", "touch @0"}))
        << "the rectangle given at the touch's start decides the pressed state";
}

TEST_F(ClickAreaTest, ARefusedCaptureTakesTheTouchWithoutPressing) {
    ClickArea* area = MakeArea(false);
    area->SetId(7);
    backend->allowCapture = false;
    Tap(150, 150);
    EXPECT_EQ(TakeLog(), Lines{});
    // The same tap with capture allowed shows that the refused one left nothing behind that blocks
    // the next touch.
    backend->allowCapture = true;
    Tap(150, 150);
    EXPECT_EQ(TakeLog(), (Lines{"touch 7 @0", "press 7 on @0", "press 7 off @0", "touch 7 @0", "click 7 @0"}))
        << "every notification carries the id";
}

TEST_F(ClickAreaTest, ClickDelayIsAutomaticOrAtLeastZero) {
    ClickArea* area = MakeArea(false);
    area->SetClickDelay(0.3);
    Tap(150, 150);
    Advance(0.29);
    // The two entries are the touch's start and press on. Reading the log also empties it, so the
    // check below sees only what the last 0.01 s adds.
    EXPECT_EQ(TakeLog().size(), 2u) << "still pressed";
    Advance(0.01);
    EXPECT_EQ(TakeLog(), (Lines{"press off @0.3", "touch @0.3", "click @0.3"}));
    // A death test runs its statement in a child process, so the failed assertion does not end
    // this one.
    EXPECT_DEATH(area->SetClickDelay(-0.5), "Runtime error KIV_ClickArea.cpp");
}

}  // namespace
}  // namespace KivTest
