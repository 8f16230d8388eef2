#pragma once
// The animation states of the track props, by the names the props play.
#include "platform/anim/Animator.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace game::looks {

constexpr int kParkedCarLooks = 4;
constexpr int kContainerLooks = 4;

// "CrackerOn".
platform::Animator& CrackerAnimator(platform::GameObject& o, platform::SpriteRenderer& r);
// "Destruct9" … "Destruct14" (the looks), "DestructPoof".
platform::Animator& DestructAnimator(platform::GameObject& o, platform::SpriteRenderer& r);
// "SpringOn".
platform::Animator& SpringAnimator(platform::GameObject& o, platform::SpriteRenderer& r);
// Birds "Bird1", "Bird2", "Bird1Fly", "Bird2Fly"; saucers "ufo1" … "ufo3", "ufo1fly" … "ufo3fly".
// The flights start from where the object stands now.
platform::Animator& FlyerAnimator(platform::GameObject& o, platform::SpriteRenderer& r, bool bird);
// "BalloonPop".
platform::Animator& BalloonAnimator(platform::GameObject& o, platform::SpriteRenderer& r);
// "MazeBallOff".
platform::Animator& MazeBallAnimator(platform::GameObject& o, platform::SpriteRenderer& r);

}  // namespace game::looks
