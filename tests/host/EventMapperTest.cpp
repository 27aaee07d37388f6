/*
 * Feeds hand-built SDL events to an EventMapper and checks, through the log that a LoggingApp
 * fills, what the application receives. Small helpers build one zeroed event each, and the fixture
 * launches a HeadlessHost whose core the mapper drives. Send passes events on in their order,
 * which matters because the mapper answers differently after a press, after a first focus or after
 * a first frame. The tests mostly compare the whole log, so an unexpected extra call fails just as
 * a missing one does.
 */
#include "EventMapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "LoggingApp.h"
#include "vorra/Engine.h"

namespace Tintwell {
namespace {

namespace fs = std::filesystem;

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// The state is the mask of buttons held during the move: 0 makes a hover, SDL_BUTTON_LMASK a drag
// with the left button down.
SDL_Event Motion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    e.motion.which = which;
    return e;
}

SDL_Event Key(SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN, Uint8 repeat = 0, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// SDL reports the auto-repeat of a held key as further key-down events with a non-zero repeat
// field, which is what the 1 sets.
SDL_Event Held(SDL_Keycode sym) {
    return Key(sym, SDL_SCANCODE_UNKNOWN, 1);
}

SDL_Event With(Uint16 mod, SDL_Keycode sym) {
    return Key(sym, SDL_SCANCODE_UNKNOWN, 0, mod);
}

// Sets an environment variable for the scope of a test, and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        const char* old = std::getenv(name);
        had = old != nullptr;
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid once the variable changes.
        if (had) previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had) {
            setenv(name, previous.c_str(), 1);
        } else {
            // A variable that was not set is removed again rather than set to an empty text, since
            // getenv tells the two apart.
            unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name;
    bool had = false;
    std::string previous;
};

// Only the precise amounts are filled in; the whole-number wheel fields stay 0, so a test passes
// only if the mapper reads the precise ones.
SDL_Event Wheel(int x, int y, float preciseX, float preciseY) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.preciseX = preciseX;
    e.wheel.preciseY = preciseY;
    return e;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, so 0.5, 0.5 is its middle.
SDL_Event Finger(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    return e;
}

class EventMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of tests running at the same time
        // apart.
        data = fs::temp_directory_path() /
               ("tintwell-events-" + std::to_string(getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        HostOptions o;
        o.dataDir = data.string();
        o.width = 320;
        o.height = 480;
        ASSERT_TRUE(host.Launch(o, std::make_unique<LoggingApp>(&log)));
        // The launch itself logs calls; dropping them lets each test expect only what its own
        // events cause.
        log.clear();
    }
    void TearDown() override { fs::remove_all(data); }
    void Send(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events)
            mapper.Handle(e);
    }
    fs::path data;
    // Declared before the host because the application holds a pointer to it: members are
    // destroyed in reverse order, so the log outlives the host.
    std::vector<std::string> log;
    HeadlessHost host;
    // It must come after the host, whose core it takes while the fixture is being built, before
    // SetUp launches anything. The false leaves the debug keys off.
    EventMapper mapper{host.Core(), false};
};

// The first and last moves carry no button and no touch is down, so they log nothing. The final
// release at 1,1 has no press before it and is dropped too.
TEST_F(EventMapperTest, LeftButtonBecomesATouchAndHoverMovesAreNotSent) {
    Send({Motion(5, 5, 0), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
          Motion(15, 25, SDL_BUTTON_LMASK), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26),
          Motion(30, 30, 0), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1)});
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,20", "moved 15,25", "ended 16,26"}));
}

// SDL also turns finger input into mouse events marked SDL_TOUCH_MOUSEID. Here a whole such press,
// move and release arrives while the real mouse is down, and the touch still ends at the mouse's
// own 12,12.
TEST_F(EventMapperTest, OtherButtonsFingersAndOtherPointersAreIgnored) {
    Send({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), Finger(SDL_FINGERDOWN),
          Finger(SDL_FINGERMOTION), Finger(SDL_FINGERUP),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, 0),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50, SDL_TOUCH_MOUSEID),
          Motion(60, 60, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 61, 61, SDL_TOUCH_MOUSEID),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 12, 0)});
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "ended 12,12"}));
}

// A move with no button held while a touch is down shows that the release happened elsewhere. The
// touch is cancelled at that move, so the late release at 300,10 has nothing left to end.
TEST_F(EventMapperTest, AReleaseTheWindowDidNotSeeCancelsTheTouch) {
    Send({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), Motion(300, 10, 0),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 10)});
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "cancelled"}));
}

// Focus loss, minimising and hiding arrive together but count as one background, and the three
// events of the way back as one foreground. The cancel must come before the background.
TEST_F(EventMapperTest, FocusLossCancelsTheTouchThenGoesToTheBackgroundOnce) {
    Send({Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_RESTORED),
          Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "cancelled", "background", "foreground"}));
}

// What a window system sends at start (a renderer that recreates the window hides and shows it) is no
// loss of focus; once the window has had focus, losing it is.
TEST_F(EventMapperTest, HidingBeforeTheFirstFocusOnlyCancelsATouch) {
    Send({Window(SDL_WINDOWEVENT_SHOWN), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
          Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_EXPOSED),
          Window(SDL_WINDOWEVENT_ENTER), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "cancelled"}));
    EXPECT_FALSE(host.Core().InBackground());
    Send({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "cancelled", "background", "foreground"}));
}

