// Stopwatch of real time that stops while its owner is inactive, such as a time of play. The owner keeps only
// a weak reference to it.
#pragma once

#include "KIV_FrameworkObject.h"
#include "KIV_Object.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_Ptr.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class TimeMeter : public Object {
public:
    // The owner is required; the meter starts paused when the owner is inactive.
    explicit TimeMeter(FrameworkObject* owner);

    // Seconds counted so far, including the running stretch.
    double GetElapsedTime() const;
    double GetElapsedTimeAndReset();
    void Reset();
    void SystemPause();
    void SystemResume();
    bool IsSystemPaused() const { return systemPaused; }
    // Null once the owner is gone.
    FrameworkObject* GetOwner() const;

private:
    Ptr<WeakRef<FrameworkObject>> owner;
    double accumulated;
    bool systemPaused;
    Ptr<PDTimeMeter> stretch;
};

}  // namespace Kiv
