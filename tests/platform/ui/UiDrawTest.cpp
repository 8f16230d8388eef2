// What the canvas draws, read back from a headless frame.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "UiFixture.h"
#include "platform/core/AssetPath.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// The two thresholds leave a wide band between them, so a blended edge pixel counts as neither
// white nor black.
bool IsWhite(Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
bool IsBlack(Color c) { return c.r < 0.1f && c.g < 0.1f && c.b < 0.1f; }

}  // namespace

class UiDraw : public UiFixture {
protected:
    // A white 400 × 400 image in the middle of a black screen (no camera: black background).
    Image& FilledSquare() {
        Image* img = nullptr;
        // On the 1920 x 1080 frame the square covers x 760 to 1160 and y 340 to 740, which is what
        // the sample points in the tests below are measured against.
        Load([&](Scene& s) { img = &ui::MakeImage(ui::MakeCanvas(s), "Ring", Sprite::White(), {0, 0}, {400, 400}); });
        img->type = Image::Type::Filled;
        return *img;
    }
};

// Half a radial fill from the bottom, clockwise: the left half shows, the right half does not.
TEST_F(UiDraw, RadialFillOfHalfDrawsHalfTheSquare) {
    Image& img = FilledSquare();
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillOrigin = Image::RadialBottom;
    img.fillAmount = 0.5f;
    render::FrameImage f = render::CaptureFrame();
    ASSERT_EQ(f.width, 1920);
    // Samples every 20 pixels, 18 rows by 18 columns. Nine columns, 780 to 940, lie left of 950;
    // the column at 960 is skipped because it sits on the boundary of the fill.
    int left = 0, right = 0;
    for (int y = 360; y < 720; y += 20)
        for (int x = 780; x < 1140; x += 20) {
            if (x < 950 && IsWhite(f.At(x, y))) ++left;
            if (x > 970 && IsWhite(f.At(x, y))) ++right;
        }
    EXPECT_EQ(left, 9 * 18);
    EXPECT_EQ(right, 0);
    EXPECT_TRUE(IsBlack(f.At(700, 540))) << "nothing outside the box";
}

