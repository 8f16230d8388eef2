// Boxes on the canvas: anchors, pivots, scaling to the screen, and what the automation asks.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

class UiLayout : public UiFixture {};

// The two ratios, width over 1920 and height over 1080, are blended by `match`: 0 takes the width,
// 1 the height. Halfway is their geometric mean: 1920x540 has ratios 1 and 0.5, and the square
// root of 0.5 is 0.7071, where a plain average would give 0.75. When both ratios agree, as at
// 1280x720, `match` makes no difference.
TEST_F(UiLayout, CanvasScalesTheReferenceToTheScreen) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {1920, 1080, 0.5f, 1.f}, {1280, 720, 0.5f, 2.f / 3.f}, {3840, 2160, 1.f, 2.f},
        {1920, 540, 1.f, 0.5f},  {1920, 540, 0.f, 1.f},        {1920, 540, 0.5f, 0.70710678f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(Canvas::ScaleFor({1920, 1080}, c.match), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    }
}

TEST_F(UiLayout, AnchorsPivotAndSizePlaceABoxOnScreen) {
    Screen::SetSize(1280, 720);  // scale 2/3
    Load([&](Scene& s) {
        Canvas& c = ui::MakeCanvas(s);
        // Tied to the top-right corner, pivot at its own top-right, 40 units in from each side.
        RectTransform& corner = ui::MakeRect(c, "Corner", {}, {200, 100});
        // With both anchors on one point the box does not stretch, and its size stays 200x100.
        corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
        corner.SetAnchoredPosition({-40, -40});
        // Stretched over the bottom half with 10-unit margins.
        RectTransform& band = ui::MakeRect(c, "Band");
        band.anchorMin = {0, 0};
        band.anchorMax = {1, 0.5f};
        // With the anchors apart, sizeDelta is added to the span between them: 1920 - 20 = 1900
        // wide and 540 - 20 = 520 high.
        band.sizeDelta = {-20, -20};
        band.SetAnchoredPosition({0, 0});
    });
    const float k = 2.f / 3.f;
    // Index 0 is the bottom-left corner and index 2 the top-right, in screen pixels with y growing
    // upwards.
    Vec2 corners[4];
    Get("Corner").GetComponent<RectTransform>()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1280 - 40 * k, 0.01);
    EXPECT_NEAR(corners[2].y, 720 - 40 * k, 0.01);
    // The far side lies the 40-unit inset plus the box's own size from the screen edge: 240 units
    // across and 140 down, or 160 and 93.3 pixels.
    EXPECT_NEAR(corners[0].x, 1280 - 240 * k, 0.01);
    EXPECT_NEAR(corners[0].y, 720 - 140 * k, 0.01);
    auto& band = *Get("Band").GetComponent<RectTransform>();
    EXPECT_NEAR(band.rect().width, 1900, 0.01);
    EXPECT_NEAR(band.rect().height, 520, 0.01);
    band.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 10 * k, 0.01);
    EXPECT_NEAR(corners[0].y, 10 * k, 0.01);
    // The band ends at half the screen height, 360 pixels, less its 10-unit margin.
    EXPECT_NEAR(corners[2].y, 360 - 10 * k, 0.01);
}

TEST_F(UiLayout, AnchoredPositionSurvivesAParentResizeAndFollowsTransformEdits) {
    Load([&](Scene& s) {
        RectTransform& panel = ui::MakeRect(ui::MakeCanvas(s), "Panel", {0, 0}, {1000, 500});
        RectTransform& tag = ui::MakeRect(panel.gameObject(), "Tag", {}, {50, 50});
        tag.anchorMin = tag.anchorMax = {1, 0};
        tag.SetAnchoredPosition({-30, 20});
    });
    auto& panel = *Get("Panel").GetComponent<RectTransform>();
    auto& tag = *Get("Tag").GetComponent<RectTransform>();
    // The panel's right edge is 500 from its centre, and the tag hangs 30 inside it: 470. At a
    // width of 1400 the edge moves to 700 and the tag to 670.
    EXPECT_NEAR(tag.transform().localPosition().x, 470, 1e-3);
    panel.sizeDelta = {1400, 500};
    Frame();
    EXPECT_NEAR(tag.anchoredPosition().x, -30, 1e-3);
    EXPECT_NEAR(tag.transform().localPosition().x, 670, 1e-3) << "the tag follows its corner";
    // Written through the transform this time, so the anchored position has to be worked back: 600
    // - 700 = -100 across, and -250 against a bottom edge at -250 gives 0.
    tag.transform().SetLocalPosition({600, -250, 0});
    Frame();
    EXPECT_NEAR(tag.anchoredPosition().x, -100, 1e-3);
    EXPECT_NEAR(tag.anchoredPosition().y, 0, 1e-3);
}

