// Timed routines: waits, time scale, nesting, stopping, and routines dying with their owner.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

struct Host : Behaviour {};

// Gives the tests a scene "R" holding one object with a Host on it, the owner the routines are
// started on. Scenes, the loop and the time scale are static state that outlives a test, so SetUp
// and TearDown both put it back.
class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        SceneManager::Register("R", [](Scene& s) { s.CreateObject("host").AddComponent<Host>(); });
        SceneManager::LoadScene("R");
        // The load needs a frame before the object is looked up. The result of Find is used
        // without a check, so "host" has to exist by now.
        Frame();
        host = GameObject::Find("host")->GetComponent<Host>();
    }
    void TearDown() override {
        // Some tests finish with a scale of 0. Left that way, a scaled wait in the next test would
        // not end.
        Time::SetTimeScale(1);
        SceneManager::Shutdown(true);
    }
    static void Frame() { MainLoop::RunFrame(1.0 / 60.0); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Host* host = nullptr;
};

// The coroutine keeps its own copy of the pointer, not of the int, so the flag must outlive the
// routine or its stop.
Routine After(float seconds, int* flag) {
    co_await WaitForSeconds(seconds);
    *flag = 1;
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnce) {
    int before = 0, after = 0;
    // The lambda captures nothing and takes pointers as parameters. Parameters are copied into the
    // coroutine, while captures stay in the lambda object and would dangle if that died before a
    // resume.
    auto r = [](int* b, int* a) -> Routine {
        *b = 1;
        co_await NextFrame();
        *a = 1;
    };
    // The body runs inside this call up to its first co_await, so before is already 1 without a
    // frame.
    host->StartRoutine(r(&before, &after));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    Frame();
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, SecondsWaitHonoursTimeScale) {
    int done = 0;
    host->StartRoutine(After(1.0f, &done));
    Frames(30);  // half a second
    Time::SetTimeScale(0);
    Frames(600);  // ten seconds paused
    EXPECT_EQ(done, 0);
    Time::SetTimeScale(1);
    // 30 frames before the pause and 29 after it make 59/60 s, just short of the wait. The 600
    // paused frames add nothing, and two more frames bring the sum to 61/60 s.
    Frames(29);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    int done = 0;
    auto r = [](int* d) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        *d = 1;
    };
    Time::SetTimeScale(0);
    host->StartRoutine(r(&done));
    // 32 frames are about 0.53 s of real time, just past the wait of 0.5 s, while scaled time
    // stands still.
    Frames(32);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, FixedStepWaitResumesOncePerStepAndNotWhilePaused) {
    int steps = 0;
    auto r = [](int* n) -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate();
            ++*n;
        }
    };
    host->StartRoutine(r(&steps));
    Frames(60);
    // 60 frames make one second and 50 steps, so a step is 0.02 s and some frames run none. The
    // wait follows steps, not frames.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(steps, 50);
}

