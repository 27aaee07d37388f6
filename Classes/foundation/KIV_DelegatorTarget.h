// Receiver of numbered-method callbacks: each class overrides InvokeMethod with a switch over its own
// numbers and passes unknown ones to its base. Mixed in virtually, so an object keeps a single count.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

template <class T>
class Array;
class WeakDelegator;
class StrongDelegator;

// The framework's method numbers, unique along every inheritance chain; application classes start at
// METHOD_APPLICATION_FIRST.
inline constexpr int METHOD_ACTION_COMPLETED = 1;       // AppearanceSceneTransition
inline constexpr int METHOD_TOUCHED_PROC = 2;           // Button, CheckBox, SelectionOption
inline constexpr int METHOD_PRESSED_PROC = 3;           // Button, CheckBox, SelectionOption
inline constexpr int METHOD_CLICKED_PROC = 4;           // Button, CheckBox, SelectionOption
inline constexpr int METHOD_CHANGED_PROC = 5;           // SliderOption, CheckBoxOption, SwitcherOption
inline constexpr int METHOD_UNPRESS_PROC = 6;           // Clickable
inline constexpr int METHOD_INIT_APP = 7;               // DeviceSiteImpl: the controller's initialisation
inline constexpr int METHOD_CLICKED_INDEX = 8;          // MessageBox, Menu: index as Integer
inline constexpr int METHOD_DELAYED_INIT = 9;           // MultiLabel, with the IdleCallControl
inline constexpr int METHOD_ON_LEFT_BUTTON = 10;        // NavigationScene
inline constexpr int METHOD_ON_RIGHT_BUTTON = 11;       // NavigationScene
inline constexpr int METHOD_NEWS_INFO_RESULT = 12;      // NewsDownloader, with the URLDownloader
inline constexpr int METHOD_NEWS_DATA_RESULT = 13;      // NewsDownloader, with the URLDownloader
inline constexpr int METHOD_HIDE_PROC = 14;             // PopupPanel
inline constexpr int METHOD_RESIZE_PROC = 15;           // Scene
inline constexpr int METHOD_RESIZE_COMPLETED = 16;      // Scene: ResizeCompletedNotification
inline constexpr int METHOD_TRANSITION_COMPLETED = 17;  // SceneWindow
inline constexpr int METHOD_FLUSH_EVENTS_PROC = 18;     // Scroller
inline constexpr int METHOD_AUTO_SCROLL_PROC = 19;      // Scroller, with a Double
inline constexpr int METHOD_GO_HOME_SCENE = 20;         // StandardPreloadScene
inline constexpr int METHOD_PROCESS_TOUCH_TEST = 21;    // Window
inline constexpr int METHOD_APPLICATION_FIRST = 1000;

class DelegatorTarget : public virtual Object {
public:
    // True when some class of the chain handled methodId; the root handles nothing.
    virtual bool InvokeMethod(int methodId, Array<Object*>* params);
    ~DelegatorTarget() override = default;

    // New delegators on this target; weak ones are the rule.
    WeakDelegator* CreateWeakDelegator(int methodId);
    StrongDelegator* CreateStrongDelegator(int methodId);
};

}  // namespace Kiv