TEST_F(UiDraw, FillAmountsAndOrigins) {
    struct Probe {
        int x, y;
        bool lit;
    };
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // The points lie on both sides of each expected boundary, with y growing upwards. A
        // quarter from the left ends at 760 + 100 = 860, so 770 is lit and 880 is not; three
        // quarters from the bottom end at 340 + 300 = 640, so 620 is lit and 700 is not. A
        // clockwise quarter from the top is the upper right part of the square.
        std::vector<Probe> probes;
    } cases[] = {
        {"horizontal from left, a quarter", Image::FillMethod::Horizontal, Image::Left, true, 0.25f,
         {{770, 540, true}, {880, 540, false}, {1100, 540, false}}},
        {"horizontal from right", Image::FillMethod::Horizontal, Image::Right, true, 0.25f,
         {{1150, 540, true}, {1040, 540, false}, {800, 540, false}}},
        {"vertical from bottom, three quarters", Image::FillMethod::Vertical, Image::Bottom, true, 0.75f,
         {{960, 350, true}, {960, 620, true}, {960, 700, false}}},
        {"radial from top, a quarter clockwise", Image::FillMethod::Radial360, Image::RadialTop, true, 0.25f,
         {{1100, 700, true}, {820, 700, false}, {1100, 400, false}}},
        {"radial from top, a quarter anticlockwise", Image::FillMethod::Radial360, Image::RadialTop, false, 0.25f,
         {{820, 700, true}, {1100, 700, false}, {820, 400, false}}},
        {"radial, nothing", Image::FillMethod::Radial360, Image::RadialBottom, true, 0.f,
         {{820, 700, false}, {1100, 400, false}}},
        {"radial, all", Image::FillMethod::Radial360, Image::RadialBottom, true, 1.f,
         {{820, 700, true}, {1100, 400, true}, {1100, 700, true}, {820, 400, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& img = FilledSquare();
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillClockwise = c.clockwise;
        img.fillAmount = c.amount;
        render::FrameImage f = render::CaptureFrame();
        // Unlit points are checked as strictly as lit ones, so a fill that is too large fails too.
        for (const Probe& p : c.probes) EXPECT_EQ(IsWhite(f.At(p.x, p.y)), p.lit) << "at " << p.x << "," << p.y;
    }
}

TEST_F(UiDraw, CanvasGroupAlphaMultipliesIntoItsSubtree) {
    Load([&](Scene& s) {
        CanvasGroup& g = ui::MakeGroup(ui::MakeCanvas(s), "Group", {0, 0}, {400, 400});
        ui::MakeImage(g.gameObject(), "Box", Sprite::White(), {0, 0}, {400, 400}).color = Color{1, 1, 1, 0.5f};
        g.alpha = 0.5f;
    });
    render::FrameImage f = render::CaptureFrame();
    // The image's 0.5 times the group's 0.5 leaves a quarter of white over black.
    EXPECT_NEAR(f.At(960, 540).r, 0.25f, 0.02f);
}

TEST_F(UiDraw, PressedButtonShowsItsTint) {
    Load([&](Scene& s) { ui::MakeButton(ui::MakeCanvas(s), "B", Sprite::White(), {0, 0}, {300, 300}); });
    EXPECT_NEAR(render::CaptureFrame().At(960, 540).r, 1.f, 0.01f);
    Input::PointerDown(1, {960, 540});
    // The press takes effect when a frame handles the input, so the picture is taken after it.
    Frame();
    // The pressed tint is 200 of 255, about 0.78, multiplied into a white sprite.
    EXPECT_NEAR(render::CaptureFrame().At(960, 540).r, 200 / 255.f, 0.02f);
    Input::PointerUp(1, {960, 540});
    Frame();
    EXPECT_NEAR(render::CaptureFrame().At(960, 540).r, 1.f, 0.01f);
}

TEST_F(UiDraw, UnchangedTextIsNotRenderedAgainAndAColourChangeOnlyReTints) {
    Text* t = nullptr;
    Load([&](Scene& s) { t = &ui::MakeText(ui::MakeCanvas(s), "Score", "12 345", {0, 0}, {800, 200}, 120); });
    render::CaptureFrame();
    // The counter is shared by all texts, so only differences from this point mean anything. The
    // capture above has already drawn the text once, which keeps its first rendering out of the
    // count.
    int after = Text::renderCount();
    for (int i = 0; i < 5; ++i) {
        Frame();
        render::CaptureFrame();
    }
    EXPECT_EQ(Text::renderCount(), after);
    t->color = Color::Bytes(255, 0, 0);
    // Kept for the pixel check at the end; it has to be captured before the text changes.
    render::FrameImage red = render::CaptureFrame();
    EXPECT_EQ(Text::renderCount(), after);
    t->SetText("12 346");
    // The count is compared after a capture, so that the new text has been drawn by then.
    render::CaptureFrame();
    EXPECT_EQ(Text::renderCount(), after + 1);
    // Some of the glyphs' pixels are red.
    int redPixels = 0;
    // Looks at a window around the middle of the screen, where the text's box is centred. The
    // strict colour limits leave out the blended rims of the glyphs.
    for (int y = 480; y < 600; y += 2)
        for (int x = 700; x < 1220; x += 2) {
            Color c = red.At(x, y);
            if (c.r > 0.8f && c.g < 0.2f) ++redPixels;
        }
    EXPECT_GT(redPixels, 100);
}

TEST_F(UiDraw, TextAlignmentPlacesTheBlockInItsBox) {
    struct Case {
        TextAnchor a;
        // Which border strips of the box must contain ink; the strips marked false must be empty.
        bool leftHalf, rightHalf, top, bottom;
    } cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        Load([&](Scene& s) {
            Text& t = ui::MakeText(ui::MakeCanvas(s), "T", "Hi", {0, 0}, {1000, 600}, 100);
            t.alignment = c.a;
        });
        render::FrameImage f = render::CaptureFrame();
        // Tells whether any white pixel lies in the region, testing every second one; the upper
        // bounds are not included. The box spans x 460 to 1460 and y 240 to 840, and as y grows
        // upwards the strip from 700 to 840 is its top.
        auto inked = [&](int x0, int x1, int y0, int y1) {
            for (int y = y0; y < y1; y += 2)
                for (int x = x0; x < x1; x += 2)
                    if (IsWhite(f.At(x, y))) return true;
            return false;
        };
        EXPECT_EQ(inked(460, 700, 240, 840), c.leftHalf);
        EXPECT_EQ(inked(1220, 1460, 240, 840), c.rightHalf);
        EXPECT_EQ(inked(460, 1460, 700, 840), c.top);
        EXPECT_EQ(inked(460, 1460, 240, 380), c.bottom);
    }
}

// A counter that outgrew its box is drawn smaller inside it; without the setting it spills over.
TEST_F(UiDraw, ShrinkToFitKeepsALongNumberInsideItsBox) {
    for (bool shrink : {true, false}) {
        Load([&](Scene& s) {
            Text& t = ui::MakeText(ui::MakeCanvas(s), "T", "1,234,567", {0, 0}, {300, 200}, 120);
            // Without wrapping the number has to stay on one line, so it can only shrink or spill
            // sideways.
            t.wrap = false;
            t.shrinkToFit = shrink;
            t.outline = true;
        });
        render::FrameImage f = render::CaptureFrame();
        int inside = 0, outside = 0;
        for (int y = 440; y < 640; y += 2)
            for (int x = 0; x < 1920; x += 2) {
                // Anything not black counts, so even the faint rim of a glyph outside the box is
                // noticed. The 300-unit box spans x 810 to 1110, while the scan covers the full
                // width of the screen.
                if (IsBlack(f.At(x, y))) continue;
                (x >= 810 && x < 1110 ? inside : outside)++;
            }
        // Guards against a shrink that passes merely by drawing next to nothing.
        EXPECT_GT(inside, 200) << "shrink " << shrink;
        // The run without shrinking proves that the number really is too wide for the box at this
        // size; without it, the zero above would mean little.
        if (shrink)
            EXPECT_EQ(outside, 0);
        else
            EXPECT_GT(outside, 200);
    }
}

// Numbers in French and Czech use no-break spaces; the shipped font must have them.
TEST(UiFont, ShippedFontHasTheNoBreakSpaces) {
    auto path = AssetPath("fonts/Andika-Regular.ttf");
    // Checked on its own so that a missing file is not mistaken for a font that fails to load.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    // Starts SDL_ttf only if no earlier test in this process has done so.
    ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
    TTF_Font* f = TTF_OpenFont(path.string().c_str(), 32);
    ASSERT_NE(f, nullptr);
    // U+00A0 is the ordinary no-break space and U+202F the narrow one.
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, 0x00A0));
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, 0x202F));
    TTF_CloseFont(f);
}
