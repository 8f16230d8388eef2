#pragma once
// What the car wash tools share about their targets: the numbered names they answer to, an image's
// opacity from an alpha of 0 … 255, and one physics step of fading.
#include <string>
#include <string_view>

namespace platform {
class Collider2D;
class Image;
}  // namespace platform

namespace game::carwash {

// k when `name` is `prefix` followed by a number 0 … count − 1, else −1 ("Dirt" never answers to
// "DirtWheel0").
int TargetNumber(const std::string& name, std::string_view prefix, int count);
// The image on the object the trigger met, if any.
platform::Image* ImageOf(platform::Collider2D& other);
// White at alpha ÷ 255.
void ShowAlpha(platform::Image* image, float alpha);
// Moves `alpha` by `step` towards `end`; true once it is there (alpha is then exactly `end`).
bool FadeStep(float& alpha, float step, float end);

}  // namespace game::carwash
