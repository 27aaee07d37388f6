#include "vorra/Scheduler.h"

#include <algorithm>

namespace vorra {

TaskId Scheduler::Schedule(Task fn, float intervalSeconds) {
    const TaskId id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(
        Entry{id, std::move(fn), std::max(0.0, static_cast<double>(intervalSeconds)), 0.0, true}));
    return id;
}

void Scheduler::Unschedule(TaskId id) {
    for (auto& e : entries_) {
        if (e->id == id) e->alive = false;
    }
    if (!updating_) Compact();
}

bool Scheduler::IsScheduled(TaskId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->alive && e->id == id; });
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive; }));
}

void Scheduler::Update(float dt) {
    const bool outer = !updating_;
    updating_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->alive) continue;
        e->elapsed += dt;
        if (e->elapsed < e->interval - TOLERANCE_SECONDS) continue;
        const float since = static_cast<float>(e->elapsed);
        e->elapsed = 0.0;
        e->fn(since);
    }
    if (!outer) return;
    updating_ = false;
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(entries_, [](const auto& e) { return !e->alive; });
}

}  // namespace vorra
