#pragma once
// Fades and locks a whole UI subtree: alpha multiplies into every graphic below, interactable false
// disables the buttons below, blocksRaycasts false lets fingers pass through to what lies beneath.
// An invisible group (alpha 0) that still blocks raycasts still swallows taps.
#include "platform/core/Component.h"

namespace platform {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of every group from `obj` up to the canvas (or the first that ignores parents).
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& obj);
};

}  // namespace platform
