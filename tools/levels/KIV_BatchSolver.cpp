/*
 * Runs the exact search and the greedy solver on each board, in a plain loop or on worker threads
 * that claim indices from a shared counter. Workers leave outcomes in one slot per board under a
 * mutex, and the calling thread empties the slots in index order, so a slow board delays later
 * reports but not the solving of later boards.
 */
#include "KIV_BatchSolver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Tintwell {

BoardOutcome BatchSolver::SolveOne(const FloodBoard& board, FloodRule rule, const SolveLimits& limits) {
    BoardOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    outcome.result = FloodSolver::Solve(board, rule, limits);
    outcome.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Runs after the clock is read, so its time is not counted.
    outcome.greedy = FloodSolver::Greedy(board, rule);
    return outcome;
}

void BatchSolver::Run(const std::vector<const FloodBoard*>& boards, FloodRule rule, const SolveLimits& limits,
                      int jobs, const Report& report) {
    const std::size_t count = boards.size();
    if (jobs <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            report(i, SolveOne(*boards[i], rule, limits));
        return;
    }
    std::vector<std::optional<BoardOutcome>> done(count);
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each worker overshoots once before it stops: 5 boards on 2 threads leave the counter at
        // 7.
        for (std::size_t i = next++; i < count; i = next++) {
            BoardOutcome outcome = SolveOne(*boards[i], rule, limits);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                done[i] = std::move(outcome);
            }
            ready.notify_one();
        }
    };
    const std::size_t threadCount = std::min(static_cast<std::size_t>(jobs), count);
    // Declared last, hence destroyed first: the joins finish while the slots and the mutex still
    // exist.
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < threadCount; ++t)
        threads.emplace_back(work);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return done[i].has_value(); });
        const BoardOutcome outcome = std::move(*done[i]);
        done[i].reset();
        // A slow report must not keep workers from storing outcomes.
        lock.unlock();
        report(i, outcome);
    }
}

}  // namespace Tintwell
