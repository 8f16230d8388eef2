#include "Scripts/BalloonRise.h"

#include <utility>

#include "Scripts/Linked.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/random/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

template <int N>
void BalloonRise<N>::PlaceBalloons() {
    for (int i = 0; i < N; ++i) {
        const float x = Random::Range(-800.f, 800.f);
        if (RectTransform* b = At(Balloon, i)) b->SetAnchoredPosition({x, 0});
        BalloonSpeed[i] = Random::Range(5.f, 10.f);
    }
    reshuffle(BalloonNum, BalloonSpeed);
}

template <int N>
void BalloonRise<N>::reshuffle(std::array<int, N>& nums1, std::array<float, N>& nums2) {
    for (int i = 0; i < N; ++i) {
        std::swap(nums1[i], nums1[Random::Range(i, N)]);
        std::swap(nums2[i], nums2[Random::Range(i, N)]);
    }
}

template <int N>
bool BalloonRise<N>::RiseStep() {
    if (FinishBallon) return false;
    // One more balloon every 36 steps; the first rises from the first step.
    if (MoveBalloon < N) {
        if (++counter >= kReleaseSteps) {
            ++MoveBalloon;
            counter = 0;
        }
    }
    // Popped balloons keep rising.
    for (int i = 0; i < MoveBalloon; ++i)
        if (RectTransform* b = At(Balloon, BalloonNum[i])) {
            const Vec2 p = b->anchoredPosition();
            b->SetAnchoredPosition({p.x, p.y + BalloonSpeed[i]});
        }
    // Over when the last balloon of the rise order has left the top.
    RectTransform* last = At(Balloon, BalloonNum[N - 1]);
    const bool gone = last ? last->transform().position().y > Screen::height() + 300.f : MoveBalloon >= N;
    if (gone) FinishBallon = true;
    return gone;
}

template <int N>
void BalloonRise<N>::Burst(int BalloonID, const std::function<void(RectTransform*, float)>& sendStar) {
    // Three stars from the balloon, the first two together.
    const RectTransform* balloon = At(Balloon, BalloonID);
    const Vec3 from = balloon ? balloon->transform().position() : Vec3{};
    constexpr float kDelays[3] = {-0.1f, 0.f, 0.1f};
    for (float delay : kDelays) {
        if (RectTransform* star = At(starIcon, iconID)) {
            star->transform().SetPosition({from.x, from.y, 0});
            if (auto* img = star->gameObject().GetComponent<Image>()) img->color = Color::White();
            sendStar(star, delay);
        }
        iconID = iconID >= kStarIcons - 1 ? 0 : iconID + 1;
    }
    // A popped balloon rises on unseen and lets fingers through to the balloons behind it.
    BalloonAvailable[BalloonID] = false;
    if (balloon)
        if (auto* g = balloon->gameObject().GetComponent<Graphic>()) g->raycastTarget = false;
    if (Animator* a = At(animBalloon, BalloonID)) a->Play("bPop");
}

template class BalloonRise<10>;
template class BalloonRise<20>;

}  // namespace game
