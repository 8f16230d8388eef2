/*
 * Moves one icon along two straight legs, a step per frame, with a pause between them. The star is
 * tested again after each wait, since it can be destroyed while the routine is suspended; the
 * flight then ends without calling landed.
 */
#include "Scripts/StarBurst.h"

#include "platform/core/GameObject.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

void StarBurst::SetAlpha(RectTransform& star, float alpha) {
    if (auto* img = star.gameObject().GetComponent<Image>()) img->color.a = alpha;
}

Routine StarBurst::Fly(Handle<RectTransform> star, Handle<RectTransform> target, float delay, StarFlight timing,
                       std::function<void()> landed) {
    if (delay > 0)
        co_await WaitForSeconds(delay);
    else
        co_await NextFrame();
    if (!star) co_return;

    // Burst out to a random point around where the star is.
    Vec2 start = star->transform().localPosition().xy();
    const float u = Random::Range(-timing.spread, timing.spread);
    const float v = Random::Range(-timing.spread, timing.spread);
    Vec2 goal = start + Vec2{u, v};
    const bool burstOnly = timing.flySeconds <= 0;
    float elapsed = 0;
    while (elapsed < timing.burstSeconds) {
        if (!star) co_return;
        // A burstSeconds of 0 never enters the loop, so nothing divides by zero. At 0.25 s, an
        // elapsed time of 0.1 gives k = 0.4.
        const float k = mathf::Clamp01(elapsed / timing.burstSeconds);
        const Vec2 p = Vec2::Lerp(start, goal, k);
        star->transform().SetLocalPosition({p.x, p.y, 0});
        if (burstOnly) SetAlpha(*star, 1 - k);
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    if (burstOnly) {
        if (!star) co_return;
        // The loop's last step has k below 1, so the remaining alpha is cleared here.
        SetAlpha(*star, 0);
        if (landed) landed();
        co_return;
    }
    co_await WaitForSeconds(timing.pauseSeconds);
    if (!star) co_return;

    // Fly into the counter, fading out on the way.
    start = star->transform().localPosition().xy();
    // The start was read again because the burst stops just short of its goal. The target is read
    // once, so its later movement is not followed; without one the star fades in place and landed
    // still runs.
    goal = target ? target->transform().localPosition().xy() - Vec2{0, timing.belowTarget} : start;
    elapsed = 0;
    while (elapsed < timing.flySeconds) {
        if (!star) co_return;
        const float k = mathf::Clamp01(elapsed / timing.flySeconds);
        const Vec2 p = Vec2::Lerp(start, goal, k);
        star->transform().SetLocalPosition({p.x, p.y, 0});
        SetAlpha(*star, 1 - k);
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    if (!star) co_return;
    SetAlpha(*star, 0);
    if (landed) landed();
}

}  // namespace game
