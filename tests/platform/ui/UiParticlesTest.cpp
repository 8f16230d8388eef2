// Particles on a canvas: drawn in the canvas's tree order, faded with their group, sized and left
// behind in canvas units whatever the screen.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

bool IsWhite(Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
bool IsRed(Color c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }
bool IsBlue(Color c) { return c.r < 0.1f && c.g < 0.1f && c.b > 0.9f; }

}  // namespace

class UiParticlesDraw : public UiFixture {
protected:
    ParticleSystem* ps = nullptr;
    CanvasGroup* group = nullptr;
    // A red screen; one white square particle of 120 canvas units thrown from (-300, 0) and left
    // there; a small blue box drawn after it on the same spot.
    void Build() {
        Load([&](Scene& s) {
            Canvas& canvas = ui::MakeCanvas(s);
            ui::MakeImage(canvas, "Under", Sprite::White(), {}, {1920, 1080}).color = Color{1, 0, 0, 1};
            group = &ui::MakeGroup(canvas, "Group");
            ps = &ui::MakeParticles(group->gameObject(), "Puffs", Sprite::White(), {-300, 0});
            ps->randomSeed = 1;
            ps->rateOverTime = 0;
            ps->startSpeed = 0;
            ps->startSize = 120;
            ps->startLifetime = 10;
            ui::MakeImage(canvas, "Over", Sprite::White(), {-300, 0}, {20, 20}).color = Color{0, 0, 1, 1};
        });
        ps->Play();
        ps->Emit(1);
    }
};

TEST_F(UiParticlesDraw, DrawnInTreeOrderInCanvasUnitsAndLeftBehind) {
    struct Case {
        const char* name;
        int width, height;  // the screen; the canvas scales by height / 1080 here
        bool emitterMoves;  // the emitter goes elsewhere after the throw
        float groupAlpha;
    } cases[] = {
        {"reference screen", 1920, 1080, false, 1},
        {"half-size screen", 960, 540, false, 1},
        {"emitter moved on", 1920, 1080, true, 1},
        {"faded group", 1920, 1080, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Build();
        if (c.emitterMoves) ps->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({400, 200});
        group->alpha = c.groupAlpha;
        Frame();
        ASSERT_EQ(ps->particleCount(), 1);
        const float s = c.height / 1080.f;
        const Vec2 at{c.width * 0.5f - 300 * s, c.height * 0.5f};
        const Vec2 drawn = ps->WorldPosition(ps->particles()[0]);
        EXPECT_NEAR(drawn.x, at.x, 0.5f);
        EXPECT_NEAR(drawn.y, at.y, 0.5f);
        render::FrameImage f = render::CaptureFrame();
        auto px = [&](float dx) { return f.At(static_cast<int>(at.x + dx), static_cast<int>(at.y)); };
        EXPECT_TRUE(IsBlue(px(0))) << "the box drawn after it covers it";
        const bool shows = c.groupAlpha > 0;
        EXPECT_EQ(IsWhite(px(60 * s - 4)), shows) << "inside its 120 canvas units";
        EXPECT_TRUE(IsRed(px(60 * s + 4))) << "outside them";
    }
}
