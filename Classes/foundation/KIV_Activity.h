// Interface of everything that runs over time for an owner (delayed and repeated calls, idle calls, timers,
// actions), and the deactivation policies that say what happens to it while its owner is inactive.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class FrameworkObject;

inline constexpr int ACTIVITY_PAUSE_WHEN_INACTIVE = 256;  // system-paused, resumed on reactivation (default)
inline constexpr int ACTIVITY_KEEP_RUNNING = 512;
inline constexpr int ACTIVITY_CANCEL_WHEN_INACTIVE = 1024;
inline constexpr int ACTIVITY_STOP_WHEN_INACTIVE = 2048;
inline constexpr int ACTIVITY_FINISH_WHEN_INACTIVE = 4096;

class Activity : public Object {
public:
    // Null when the owner no longer exists.
    virtual FrameworkObject* GetOwner() = 0;
    virtual int GetFlags() = 0;
    virtual bool IsRunning() = 0;
    virtual bool IsPaused() = 0;
    virtual bool IsAborted() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Cancel() = 0;
    // Ends the activity and removes it from its owner's list.
    virtual void Stop() = 0;
    virtual void Finish() = 0;
    virtual void SystemPause() = 0;
    virtual void SystemResume() = 0;
    virtual bool IsSystemPaused() = 0;
    // Drops the references held to callbacks, breaking delegator cycles at shutdown.
    virtual void Cleanup() = 0;
};

}  // namespace Kiv
