// Fingers on controls: canvas groups, locked buttons, holds with two fingers, scroll areas.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// Filled by the callbacks that CountingButton installs. The three are kept apart so that a test
// can tell a press which ended without a click from a full tap.
struct Counts {
    int clicks = 0, presses = 0, releases = 0;
};

// The callbacks hold a reference to `c`, not a copy, so the counts must outlive every event that
// can still reach the button. That is why the tests declare their Counts outside the build
// function given to Load.
Button& CountingButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Counts& c) {
    Button& b = ui::MakeButton(parent, name, nullptr, pos, size);
    b.onClick = [&c] { ++c.clicks; };
    b.onPress = [&c] { ++c.presses; };
    b.onRelease = [&c] { ++c.releases; };
    return b;
}

}  // namespace

class UiEvents : public UiFixture {};

// A window (a group) lies over a button. What reaches the button depends on the group alone.
TEST_F(UiEvents, CanvasGroupOverAButtonDecidesWhetherTapsPassThrough) {
    struct Case {
        float alpha;
        bool blocks;
        int underClicks;
    } cases[] = {
        {0.f, true, 0},   // invisible but blocking: the tap is swallowed
        {0.f, false, 1},  // invisible and not blocking: the tap reaches beneath
        {1.f, false, 1},  // visible, not blocking
        {1.f, true, 0},
    };
    // The scene is built afresh for each case, so no count or flag carries over from the one
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " blocks " << c.blocks);
        Counts under, cover;
        Load([&](Scene& s) {
            Canvas& canvas = ui::MakeCanvas(s);
            // Made before the group, so it comes earlier in the canvas's tree and lies beneath.
            // The 800x600 window covers the 300x200 button entirely.
            CountingButton(canvas.gameObject(), "Under", {0, 0}, {300, 200}, under);
            CanvasGroup& g = ui::MakeGroup(canvas, "Window", {0, 0}, {800, 600});
            ui::MakeImage(g.gameObject(), "Panel", nullptr, {0, 0}, {800, 600});
            g.alpha = c.alpha;
            g.blocksRaycasts = c.blocks;
        });
        // The name is only turned into a screen point. The finger goes down at that point, and
        // whatever lies on top there decides what happens.
        Tap("Under");
        EXPECT_EQ(under.clicks, c.underClicks);
        // Being shown depends on alpha alone: the first two cases differ in blocking, and the
        // panel counts as hidden in both.
        EXPECT_EQ(ui::IsShown(Get("Panel")), c.alpha > 0);
    }
}

