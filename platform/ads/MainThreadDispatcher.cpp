/*
 * Closures from different threads collect in one mutex-guarded, process-wide queue, and Drain runs
 * them as a batch on the thread that calls it.
 */
#include "platform/ads/MainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::deque<std::function<void()>> g_tasks;
std::atomic<bool> g_held{false};
std::atomic<bool> g_hasMain{false};
std::thread::id g_main;

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(g_mutex);
    g_tasks.push_back(std::move(task));
}

int MainThreadDispatcher::PendingCount() {
    std::lock_guard lock(g_mutex);
    return static_cast<int>(g_tasks.size());
}

int MainThreadDispatcher::Drain() {
    if (!g_hasMain) MarkMainThread();
    if (g_held) return 0;
    std::deque<std::function<void()>> now;
    {
        // The lock covers only the swap, because a task that calls Enqueue while this mutex was
        // held would deadlock. Tasks added meanwhile land in the emptied queue, so the loop below
        // is finite.
        std::lock_guard lock(g_mutex);
        now.swap(g_tasks);
    }
    int ran = 0;
    for (auto& t : now) {
        t();
        ++ran;
    }
    return ran;
}

void MainThreadDispatcher::SetHeld(bool held) { g_held = held; }
bool MainThreadDispatcher::held() { return g_held; }

void MainThreadDispatcher::MarkMainThread() {
    std::lock_guard lock(g_mutex);
    g_main = std::this_thread::get_id();
    g_hasMain = true;
}

bool MainThreadDispatcher::IsMainThread() {
    std::lock_guard lock(g_mutex);
    return g_hasMain && g_main == std::this_thread::get_id();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(g_mutex);
    g_tasks.clear();
    // Clearing also lifts a hold. A batch that Drain has already swapped out is not affected.
    g_held = false;
}

}  // namespace platform
