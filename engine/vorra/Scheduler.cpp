/*
 * Keeps tasks in scheduling order and fires the due ones from Update. Unscheduling only marks an
 * entry dead, and Compact erases it once no update is running, so callbacks can change the list
 * while it is being walked.
 */
#include "vorra/Scheduler.h"

#include <algorithm>
#include <limits>

namespace vorra {

TaskId Scheduler::Schedule(Task fn, float intervalSeconds) {
    const TaskId id = _nextId++;
    entries.push_back(std::make_unique<Entry>(
        Entry{id, std::move(fn), std::max(0.0, static_cast<double>(intervalSeconds)), 0.0, true, nullptr}));
    return id;
}

TaskId Scheduler::ScheduleWhenDue(Task fn, DueQuery secondsUntilDue) {
    const TaskId id = _nextId++;
    entries.push_back(
        std::make_unique<Entry>(Entry{id, std::move(fn), 0.0, 0.0, true, std::move(secondsUntilDue)}));
    return id;
}

bool Scheduler::IsDue(const Entry& e) {
    if (e.due) return e.due() <= TOLERANCE_SECONDS;
    // An interval of 0.1 is due from 0.0995 seconds on.
    return e.elapsed >= e.interval - TOLERANCE_SECONDS;
}

double Scheduler::SecondsUntilDue(double sinceUpdate) const {
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& e : entries) {
        if (!e->alive) continue;
        if (e->due) {
            earliest = std::min(earliest, e->due());
        } else if (e->interval > 0) {
            // The stored elapsed time stops at the last update, hence sinceUpdate is taken off:
            // interval 1, elapsed 0.4 and 0.1 since then leave 0.5. A due query already counts
            // from now.
            earliest = std::min(earliest, e->interval - e->elapsed - sinceUpdate);
        }
    }
    return std::max(0.0, earliest);
}

void Scheduler::Unschedule(TaskId id) {
    for (auto& e : entries) {
        if (e->id == id) e->alive = false;
    }
    if (!updating) Compact();
}

bool Scheduler::IsScheduled(TaskId id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const auto& e) { return e->alive && e->id == id; });
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e->alive; }));
}

void Scheduler::Update(float dt) {
    const bool outer = !updating;
    updating = true;
    // The count is taken first, so tasks added by callbacks wait for the next update. Growing the
    // vector moves only the pointers, so e stays valid.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = entries[i].get();
        if (!e->alive) continue;
        e->elapsed += dt;
        if (!IsDue(*e)) continue;
        const float since = static_cast<float>(e->elapsed);
        // Reset before the call, and any excess is dropped: interval 0.1 with a step of 0.35 fires
        // once, with 0.35.
        e->elapsed = 0.0;
        e->fn(since);
    }
    // A nested update leaves the erasing to the outermost one, which is still indexing the list.
    if (!outer) return;
    updating = false;
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(entries, [](const auto& e) { return !e->alive; });
}

}  // namespace vorra
