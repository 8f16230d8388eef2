#include "platform/time/Routine.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/time/Time.h"

namespace platform {

Routine::promise_type::~promise_type() {
    if (child) child.destroy();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

namespace {
void ReportError(Routine::Handle h, const std::string& owner);
}

bool Routine::await_suspend(Handle awaiting) {
    Handle child = Release();
    awaiting.promise().child = child;
    child.promise().parent = awaiting;
    child.resume();
    if (!child.done()) return true;
    // Finished without waiting: carry on in the same breath.
    ReportError(child, "");
    awaiting.promise().child = {};
    child.destroy();
    return false;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.frameAtSuspend = Time::frameCount();
    p.stepAtSuspend = Time::fixedStepCount();
    p.condition = std::move(condition);
    if (kind == WaitKind::Seconds) p.until = Time::timeAsDouble() + value;
    if (kind == WaitKind::SecondsRealtime) p.until = Time::unscaledTimeAsDouble() + value;
}

namespace {

struct Entry {
    const void* owner;
    RoutineId id;
    Routine::Handle root;
    std::string ownerName;
    bool stopped = false;
};

struct RunnerState {
    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId nextId = 1;
    int depth = 0;  // >0 while a routine is being resumed: frames are destroyed only afterwards
};

RunnerState& S() {
    static RunnerState s;
    return s;
}

void ReportError(Routine::Handle h, const std::string& owner) {
    auto& p = h.promise();
    if (!p.error) return;
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    p.error = {};
    // Reported, never swallowed: a routine that throws is a bug.
    std::fprintf(stderr, "error: routine of %s ended with an exception: %s\n",
                 owner.empty() ? "a behaviour" : owner.c_str(), what.c_str());
}

Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

// A wait is due once its time is reached to within a microsecond: 0.2 s is not exact in binary and
// frame times add up a hair short, which would otherwise make such a wait a whole frame late.
constexpr double kDueSlack = 1e-6;

bool Ready(const Routine::promise_type& p, RoutineRunner::Phase phase) {
    using P = RoutineRunner::Phase;
    switch (p.wait) {
        case WaitKind::None:
            return phase == P::Frame;
        case WaitKind::FixedStep:
            return phase == P::FixedStep && Time::fixedStepCount() > p.stepAtSuspend;
        case WaitKind::EndOfFrame:
            return phase == P::EndOfFrame;
        case WaitKind::Frame:
            return phase == P::Frame && Time::frameCount() > p.frameAtSuspend;
        case WaitKind::Seconds:
            return phase == P::Frame && Time::frameCount() > p.frameAtSuspend && Time::timeAsDouble() >= p.until - kDueSlack;
        case WaitKind::SecondsRealtime:
            return phase == P::Frame && Time::frameCount() > p.frameAtSuspend && Time::unscaledTimeAsDouble() >= p.until - kDueSlack;
        case WaitKind::Until:
            return phase == P::Frame && (!p.condition || p.condition());
    }
    return false;
}

// Resumes the innermost routine and unwinds finished children into their parents.
// Returns true when the whole routine has ended.
bool Resume(Entry& e, Routine::Handle leaf) {
    ++S().depth;
    leaf.promise().wait = WaitKind::None;
    leaf.resume();
    while (leaf.done()) {
        ReportError(leaf, e.ownerName);
        Routine::Handle parent = leaf.promise().parent;
        if (!parent) break;
        parent.promise().child = {};
        leaf.destroy();
        if (e.stopped) {
            leaf = parent;
            break;
        }
        leaf = parent;
        leaf.promise().wait = WaitKind::None;
        leaf.resume();
    }
    --S().depth;
    return e.root.done();
}

void Compact() {
    auto& s = S();
    if (s.depth > 0) return;
    std::vector<std::unique_ptr<Entry>> keep, dead;
    for (auto& e : s.entries) (e->stopped ? dead : keep).push_back(std::move(e));
    s.entries = std::move(keep);
    ++s.depth;  // a frame's locals may stop other routines while being destroyed
    for (auto& e : dead) e->root.destroy();
    --s.depth;
}

}  // namespace

RoutineId RoutineRunner::Start(const void* owner, Routine routine, std::string ownerName) {
    if (!routine.Valid()) return 0;
    auto& s = S();
    auto e = std::make_unique<Entry>(Entry{owner, s.nextId++, routine.Release(), std::move(ownerName)});
    Entry& ref = *e;
    s.entries.push_back(std::move(e));
    if (Resume(ref, ref.root)) ref.stopped = true;
    RoutineId id = ref.stopped ? 0 : ref.id;
    Compact();
    return id;
}

void RoutineRunner::Stop(const void* owner, RoutineId id) {
    for (auto& e : S().entries)
        if (e->owner == owner && e->id == id) e->stopped = true;
    Compact();
}

void RoutineRunner::StopAll(const void* owner) {
    for (auto& e : S().entries)
        if (e->owner == owner) e->stopped = true;
    Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) {
    for (auto& e : S().entries)
        if (e->id == id) return !e->stopped;
    return false;
}

int RoutineRunner::CountFor(const void* owner) {
    int n = 0;
    for (auto& e : S().entries) n += (e->owner == owner && !e->stopped);
    return n;
}

int RoutineRunner::Count() {
    int n = 0;
    for (auto& e : S().entries) n += !e->stopped;
    return n;
}

void RoutineRunner::Run(Phase phase) {
    auto& s = S();
    // Routines started during this pass wait for the next one. The whole pass counts as running:
    // a WaitUntil condition is asked out here and may start or stop routines, so nothing is
    // removed from the list (or destroyed under the condition) until the pass is over.
    size_t n = s.entries.size();
    {
        // Held even when a condition throws, so later passes can still clear stopped routines.
        struct Running {
            int& depth;
            explicit Running(int& d) : depth(d) { ++depth; }
            ~Running() { --depth; }
        } running(s.depth);
        for (size_t i = 0; i < n && i < s.entries.size(); ++i) {
            Entry& e = *s.entries[i];
            if (e.stopped) continue;
            Routine::Handle leaf = Leaf(e.root);
            if (!Ready(leaf.promise(), phase) || e.stopped) continue;
            if (Resume(e, leaf)) e.stopped = true;
        }
    }
    Compact();
}

void RoutineRunner::Clear() {
    for (auto& e : S().entries) e->stopped = true;
    Compact();
}

}  // namespace platform
