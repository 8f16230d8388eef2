// Fingers as the frames see them: quick taps and lifts between two frames are neither lost nor doubled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

using namespace platform;

namespace {

struct Ev {
    char kind;  // 'd' down, 'm' move, 'u' up, 'c' cancel
    int finger;
    float x = 0;
};

void Feed(const Ev& e) {
    Vec2 p{e.x, 100};
    switch (e.kind) {
        case 'd': Input::PointerDown(e.finger, p); break;
        case 'm': Input::PointerMove(e.finger, p); break;
        case 'u': Input::PointerUp(e.finger, p); break;
        case 'c': Input::PointerCancel(e.finger); break;
    }
}

// One letter per touch and frame: B began, M moved, S stationary, E ended, C canceled, '.' none.
std::string PhasesOf(int finger) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == finger) return std::string(1, "BMSEC"[static_cast<int>(t.phase)]);
    return ".";
}

TEST(InputTest, EveryDownGetsItsOwnBeganAndEveryLiftArrives) {
    struct Case {
        const char* what;
        std::vector<Ev> betweenFrames;  // all fed before the first frame
        std::string phases;             // finger 1, frame by frame
    };
    const Case cases[] = {
        {"a quick tap", {{'d', 1}, {'u', 1}}, "BE..."},
        {"two quick taps", {{'d', 1}, {'u', 1}, {'d', 1}, {'u', 1}}, "BEBE."},
        {"a tap lifted where it moved", {{'d', 1}, {'m', 1, 50}, {'u', 1, 60}}, "BE..."},
        {"a canceled touch put down again", {{'d', 1}, {'c', 1}, {'d', 1}, {'u', 1}}, "BCBE."},
        {"a quick tap and a held one", {{'d', 1}, {'u', 1}, {'d', 1}}, "BEBSS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::Reset();
        for (const Ev& e : c.betweenFrames) Feed(e);
        std::string seen;
        for (size_t f = 0; f < c.phases.size(); ++f) {
            Input::BeginFrame();
            seen += PhasesOf(1);
        }
        EXPECT_EQ(seen, c.phases);
    }
    Input::Reset();
}

TEST(InputTest, AFingerPutDownAgainStartsWhereItWasPutDownAndFollowsItsMoves) {
    Input::Reset();
    for (Ev e : {Ev{'d', 1, 10}, Ev{'u', 1, 10}, Ev{'d', 1, 200}, Ev{'m', 1, 240}}) Feed(e);
    Input::BeginFrame();
    Input::BeginFrame();  // the first tap's lift
    Input::BeginFrame();  // the second finger down, then its move
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    Input::BeginFrame();
    t = Input::GetTouch(0);
    EXPECT_FLOAT_EQ(t.position.x, 240);
    Input::Reset();
}

TEST(InputTest, AnotherFingersMoveIsNotHeldBackByAQuickTap) {
    Input::Reset();
    Feed({'d', 2, 0});
    Input::BeginFrame();
    Input::BeginFrame();
    for (Ev e : {Ev{'d', 1}, Ev{'u', 1}, Ev{'m', 2, 30}}) Feed(e);
    Input::BeginFrame();
    for (const Touch& t : Input::touches())
        if (t.fingerId == 2) {
            EXPECT_EQ(t.phase, TouchPhase::Moved);
            EXPECT_FLOAT_EQ(t.position.x, 30);
        }
    Input::Reset();
}

TEST(InputTest, AQuickKeyPressShowsDownAndUpInOneFrame) {
    Input::Reset();
    Input::KeyDown(Key::Escape);
    Input::KeyUp(Key::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackKeyDown());
    Input::Reset();
}

}  // namespace
