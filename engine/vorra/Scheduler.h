// Interval tasks driven by the engine's frame step: the kernel's frame tick and the framework's timers.
// Tasks may schedule and unschedule tasks (themselves included) from inside their own callbacks. A host
// that can wait exactly asks when the next task is due and sleeps until then.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vorra {

using TaskId = std::uint64_t;

class Scheduler {
public:
    using Task = std::function<void(float dt)>;
    // Seconds from now until the task is due; at most the tolerance means due now.
    using DueQuery = std::function<double()>;

    // A task fires when its elapsed time reaches the interval, less a tolerance that absorbs single-precision
    // intervals (1/60f is longer than 1/60) and clock jitter. interval 0 = every update.
    static constexpr double TOLERANCE_SECONDS = 0.0005;

    TaskId Schedule(Task fn, float intervalSeconds);
    // A task whose due time is its own answer, asked at every update and by SecondsUntilDue: for work whose
    // next moment is known only to its owner. It fires like any task, with the time since its previous fire.
    TaskId ScheduleWhenDue(Task fn, DueQuery secondsUntilDue);
    void Unschedule(TaskId id);  // allowed from inside any task, including itself
    bool IsScheduled(TaskId id) const;
    std::size_t Count() const;

    // Each due task fires at most once, in scheduling order, with the time since its previous fire; no
    // catch-up. Tasks scheduled during an update first count in the next one.
    void Update(float dt);
    // Seconds until the earliest task is due, sinceUpdate seconds after the last update; never negative.
    // Infinity when no task asks for an update: tasks of interval 0 ride on the updates that happen anyway.
    double SecondsUntilDue(double sinceUpdate) const;

private:
    struct Entry {
        TaskId id;
        Task fn;
        double interval;
        double elapsed;
        bool alive;
        DueQuery due;  // null: due by the interval
    };

    static bool IsDue(const Entry& e);

    void Compact();

    std::vector<std::unique_ptr<Entry>> entries;
    // Shared by every scheduler of the process, so an id kept from a scheduler that the engine has since
    // replaced (a second launch in one process) can never name a task of the new one.
    static inline TaskId _nextId = 1;
    bool updating = false;
};

}  // namespace vorra
