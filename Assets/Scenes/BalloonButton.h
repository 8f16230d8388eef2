#pragma once
// The balloon both balloon screens float: a tinted picture button hung below the bottom edge
// (pivot at its top) until it rises, swaying, with the burst that waits unseen on it and the
// "bPop" puff that shows it.
#include "platform/core/Math.h"
#include "platform/ui/Button.h"

namespace platform {
class Animator;
class GameObject;
class RectTransform;
}  // namespace platform

namespace game::balloon_button {

inline constexpr platform::Vec2 kBalloonSize{240, 320};  // a big target for small fingers
inline constexpr int kLooks = 20;                        // balloons that all differ

struct Balloon {
    platform::Button* button = nullptr;
    platform::RectTransform* rect = nullptr;
    platform::Animator* anim = nullptr;
};

// Balloon `i` (0 … kLooks − 1), named "Balloon<i>"; `swaySpeed` is its sway animation's speed.
Balloon Make(platform::GameObject& field, int i, float swaySpeed);

// The balloon added to a balloon screen: a tap pops it there.
template <class Screen>
Balloon Add(platform::GameObject& field, Screen& screen, int i, float swaySpeed) {
    static_assert(Screen::kBalloons <= kLooks);
    Balloon b = Make(field, i, swaySpeed);
    b.button->onClick = [&screen, i] { screen.PopBalloon(i); };
    screen.Balloon.push_back(b.rect);
    screen.animBalloon.push_back(b.anim);
    return b;
}

}  // namespace game::balloon_button
