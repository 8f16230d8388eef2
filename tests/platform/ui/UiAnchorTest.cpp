// Boxes placed against the screen's corners and edges stay inside the safe margin on every shape.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using ui::Anchor;

namespace {

// A screen size in pixels.
struct Shape {
    int w, h;
};
// 16:9, 20:9 and 4:3 at the same height, then 16:9 again with fewer pixels, so that both the shape
// and the scale vary.
const Shape kShapes[] = {{1920, 1080}, {2400, 1080}, {1440, 1080}, {1280, 720}};

// The gaps between a placed box and the four screen edges, in canvas units.
struct Gaps {
    float left, bottom, right, top;
};
// Corner 0 is bottom left and corner 2 top right, with y growing upwards. Corners and screen size
// are in pixels; dividing by the canvas scale gives the units that margins and insets are written
// in.
Gaps GapsOf(const RectTransform& rt, float scale) {
    Vec2 c[4];
    rt.GetWorldCorners(c);
    return {c[0].x / scale, c[0].y / scale, (Screen::width() - c[2].x) / scale, (Screen::height() - c[2].y) / scale};
}

}  // namespace

class UiAnchor : public UiFixture {
protected:
    // The cut-out is static Screen state and would otherwise carry over into the next test.
    void TearDown() override {
        Screen::SetCutout({});
        UiFixture::TearDown();
    }
};

TEST_F(UiAnchor, EveryAnchorPutsTheBoxOnItsSafeEdgeWhateverTheShape) {
    // For each anchor: which gaps must equal the margin plus the inset (L, B, R, T), and for a
    // centred axis, where the box's centre lies from the screen centre.
    struct Case {
        Anchor a;
        bool left, bottom, right, top;
    } cases[] = {
        {Anchor::TopLeft, true, false, false, true},     {Anchor::Top, false, false, false, true},
        {Anchor::TopRight, false, false, true, true},    {Anchor::Left, true, false, false, false},
        {Anchor::Center, false, false, false, false},    {Anchor::Right, false, false, true, false},
        {Anchor::BottomLeft, true, true, false, false},  {Anchor::Bottom, false, true, false, false},
        {Anchor::BottomRight, false, true, true, false},
    };
    // The two values differ so that swapped axes would be noticed.
    const Vec2 inset{30, 20};
    for (const Shape& shape : kShapes) {
        Screen::SetSize(shape.w, shape.h);
        Load([&](Scene& s) {
            Canvas& canvas = ui::MakeCanvas(s);
            // All nine boxes share one scene; the anchor's number in the name lets the checks
            // below find each again.
            for (const Case& c : cases)
                ui::Place(ui::MakeRect(canvas, "Box" + std::to_string(static_cast<int>(c.a)), {}, {200, 120}), c.a, inset);
        });
        // The reference size and the 0.5 match must agree with what MakeCanvas sets up, or all the
        // gaps come out wrong.
        const float scale = Canvas::ScaleFor({1920, 1080}, 0.5f);
        const float cw = shape.w / scale, ch = shape.h / scale;
        for (const Case& c : cases) {
            const auto& rt = *Get("Box" + std::to_string(static_cast<int>(c.a))).GetComponent<RectTransform>();
            const Gaps g = GapsOf(rt, scale);
            const std::string what = std::to_string(shape.w) + "x" + std::to_string(shape.h) + " anchor " +
                                     std::to_string(static_cast<int>(c.a));
            // On an edge the inset is measured inwards from the margin, so it adds to the gap on
            // whichever side the box is anchored.
            if (c.left) {
                EXPECT_NEAR(g.left, ui::kSafeMargin + inset.x, 0.05) << what;
            }
            if (c.right) {
                EXPECT_NEAR(g.right, ui::kSafeMargin + inset.x, 0.05) << what;
            }
            if (c.bottom) {
                EXPECT_NEAR(g.bottom, ui::kSafeMargin + inset.y, 0.05) << what;
            }
            if (c.top) {
                EXPECT_NEAR(g.top, ui::kSafeMargin + inset.y, 0.05) << what;
            }
            // A centred axis takes the inset as a plain offset from the middle.
            if (!c.left && !c.right) {
                // 100 is half the box's width, so the left gap plus 100 is the centre of the box.
                // On 1920 x 1080 at scale 1 a centred box has a left gap of 890, and 890 + 100 -
                // 960 gives the inset of 30.
                EXPECT_NEAR(g.left + 100 - cw / 2, inset.x, 0.05) << what;
            }
            if (!c.top && !c.bottom) {
                // The same with 60, half the height of 120; a positive inset moves the box up.
                EXPECT_NEAR(g.bottom + 60 - ch / 2, inset.y, 0.05) << what;
            }
        }
    }
}