TEST_F(RoutineTest, EndOfFrameComesAfterUpdateInTheSameFrame) {
    int frameAtResume = -1, frameAtStart = -1;
    auto r = [](int* s, int* e) -> Routine {
        *s = Time::frameCount();
        co_await WaitForEndOfFrame();
        *e = Time::frameCount();
    };
    Frame();
    // The routine starts between two frames and notes the count of the last one. Its wait ends
    // within the next frame, hence the difference of exactly 1.
    host->StartRoutine(r(&frameAtStart, &frameAtResume));
    Frame();
    EXPECT_EQ(frameAtResume, frameAtStart + 1);
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    bool go = false;
    std::vector<int> order;
    auto child = [](std::vector<int>* o) -> Routine {
        o->push_back(2);
        co_await WaitForSeconds(0.1f);
        o->push_back(3);
    };
    // This one does capture, so the lambda object has to live as long as its routine does. As a
    // local of the test it lasts through all the frames run here.
    auto parent = [child](bool* g, std::vector<int>* o) -> Routine {
        co_await WaitUntil([g] { return *g; });
        o->push_back(1);
        co_await child(o);
        o->push_back(4);
    };
    host->StartRoutine(parent(&go, &order));
    Frames(10);
    EXPECT_TRUE(order.empty());
    go = true;
    Frame();
    // One frame does it all: the condition turns true, 1 is pushed, and the child runs at once to
    // its own wait, pushing 2. The parent goes on only after the child has finished.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frames(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, StopAllStopsEveryRoutineOfTheOwnerOnly) {
    int a = 0, b = 0, other = 0;
    // A second Host on the same object: the owner of a routine is the component, not the
    // GameObject.
    auto& second = host->gameObject().AddComponent<Host>();
    host->StartRoutine(After(0.1f, &a));
    host->StartRoutine(After(0.2f, &b));
    second.StartRoutine(After(0.2f, &other));
    host->StopAllRoutines();
    Frames(30);
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(RoutineTest, StopOneById) {
    int a = 0, b = 0;
    RoutineId id = host->StartRoutine(After(0.1f, &a));
    host->StartRoutine(After(0.1f, &b));
    host->StopRoutine(id);
    Frames(30);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfFromInside) {
    int after = 0;
    auto r = [](Host* h, int* a) -> Routine {
        co_await NextFrame();
        // The routine is running while it is stopped. It still goes on to the next co_await, but
        // is not resumed from there, so the assignment is not reached.
        h->StopAllRoutines();
        co_await NextFrame();
        *a = 1;
    };
    host->StartRoutine(r(host, &after));
    Frames(5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(RoutineRunner::CountFor(host), 0);
}

TEST_F(RoutineTest, DestroyedOrUnloadedOwnerNeverResumes) {
    int a = 0, b = 0;
    host->StartRoutine(After(0.1f, &a));
    Destroy(&host->gameObject());
    Frames(30);
    EXPECT_EQ(a, 0);

    SceneManager::LoadScene("R");
    Frame();
    // The old host died with its object and the scene was loaded afresh, so the pointer must be
    // looked up again before use.
    host = GameObject::Find("host")->GetComponent<Host>();
    host->StartRoutine(After(0.1f, &b));
    SceneManager::LoadScene("R");
    Frames(30);
    EXPECT_EQ(b, 0);
    // Counts the routines of all owners, so one left behind by the unloaded host would show up
    // here.
    EXPECT_EQ(RoutineRunner::Count(), 0);
}

TEST_F(RoutineTest, DeactivatedOwnerEndsItsRoutines) {
    int a = 0;
    host->StartRoutine(After(0.1f, &a));
    host->gameObject().SetActive(false);
    // Switched back on with no frame between: deactivation ends the routine for good instead of
    // pausing it.
    host->gameObject().SetActive(true);
    Frames(30);
    EXPECT_EQ(a, 0);
}

TEST_F(RoutineTest, ExceptionIsReportedAndEndsTheRoutine) {
    auto r = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    // Capturing starts before the frames because the throw comes from the first of them, on
    // resume, and not from StartRoutine.
    testing::internal::CaptureStderr();
    host->StartRoutine(r());
    Frames(2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("boom"), std::string::npos);
    EXPECT_EQ(RoutineRunner::CountFor(host), 0);
}


TEST_F(RoutineTest, ASecondsWaitEndsInTheFrameItsTimeIsReached) {
    // At 60 frames a second a wait of k/60 s ends k frames later: never a frame late because
    // 0.2 is not exact in binary or the frame times add up a hair short.
    struct Case {
        float seconds;
        int frames;
        bool realtime;
    };
    for (Case c : {Case{0.1f, 6, false}, Case{0.2f, 12, false}, Case{0.25f, 15, false}, Case{1.0f, 60, false},
                   Case{3.0f, 180, false}, Case{7.0f, 420, false}, Case{0.2f, 12, true}, Case{0.25f, 15, true}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.realtime ? " realtime" : ""));
        // The clock runs on from case to case, so the waits also begin at different readings.
        Frames(37);  // somewhere along the clock, not at a round time
        int done = 0;
        auto r = [](float s, bool real, int* d) -> Routine {
            if (real)
                co_await WaitForSecondsRealtime(s);
            else
                co_await WaitForSeconds(s);
            *d = 1;
        };
        host->StartRoutine(r(c.seconds, c.realtime, &done));
        // Checked from both sides: one frame early the wait must still be pending, one frame later
        // it must be over. For 0.2 s that is 11 frames and then the 12th.
        Frames(c.frames - 1);
        EXPECT_EQ(done, 0);
        Frame();
        EXPECT_EQ(done, 1);
    }
}

TEST_F(RoutineTest, AWaitUntilConditionMayStopOrStartRoutines) {
    // The condition is asked outside the routine itself; what it does must not pull the list of
    // routines from under the runner.
    int others = 0, started = 0, resumed = 0;
    auto counting = [](int* n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++*n;
        }
    };
    auto& second = host->gameObject().AddComponent<Host>();
    // One counter is started before the gate and one after it, so a slip on either side of the
    // gate in the list would show in the count.
    second.StartRoutine(counting(&others));
    auto gate = [](Host* h, Host* other, int* s, int* r, auto count) -> Routine {
        co_await WaitUntil([=] {
            other->StartRoutine(count(s));  // a new routine, from inside the condition
            h->StopAllRoutines();           // and this one given up
            return true;
        });
        ++*r;
    };
    host->StartRoutine(gate(host, &second, &started, &resumed, counting));
    second.StartRoutine(counting(&others));
    Frames(3);
    // The condition returned true, yet its routine had been stopped during the call, so the stop
    // wins and the body does not go on.
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(RoutineRunner::CountFor(host), 0);
    EXPECT_EQ(started, 2);      // started in the first frame, on in the next two
    EXPECT_EQ(others, 2 * 3);   // neither of the two others skipped a frame
}
}  // namespace