TEST_F(UiLayout, ScreenPointToLocalPointUndoesScaleAndRotation) {
    Load([&](Scene& s) {
        RectTransform& r = ui::MakeRect(ui::MakeCanvas(s), "Dial", {200, 100}, {300, 300});
        r.transform().SetLocalRotation(90);
        r.transform().SetLocalScale({2, 2, 1});
    });
    auto& r = *Get("Dial").GetComponent<RectTransform>();
    // Local (10, 0) lies 20 units straight up from the dial's centre (1160, 640 on screen).
    Vec2 local;
    // Forwards, local (10, 0) doubles to (20, 0), and a quarter turn makes it (0, 20) above the
    // centre. The call has to undo these steps in reverse order.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {1160, 660}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // Half of 300, doubled by the scale, reaches 300 pixels from the centre, so 290 is inside and
    // 310 outside. The quarter turn leaves a square's outline unchanged.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {1160 + 290, 640}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {1160 + 310, 640}));
    // A scale of zero squeezes the box to a point and cannot be undone, so the call has to report
    // failure instead of dividing by zero.
    r.transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {1160, 660}, nullptr, local));
}

TEST_F(UiLayout, QueriesForTheAutomation) {
    Load([&](Scene& s) {
        Canvas& c = ui::MakeCanvas(s);
        Button& b = ui::MakeButton(c, "Start", nullptr, {-400, 200}, {300, 120});
        ui::MakeText(b.gameObject(), "Label", "Go!", {0, 0}, {300, 120});
        CanvasGroup& g = ui::MakeGroup(c, "Faded", {400, 0}, {300, 300});
        ui::MakeButton(g.gameObject(), "Inner", nullptr, {0, 0}, {100, 100});
        // The three group settings answer three different queries: alpha decides IsShown,
        // interactable decides IsInteractable and blocksRaycasts decides HitTest.
        g.alpha = 0;
        g.interactable = false;
        g.blocksRaycasts = false;
        auto& cam = s.CreateObject("Camera").AddComponent<Camera>();
        // Half the visible height, so ten world units fill 1080 pixels. The star at (2, 1) then
        // lies 216 right of the screen's centre and 108 above it.
        cam.orthographicSize = 5;
        auto& star = s.CreateObject("Star").AddComponent<SpriteRenderer>(Sprite::White());
        star.transform().SetPosition({2, 1, 0});
    });
    Vec2 p = *ui::ScreenPointOf(Get("Start"));
    EXPECT_NEAR(p.x, 960 - 400, 1e-3);
    EXPECT_NEAR(p.y, 540 + 200, 1e-3);
    // The button has no text of its own; the answer comes from its child label.
    EXPECT_EQ(ui::TextOf(Get("Start")), std::optional<std::string>("Go!"));
    EXPECT_TRUE(ui::IsShown(Get("Start")));
    EXPECT_TRUE(ui::IsInteractable(Get("Start")));
    EXPECT_FALSE(ui::IsShown(Get("Inner")));
    EXPECT_FALSE(ui::IsInteractable(Get("Inner")));
    EXPECT_FALSE(ui::IsInteractable(Get("Label"))) << "a text is not a button";
    EXPECT_EQ(ui::HitTest(*ui::ScreenPointOf(Get("Inner"))), nullptr);
    EXPECT_EQ(ui::HitTest(p), &Get("Start")) << "the label does not catch fingers";
    // A world object through the camera: 108 pixels a metre at size 5.
    Vec2 w = *ui::ScreenPointOf(Get("Star"));
    EXPECT_NEAR(w.x, 960 + 216, 1e-2);
    EXPECT_NEAR(w.y, 540 + 108, 1e-2);
    // This object has neither a box on the canvas nor a sprite, so there is no point to give, and
    // callers must check the optional.
    EXPECT_FALSE(ui::ScreenPointOf(Get("Camera")).has_value());
    Get("Start").SetActive(false);
    EXPECT_FALSE(ui::IsShown(Get("Start")));
}