// A window the window manager never focuses still pauses when minimised once it has shown a frame.
TEST_F(EventMapperTest, AfterTheFirstFrameMinimisingGoesToTheBackgroundWithoutFocus) {
    // No focus and no frame yet, so minimising changes nothing. The same event after the Advance
    // below does go to the background.
    Send({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(log.empty());
    host.Advance(1.0 / 60);
    ASSERT_GT(host.Frames(), 0);
    Send({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_HIDDEN),
          Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(log, (std::vector<std::string>{"background", "foreground"}));
}

// A paused application receives no input: a click or the back key on a window in the background (the
// window system may deliver them before the focus) brings it back first.
TEST_F(EventMapperTest, InputInTheBackgroundComesBackToTheForegroundFirst) {
    host.Advance(1.0 / 60);
    // The press brings the application back, so the focus event that follows it adds no second
    // foreground.
    Send({Window(SDL_WINDOWEVENT_FOCUS_LOST), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
          Window(SDL_WINDOWEVENT_FOCUS_LOST), Key(SDLK_ESCAPE)});
    EXPECT_EQ(log, (std::vector<std::string>{"background", "foreground", "began 10,10", "ended 10,10",
                                             "background", "foreground", "back"}));
}

// SDL counts a wheel turned away from the user as positive; the engine counts the way the view moves.
TEST_F(EventMapperTest, TheWheelAndATouchpadScrollAreWheelStepsAtThePointer) {
    host.Advance(1.0 / 60);
    // Only the vertical sign flips: 1 becomes -1 and -0.5 becomes 0.5, while the horizontal -0.25
    // stays. The last wheel arrives in the background and so logs a foreground first.
    Send({Wheel(10, 20, 0, 1), Wheel(30, 40, -0.25f, -0.5f), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Wheel(5, 6, 0, -2)});
    EXPECT_EQ(log, (std::vector<std::string>{"wheel 10,20 0,-1", "wheel 30,40 -0.25,0.5", "background",
                                             "foreground", "wheel 5,6 0,2"}));
}

TEST_F(EventMapperTest, EscapeAndAcBackAreTheBackKeyWithoutRepeats) {
    Send({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1),
          Key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK)});
    EXPECT_EQ(log, (std::vector<std::string>{"back", "back"}));
}

// Nineteen events give fourteen lines. Held Tab and Page Down come through again, while held Z and
// held Return are dropped along with Caps Lock, F11 and Alt+Enter.
TEST_F(EventMapperTest, KeysReachTheApplicationAsTheFrameworksCodesAndOnlyMovesRepeat) {
    Send({Key(SDLK_TAB), With(KMOD_LSHIFT, SDLK_TAB), Held(SDLK_TAB), Key(SDLK_RETURN), Key(SDLK_KP_ENTER),
          Key(SDLK_SPACE), Key(SDLK_DOWN), Held(SDLK_PAGEDOWN), Key(SDLK_HOME), Key(SDLK_KP_3), Key(SDLK_6),
          With(KMOD_RCTRL | KMOD_LSHIFT, SDLK_z), Held(SDLK_z), Held(SDLK_RETURN), Key(SDLK_F10),
          Key(SDLK_F3), Key(SDLK_CAPSLOCK), Key(SDLK_F11), With(KMOD_LALT, SDLK_RETURN)});
    EXPECT_EQ(log, (std::vector<std::string>{"key tab", "key shift+tab", "key tab", "key enter", "key enter",
                                             "key space", "key down", "key pagedown", "key home", "key 3",
                                             "key 6", "key ctrl+shift+z", "key f10", "key f3"}))
        << "F3 is no debug key without --debug; F11 and Alt+Enter are the host's full screen";
}

TEST_F(EventMapperTest, WithDebugKeysF3TogglesTheBackgroundAndF4ReloadsTheRenderer) {
    // A second mapper on the same core, this time with debug keys; the held F3 at the end must not
    // toggle again.
    EventMapper debug{host.Core(), true};
    for (const SDL_Event& e : {Key(SDLK_F3), Key(SDLK_F3), Key(SDLK_F4), Held(SDLK_F3)})
        debug.Handle(e);
    EXPECT_EQ(log, (std::vector<std::string>{"background", "foreground", "init"}));
}

TEST_F(EventMapperTest, F12SavesAScreenshotInThePicturesFolderElseInTheDataFolder) {
    const fs::path pictures = data / "Pictures";
    fs::create_directories(pictures);
    {
        // The inner block restores the variable before the second half of the test sets it to
        // something else.
        ScopedEnv env("XDG_PICTURES_DIR", pictures.string());
        Send({Key(SDLK_F12), Key(SDLK_F12)});
    }
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(pictures)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.starts_with("tintwell-") && name.ends_with(".png")) << name;
        ++shots;
    }
    EXPECT_EQ(shots, 2) << "a second shot never replaces the first";

    ScopedEnv none("XDG_PICTURES_DIR", (data / "missing").string());
    // Pointing the configuration folder into the test's own data keeps the desktop settings of the
    // machine from supplying a pictures folder.
    ScopedEnv config("XDG_CONFIG_HOME", (data / "config").string());
    Send({Key(SDLK_F12)});
    int inData = 0;
    // The iterator does not descend into subfolders, so the two shots in Pictures are not counted
    // here.
    for (const auto& entry : fs::directory_iterator(data))
        inData += entry.path().extension() == ".png" ? 1 : 0;
    EXPECT_EQ(inData, 1);
    EXPECT_TRUE(log.empty()) << "F12 is the host's own";
}

TEST_F(EventMapperTest, ClosingTheWindowTerminatesOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The open touch is cancelled before the terminate, and the second quit adds nothing.
    Send({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), quit, quit});
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "cancelled", "terminate"}));
    EXPECT_TRUE(host.HasEnded());
}

}  // namespace
}  // namespace Tintwell
