#pragma once
// The maze drop's plunger knob. Dragging it down moves a copy of it along the spring (100 units
// at most) and squeezes the spring; letting go launches the ball with 17 … 42.5 of power. The knob
// stays locked from the launch until the next drop is readied.
#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Canvas;
class RectTransform;
class Animator;
class GameObject;
}  // namespace platform

namespace game {

class MazeDrop;

class MazeDrag : public platform::Behaviour,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
public:
    static constexpr float kRestY = -44;     // the knob's local rest height
    static constexpr float kPulledY = -144;  // fully pulled
    static constexpr float kRestX = 144;

    platform::Canvas* _canvas = nullptr;
    platform::RectTransform* _Spring = nullptr;
    MazeDrop* dropController = nullptr;
    platform::Animator* handAnim = nullptr;  // the hint hand
    platform::GameObject* m_DraggingIcon = nullptr;
    platform::RectTransform* m_DraggingIconRT = nullptr;
    platform::RectTransform* m_DraggingPlane = nullptr;
    bool BallShot = false;
    float shotPower = 0;  // −100 … 0
    float SpringSize = 1;

    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;
    void SetDraggedPosition(platform::PointerEventData& e);
    void ResetDrag() { BallShot = false; }
};

}  // namespace game
