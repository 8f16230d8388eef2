/*
 * Multiplies the alphas and ANDs the flags of the enabled groups from an object upwards, so alphas
 * of 0.5 and 0.4 give 0.2.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& obj) {
    Effect e;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= mathf::Clamp01(g->alpha);
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // Only noted here, so that the other groups on this same object still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

}  // namespace platform