TEST_F(UiEvents, LockedButtonIgnoresTapsAndStillCoversWhatIsBeneath) {
    struct Case {
        const char* how;
        // Each case turns off exactly one of the two flags, so either must be enough to lock the
        // button.
        bool buttonFlag, groupFlag;
    } cases[] = {{"button not interactable", false, true}, {"group not interactable", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Counts top, under;
        Load([&](Scene& s) {
            Canvas& canvas = ui::MakeCanvas(s);
            CountingButton(canvas.gameObject(), "Under", {0, 0}, {300, 300}, under);
            CanvasGroup& g = ui::MakeGroup(canvas, "Group", {0, 0}, {400, 400});
            CountingButton(g.gameObject(), "Top", {0, 0}, {200, 200}, top).interactable = c.buttonFlag;
            g.interactable = c.groupFlag;
        });
        EXPECT_FALSE(ui::IsInteractable(Get("Top")));
        Tap("Top");
        // The counters only go up, so a sum of zero proves that each of the three is zero.
        EXPECT_EQ(top.clicks + top.presses + top.releases, 0);
        // A locked button is not a hole: the tap is used up by it and does not fall through to the
        // button below.
        EXPECT_EQ(under.clicks, 0);
        // Hit testing and interactability are separate questions: the locked button is still the
        // thing under the finger.
        EXPECT_EQ(ui::HitTest(Centre("Top")), &Get("Top"));
    }
}

TEST_F(UiEvents, HoldOneButtonWhileAnotherFingerTapsAnother) {
    Counts gas, jump;
    Load([&](Scene& s) {
        Canvas& canvas = ui::MakeCanvas(s);
        CountingButton(canvas.gameObject(), "Gas", {700, -350}, {250, 250}, gas);
        CountingButton(canvas.gameObject(), "Jump", {-700, -350}, {250, 250}, jump);
    });
    auto& gasButton = *Get("Gas").GetComponent<Button>();
    // The finger ids are written out here because the two gestures overlap. Finger 1 stays down
    // through the whole loop while finger 2 comes and goes, which Tap and Drag cannot express.
    Input::PointerDown(1, Centre("Gas"));
    Frame();
    EXPECT_EQ(gas.presses, 1);
    EXPECT_TRUE(gasButton.isPressed());
    // Each round is a complete tap by finger 2, so three rounds give three clicks. The press on
    // the other button has to be tracked by finger for the hold to survive them.
    for (int i = 0; i < 3; ++i) {
        Input::PointerDown(2, Centre("Jump"));
        Frame();
        Input::PointerUp(2, Centre("Jump"));
        Frame();
    }
    EXPECT_EQ(jump.clicks, 3);
    EXPECT_EQ(gas.releases, 0) << "the other finger must not lift the held pedal";
    EXPECT_TRUE(gasButton.isPressed());
    Input::PointerUp(1, Centre("Gas"));
    Frame();
    EXPECT_EQ(gas.releases, 1);
    EXPECT_FALSE(gasButton.isPressed());
}

TEST_F(UiEvents, ReleaseReachesAHoldButtonEvenAfterTheFingerSlidOffOrItWasHidden) {
    Counts gas;
    Load([&](Scene& s) { CountingButton(ui::MakeCanvas(s).gameObject(), "Gas", {0, 0}, {200, 200}, gas); });
    Input::PointerDown(1, Centre("Gas"));
    Frame();
    // The button spans 860 to 1060 across and 440 to 640 up on the 1920x1080 screen, so (50, 50)
    // is well outside it.
    Input::PointerMove(1, {50, 50});
    Frame();
    // Hidden while the finger is still down. The release is counted only at the end of the test,
    // so it may come at the hiding or at the lift, but it must come exactly once, or a held pedal
    // would stick.
    Get("Gas").SetActive(false);
    Frame();
    Input::PointerUp(1, {50, 50});
    Frame();
    EXPECT_EQ(gas.presses, 1);
    EXPECT_EQ(gas.releases, 1);
    EXPECT_EQ(gas.clicks, 0) << "lifted elsewhere: no click";
}

TEST_F(UiEvents, ClickNeedsDownAndUpOnTheSameControl) {
    Counts a, b;
    Load([&](Scene& s) {
        Canvas& canvas = ui::MakeCanvas(s);
        CountingButton(canvas.gameObject(), "A", {-300, 0}, {200, 200}, a);
        CountingButton(canvas.gameObject(), "B", {300, 0}, {200, 200}, b);
    });
    Input::PointerDown(1, Centre("A"));
    Frame();
    // On screen A covers x from 560 to 760 and B from 1160 to 1360, so the lift lands on a
    // different button than the press.
    Input::PointerUp(1, Centre("B"));
    Frame();
    EXPECT_EQ(a.clicks + b.clicks, 0);
    // An ordinary tap afterwards shows that the abandoned press left nothing behind that would
    // spoil the next click.
    Tap("B");
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(UiEvents, LabelOnAButtonPassesTheTapToTheButton) {
    Counts c;
    Load([&](Scene& s) {
        Button& b = CountingButton(ui::MakeCanvas(s).gameObject(), "Play", {0, 0}, {300, 120}, c);
        // Turned on by hand because a label made by MakeText does not catch fingers otherwise.
        // Here the text itself is what the finger hits, and the click has to climb to its parent
        // button.
        ui::MakeText(b.gameObject(), "Label", "Play", {0, 0}, {300, 120}).raycastTarget = true;
    });
    Tap("Play/Label");
    EXPECT_EQ(c.clicks, 1);
    EXPECT_TRUE(ui::WouldReach(Get("Play"), Centre("Label")));
}

// A drag of 150 canvas units moves the content 150 units, on any screen size.
TEST_F(UiEvents, DragOnScrollAreaMovesContentOneToOne) {
    struct Case {
        int w, h;
    } screens[] = {{1920, 1080}, {1280, 720}, {2560, 1440}};
    for (const Case& sc : screens) {
        SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h);
        // Set before the scene is built. The drag below is given in pixels: 150 units are 150
        // pixels at 1920x1080, 100 at 1280x720 and 200 at 2560x1440.
        Screen::SetSize(sc.w, sc.h);
        int changes = 0;
        Load([&](Scene& s) {
            // The content is 2400 units wider than the view, so from the middle it can move 1200
            // either way. A drag of 150 stays clear of the ends, where the one-to-one rule no
            // longer holds.
            ScrollRect& sr = ui::MakeScrollArea(ui::MakeCanvas(s), "Grid", {0, 0}, {1600, 600}, {4000, 600});
            sr.onValueChanged.AddListener([&changes](Vec2) { ++changes; });
        });
        auto& sr = *Get("Grid").GetComponent<ScrollRect>();
        Vec2 before = sr.content->anchoredPosition();
        float scale = ui::CanvasToScreenScale();
        Drag(Centre("Grid"), {150 * scale, 0});
        Vec2 after = sr.content->anchoredPosition();
        // The drag comes in ten steps of 15 units, so a tolerance of 0.5 means that not even the
        // first step, made before the drag is recognised, may be lost.
        EXPECT_NEAR(after.x - before.x, 150, 0.5);
        EXPECT_NEAR(after.y, before.y, 1e-3);
        EXPECT_GT(changes, 0);
        EXPECT_FALSE(sr.isDragging());
    }
}

TEST_F(UiEvents, ScrollAreaWithDraggingOffStaysPut) {
    Load([&](Scene& s) { ui::MakeScrollArea(ui::MakeCanvas(s), "Grid", {0, 0}, {1600, 600}, {4000, 600}); });
    auto& sr = *Get("Grid").GetComponent<ScrollRect>();
    // Two separate switches are tried in turn: first the axis is turned off, then the axis is
    // restored and the whole component disabled.
    sr.horizontal = false;
    Drag(Centre("Grid"), {200, 0});
    EXPECT_NEAR(sr.content->anchoredPosition().x, 0, 1e-3);
    sr.horizontal = true;
    sr.SetEnabled(false);
    Drag(Centre("Grid"), {200, 0});
    EXPECT_NEAR(sr.content->anchoredPosition().x, 0, 1e-3);
}

TEST_F(UiEvents, DragStartedOnAButtonInsideAScrollAreaScrollsWithoutClicking) {
    Counts item;
    Load([&](Scene& s) {
        ScrollRect& sr = ui::MakeScrollArea(ui::MakeCanvas(s), "Grid", {0, 0}, {1600, 600}, {4000, 600});
        CountingButton(sr.content->gameObject(), "Truck", {0, 0}, {200, 200}, item);
    });
    auto& sr = *Get("Grid").GetComponent<ScrollRect>();
    // The button travels with the content, so the finger is still over it when it lifts. The click
    // must be dropped because a drag took place, not because the finger left the button.
    Drag(Centre("Truck"), {-300, 0});
    EXPECT_NEAR(sr.content->anchoredPosition().x, -300, 0.5);
    EXPECT_EQ(item.clicks, 0);
    // The press was delivered before the finger began to move, so it still needs its matching
    // release even though no click follows.
    EXPECT_EQ(item.presses, 1);
    EXPECT_EQ(item.releases, 1);
    // A still finger is a tap.
    Tap("Truck");
    // Tap asks for the centre again, so it lands where the button is now, 300 pixels left of where
    // it started.
    EXPECT_EQ(item.clicks, 1);
}

TEST_F(UiEvents, NormalizedPositionSpansTheScrollRangeAndClampedStopsAtTheEnds) {
    Load([&](Scene& s) { ui::MakeScrollArea(ui::MakeCanvas(s), "Grid", {0, 0}, {1000, 600}, {3000, 600}); });
    auto& sr = *Get("Grid").GetComponent<ScrollRect>();
    sr.movementType = ScrollRect::MovementType::Clamped;
    sr.SetHorizontalNormalizedPosition(0);
    EXPECT_NEAR(sr.horizontalNormalizedPosition(), 0, 1e-4);
    EXPECT_NEAR(sr.content->anchoredPosition().x, 1000, 0.01);  // content's left edge on the view's left edge
    // The range is 3000 - 1000 = 2000 units, centred on zero: 0 stands for x = 1000, 0.5 for 0 and
    // 1 for -1000, where the right edges meet.
    sr.SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(sr.content->anchoredPosition().x, -1000, 0.01);
    sr.SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(sr.content->anchoredPosition().x, 0, 0.01);
    // From x = 0 this would carry the content to -5000; clamping holds it at -1000, which reads
    // back as 1.
    Drag(Centre("Grid"), {-5000, 0});
    EXPECT_NEAR(sr.horizontalNormalizedPosition(), 1, 1e-3);
}

TEST_F(UiEvents, ElasticContentSpringsBackAfterAnOverPull) {
    Load([&](Scene& s) { ui::MakeScrollArea(ui::MakeCanvas(s), "Grid", {0, 0}, {1000, 600}, {3000, 600}); });
    auto& sr = *Get("Grid").GetComponent<ScrollRect>();
    sr.movementType = ScrollRect::MovementType::Elastic;
    sr.SetHorizontalNormalizedPosition(0);
    // Position 0 is x = 1000, already the left end, so the whole pull goes past it. One-to-one
    // movement would give 1400.
    Drag(Centre("Grid"), {400, 0});
    float pulled = sr.content->anchoredPosition().x;
    EXPECT_GT(pulled, 1000);
    EXPECT_LT(pulled, 1400) << "an over-pull gives less than the finger moved";
    // Sixty frames of 1/60 second give the spring one second to settle.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(sr.content->anchoredPosition().x, 1000, 0.5);
}

namespace {
// Notes which handlers were called and in what order, and adds up the movement reported to OnDrag.
struct DragLog : Component, IBeginDragHandler, IDragHandler, IEndDragHandler, IPointerDownHandler {
    std::vector<std::string> calls;
    Vec2 total;
    void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
    void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Consecutive drags are folded into one entry, so the expected list does not depend on the
        // number of frames. The empty check must come first, since back() on an empty vector is
        // undefined.
        if (calls.empty() || calls.back() != "drag") calls.push_back("drag");
        total += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
};
}  // namespace

TEST_F(UiEvents, BehavioursHearDownAndDragEventsInOrder) {
    DragLog* log = nullptr;
    Load([&](Scene& s) {
        Image& piece = ui::MakeImage(ui::MakeCanvas(s), "Piece", nullptr, {0, 0}, {200, 200});
        // The object owns the component; `log` only borrows it and is set once the build function
        // has run.
        log = &piece.gameObject().AddComponent<DragLog>();
    });
    Drag(Centre("Piece"), {100, 40});
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "begin", "drag", "end"}));
    // Each step is 10 pixels across, so the tolerance of 11 allows for one step spent before the
    // drag began.
    EXPECT_NEAR(log->total.x, 100, 11);  // the moves before the drag began are not in a delta
}
