/*
 * Derives one uniform scale from the parent's box and writes it to the Transform when it differs.
 */
#include "platform/ui/ScaleToFit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ScaleToFit::Fit() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect parent = rt->parentRect();
    if (parent.width <= 0 || parent.height <= 0 || size.x <= 0 || size.y <= 0) return;
    // A 960 by 1080 parent with size 1920 by 1080 gives min(1, 0.5, 1) = 0.5.
    const float k = std::min({1.f, parent.width / size.x, parent.height / size.y});
    const Vec3 want{k, k, 1};
    if (!(transform().localScale() == want)) transform().SetLocalScale(want);
}

}  // namespace platform
