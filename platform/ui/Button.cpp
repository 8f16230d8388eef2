/*
 * Turns pointer events into press, release and click callbacks and shows the button's state on its
 * graphic. OnPointerDown and OnPointerUp keep a count of holds, which ApplyLook reads. The look is
 * also refreshed in LateUpdate, so a lock or a canvas group's change shows without a pointer
 * event.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {

Graphic* Button::Target() const {
    if (targetGraphic) return targetGraphic;
    return gameObject().GetComponent<Image>();
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !gameObject().IsPendingDestroy() &&
           CanvasGroup::EffectOn(gameObject()).interactable;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // A count rather than a flag: with two fingers down, lifting one leaves 1 and the button still
    // looks pressed.
    ++pressCount_;
    ApplyLook();
    onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData&) {
    // A hold that began ends, even if the button was locked meanwhile.
    if (pressCount_ <= 0) return;
    --pressCount_;
    ApplyLook();
    onRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::LateUpdate() { ApplyLook(); }

// The finger's lift still reaches a hidden button, so a hold always ends with onRelease.
void Button::OnDisable() { ApplyLook(); }

void Button::ApplyLook() {
    Graphic* g = Target();
    if (!g) return;
    bool on = IsInteractable();
    bool down = on && pressCount_ > 0;
    if (transition == Transition::ColorTint) {
        g->tint = !on ? disabledColor : down ? pressedColor : normalColor;
        return;
    }
    // Clears a tint left over from ColorTint if the transition was changed.
    g->tint = Color::White();
    if (transition != Transition::SpriteSwap) return;
    auto* img = dynamic_cast<Image*>(g);
    if (!img) return;
    const Sprite* want = nullptr;
    if (down && pressedSprite) want = pressedSprite;
    else if (!on && disabledSprite) want = disabledSprite;
    if (want) {
        // Saved only on the first swap: going straight from pressed to disabled would otherwise
        // store the pressed sprite as the normal one.
        if (!swapped_) normalSprite_ = img->sprite;
        swapped_ = true;
        img->sprite = want;
    } else if (swapped_) {
        img->sprite = normalSprite_;
        swapped_ = false;
    }
}

}  // namespace platform
