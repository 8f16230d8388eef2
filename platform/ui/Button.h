#pragma once
// A tappable control. onClick fires when a finger goes down and comes up on it without dragging;
// onPress and onRelease fire when a finger goes down on it and when that finger lifts (anywhere),
// for hold buttons such as the pedals and the parental gate. A button that is not interactable
// (itself, or through a canvas group above it) fires nothing but still covers what lies beneath.
// Pressed look: the target graphic is tinted (ColorTint) or shows pressedSprite (SpriteSwap).
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool TakesFrameCalls() const override { return true; }  // advances every frame
    enum class Transition { None, ColorTint, SpriteSwap };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Graphic* targetGraphic = nullptr;  // the Image on the same object when left null
    Color normalColor = Color::White();
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(200, 200, 200, 128);
    const Sprite* pressedSprite = nullptr;   // SpriteSwap
    const Sprite* disabledSprite = nullptr;  // SpriteSwap, optional

    UiEvent<> onClick;
    UiEvent<> onPress;
    UiEvent<> onRelease;

    // Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressCount_ > 0; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void LateUpdate() override;  // keeps the look in step with the state
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ApplyLook();
    int pressCount_ = 0;
    const Sprite* normalSprite_ = nullptr;
    bool swapped_ = false;
};

}  // namespace platform
