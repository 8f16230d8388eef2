#pragma once
// What both balloon screens share: N balloons placed along the bottom at random places and speeds,
// released in a shuffled order one every 36 physics steps, each popped once with a burst of three
// stars from where it was. The bonus round pays for pops, the mini-game only enjoys them; each
// screen adds its own ending and ways out.
#include <array>
#include <functional>
#include <vector>

namespace platform {
class RectTransform;
class Animator;
}  // namespace platform

namespace game {

template <int N>
class BalloonRise {
public:
    static constexpr int kBalloons = N;
    static constexpr int kStarIcons = 12;
    static constexpr int kReleaseSteps = 36;  // physics steps between two balloons

    std::vector<platform::RectTransform*> Balloon;   // N, each a button calling PopBalloon(i)
    std::vector<platform::Animator*> animBalloon;    // one per balloon, same order
    std::vector<platform::RectTransform*> starIcon;  // 12 stars, used in turn
    std::array<int, N> BalloonNum = Identity();      // rise order
    std::array<float, N> BalloonSpeed{};             // canvas units per physics step, by rise order
    std::array<bool, N> BalloonAvailable = AllTrue();
    int MoveBalloon = 1;  // balloons (in rise order) rising
    int counter = 0;      // physics steps since the last release
    int iconID = 0;       // next star of starIcon
    bool FinishBallon = false;

    // Swaps entry i of the order with a random later one, then (a separate draw) the same for the speeds.
    void reshuffle(std::array<int, N>& nums1, std::array<float, N>& nums2);

protected:
    // Random places along the bottom (x −800 … 800), random speeds (5 … 10), then the shuffle.
    void PlaceBalloons();
    // One physics step of rising. True on the step the last balloon of the rise order has left
    // the top of the screen by 300 pixels; FinishBallon is then set and later steps do nothing.
    bool RiseStep();
    // A balloon not yet popped.
    bool CanPop(int BalloonID) const {
        return BalloonID >= 0 && BalloonID < N && BalloonAvailable[BalloonID];
    }
    // Three stars from the balloon (delays −0.1, 0, 0.1 s, given to `sendStar` to fly), the balloon
    // marked popped and letting fingers through, state "bPop". The caller plays the pop.
    void Burst(int BalloonID, const std::function<void(platform::RectTransform*, float)>& sendStar);

private:
    static constexpr std::array<int, N> Identity() {
        std::array<int, N> a{};
        for (int i = 0; i < N; ++i) a[i] = i;
        return a;
    }
    static constexpr std::array<bool, N> AllTrue() {
        std::array<bool, N> a{};
        a.fill(true);
        return a;
    }
};

extern template class BalloonRise<10>;
extern template class BalloonRise<20>;

}  // namespace game
