/*
 * Drives the brush with a single routine while the inherited FixedUpdate fades the foam it
 * touches. Contact is kept after the brush has passed, so a bubble fades out over 51 steps. The
 * stars come from MoveBrush at the end of the sweep and do not depend on how many bubbles were
 * met.
 */
#include "Carwash/Script/CarWashTool4.h"

#include "Carwash/Script/CarWashManager.h"
#include "platform/anim/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

CarWashTool4::CarWashTool4() : FadeTool({"Bubbles", 255, -5, 0, true}) {}

// Any earlier sweep is stopped first, since two would both move the brush.
void CarWashTool4::TurnOn() {
    StopSweep();
    sweep_ = StartRoutine(MoveBrush());
}

void CarWashTool4::StopSweep() {
    StopAllRoutines();
    sweep_ = 0;
}

void CarWashTool4::OnTriggerEnter2D(Collider2D& other) {
    // The override replaces the base handler, so the foam is registered only through this call.
    FadeTool::OnTriggerEnter2D(other);
    // The mud film left by the hose goes at one stroke.
    if (carwash::TargetNumber(other.gameObject().name(), "Dirt", kDirt) >= 0)
        carwash::ShowAlpha(carwash::ImageOf(other), 0);
}

void CarWashTool4::Done(int k) { BubbleAlpha[k] = 0; }

namespace {
// Moves the brush along one axis at `speed` units per second every frame until `done` holds.
template <class Done>
Routine Slide(RectTransform* rt, Vec2 speed, Done done) {
    // The test comes before each move and the position is not snapped, so the brush may end up to
    // one frame's travel past the limit. A null brush ends the slide at once.
    while (rt && !done(rt->transform().localPosition())) {
        Vec3 p = rt->transform().localPosition();
        p.x += speed.x * Time::deltaTime();
        p.y += speed.y * Time::deltaTime();
        rt->transform().SetLocalPosition(p);
        co_await NextFrame();
    }
}
}  // namespace

Routine CarWashTool4::MoveBrush() {
    co_await Slide(rt, {0, -500}, [](Vec3 p) { return p.y <= 0; });
    co_await WaitForSeconds(1);
    if (anim) anim->Play("RotateBrushOn");
    if (carWashManager) carWashManager->RunRotateBrushSound(true);
    co_await WaitForSeconds(1);
    co_await Slide(rt, {-250, 0}, [](Vec3 p) { return p.x <= -250; });
    co_await WaitForSeconds(1);
    // From about -250 to 500 is 750 units, or 3 s at this speed.
    co_await Slide(rt, {250, 0}, [](Vec3 p) { return p.x >= 500; });
    if (carWashManager) carWashManager->RunRotateBrushSound(false);
    if (anim) anim->Play("RotateBrushOff");
    for (int i = 0; i < 5; ++i) {
        // Spaces the stars 0.25 s apart so each gets its own animation and pitch; the fifth makes
        // the manager start NextTool.
        if (i > 0) co_await WaitForSeconds(0.25f);
        if (carWashManager) carWashManager->SetStarRating();
    }
    co_await Slide(rt, {0, 500}, [](Vec3 p) { return p.y >= 1000; });
}

}  // namespace game
