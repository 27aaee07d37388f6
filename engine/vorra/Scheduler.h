// Interval tasks driven by the engine's frame step: the kernel's frame tick and the framework's timers.
// Tasks may schedule and unschedule tasks (themselves included) from inside their own callbacks.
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

    // A task fires when its elapsed time reaches the interval, less a tolerance that absorbs single-precision
    // intervals (1/60f is longer than 1/60) and clock jitter. interval 0 = every update.
    static constexpr double TOLERANCE_SECONDS = 0.0005;

    TaskId Schedule(Task fn, float intervalSeconds);
    void Unschedule(TaskId id);  // allowed from inside any task, including itself
    bool IsScheduled(TaskId id) const;
    std::size_t Count() const;

    // Each due task fires at most once, in scheduling order, with the time since its previous fire; no
    // catch-up. Tasks scheduled during an update first count in the next one.
    void Update(float dt);

private:
    struct Entry {
        TaskId id;
        Task fn;
        double interval;
        double elapsed;
        bool alive;
    };

    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    // Shared by every scheduler of the process, so an id kept from a scheduler that the engine has since
    // replaced (a second launch in one process) can never name a task of the new one.
    static inline TaskId nextId_ = 1;
    bool updating_ = false;
};

}  // namespace vorra