TEST_F(UiAnchor, CutOutInsetsPushTheSafeEdgeInwards) {
    Screen::SetSize(2400, 1080);
    // The four insets are left, top, right and bottom, in pixels. The margin is in canvas units,
    // so the expected values below divide only the cut-out by the scale.
    Screen::SetCutout({120, 0, 80, 40});  // a camera hole on the left, rounded corners elsewhere
    Load([&](Scene& s) {
        Canvas& canvas = ui::MakeCanvas(s);
        ui::Place(ui::MakeRect(canvas, "TL", {}, {150, 150}), Anchor::TopLeft);
        ui::Place(ui::MakeRect(canvas, "BR", {}, {150, 150}), Anchor::BottomRight);
    });
    const float scale = Canvas::ScaleFor({1920, 1080}, 0.5f);
    const Gaps tl = GapsOf(*Get("TL").GetComponent<RectTransform>(), scale);
    const Gaps br = GapsOf(*Get("BR").GetComponent<RectTransform>(), scale);
    EXPECT_NEAR(tl.left, ui::kSafeMargin + 120 / scale, 0.05);
    // The top inset is 0, so this edge keeps the bare margin although the left one has moved.
    EXPECT_NEAR(tl.top, ui::kSafeMargin, 0.05);
    EXPECT_NEAR(br.right, ui::kSafeMargin + 80 / scale, 0.05);
    EXPECT_NEAR(br.bottom, ui::kSafeMargin + 40 / scale, 0.05);
}

TEST_F(UiAnchor, APlacedBoxFollowsItsCornerWhenTheScreenChangesShape) {
    Screen::SetSize(1920, 1080);
    Load([&](Scene& s) {
        Canvas& canvas = ui::MakeCanvas(s);
        // Inside a group stretched over the canvas, as the race's button groups are.
        RectTransform& group = ui::MakeRect(canvas, "Group", {}, {1920, 1080});
        group.Stretch();
        ui::Place(ui::MakeRect(group.gameObject(), "Pause", {}, {150, 150}), Anchor::TopRight);
    });
    for (const Shape& shape : kShapes) {
        Screen::SetSize(shape.w, shape.h);
        // The scene is loaded once, before the loop, so it takes a frame for the canvas to follow
        // the new size.
        Frame();
        const float scale = Canvas::ScaleFor({1920, 1080}, 0.5f);
        const Gaps g = GapsOf(*Get("Pause").GetComponent<RectTransform>(), scale);
        EXPECT_NEAR(g.right, ui::kSafeMargin, 0.05) << shape.w << "x" << shape.h;
        EXPECT_NEAR(g.top, ui::kSafeMargin, 0.05) << shape.w << "x" << shape.h;
    }
}

TEST_F(UiAnchor, ABackgroundCoversEveryShapeAndKeepsItsAspect) {
    for (const Shape& shape : kShapes) {
        Screen::SetSize(shape.w, shape.h);
        Load([&](Scene& s) { ui::Cover(ui::MakeRect(ui::MakeCanvas(s), "Bg"), {1920, 1080}); });
        const auto& rt = *Get("Bg").GetComponent<RectTransform>();
        Vec2 c[4];
        rt.GetWorldCorners(c);
        const std::string what = std::to_string(shape.w) + "x" + std::to_string(shape.h);
        // The picture may run past the screen but must not fall short of it, hence one-sided
        // checks with half a pixel for rounding. At 2400 x 1080, a 16:9 picture has to be 2400 x
        // 1350 and overflows above and below; at 1440 x 1080 it overflows at the sides.
        EXPECT_LE(c[0].x, 0.5f) << what;
        EXPECT_LE(c[0].y, 0.5f) << what;
        EXPECT_GE(c[2].x, shape.w - 0.5f) << what;
        EXPECT_GE(c[2].y, shape.h - 0.5f) << what;
        EXPECT_NEAR((c[2].x - c[0].x) / (c[2].y - c[0].y), 1920.f / 1080.f, 0.01) << what << ": not stretched";
    }
}

TEST_F(UiAnchor, AWideFieldShrinksOnANarrowScreenFromItsBottomEdge) {
    struct Case {
        Shape shape;
        // The field is 1840 units wide and never grows beyond 1. At 1440 x 1080 the canvas scale
        // is the root of 1440 / 1920, about 0.866, which leaves 1440 / 0.866 = 1663 units of
        // width, and 1663 / 1840 is about 0.904.
        float scale;
    } cases[] = {{{1920, 1080}, 1}, {{2400, 1080}, 1}, {{1440, 1080}, 0.9038f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.shape.w, c.shape.h);
        Load([&](Scene& s) {
            RectTransform& field = ui::MakeRect(ui::MakeCanvas(s), "Field");
            // Scaling happens around the pivot, so a pivot on the bottom edge keeps that edge in
            // place while the field shrinks.
            field.pivot = {0.5f, 0};
            field.Stretch();
            // The height is next to nothing, so the width alone decides the scale.
            field.gameObject().AddComponent<ScaleToFit>().size = {1840, 0.01f};
        });
        // ScaleToFit gets to act during a frame, so the scale is read only after one has run.
        Frame();
        const auto& rt = *Get("Field").GetComponent<RectTransform>();
        EXPECT_NEAR(rt.transform().localScale().x, c.scale, 0.002) << c.shape.w;
        Vec2 corners[4];
        rt.GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].y, 0, 0.5) << "the bottom edge stays on the screen's bottom";
    }
}
