/*
 * Turns object names into target indexes and does the alpha arithmetic for the washing tools.
 */
#include "Carwash/Script/WashTargets.h"

#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

namespace game::carwash {

using namespace platform;

int TargetNumber(const std::string& name, std::string_view prefix, int count) {
    // A name equal to the bare prefix is refused too, as no digits would be left to read.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    int k = -1;
    auto [p, ec] = std::from_chars(first, last, k);
    // The number must fill the rest of the name: with prefix "Stain" and count 5, "Stain3" gives
    // 3, while "Stain3b" and "Stain5" give -1.
    if (ec != std::errc() || p != last || k < 0 || k >= count) return -1;
    return k;
}

Image* ImageOf(Collider2D& other) { return other.gameObject().GetComponent<Image>(); }

void ShowAlpha(Image* image, float alpha) {
    if (image) image->color = Color{1, 1, 1, alpha / 255.f};
}

bool FadeStep(float& alpha, float step, float end) {
    alpha += step;
    // The sign of the step decides which side counts as past the end: 21 with step -3 gives 18,
    // which is set back to 20. A step of zero never finishes.
    if ((step < 0 && alpha <= end) || (step > 0 && alpha >= end)) {
        alpha = end;
        return true;
    }
    return false;
}

}  // namespace game::carwash
