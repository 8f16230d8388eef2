#pragma once
// A jigsaw piece that can be dragged: while the finger moves, a copy of the piece follows it (the
// piece itself waits, see-through, where it lay) and the drop detector follows the copy. Once the
// piece is placed it no longer moves.
#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace game {

class DragMe : public platform::Behaviour,
               public platform::IBeginDragHandler,
               public platform::IDragHandler,
               public platform::IEndDragHandler {
public:
    bool dragOnSurfaces = true;  // lay the copy out on the plane under the finger
    platform::GameObject* m_DraggingIcon = nullptr;
    platform::RectTransform* m_DraggingPlane = nullptr;
    platform::RectTransform* myCollider = nullptr;  // the drop detector
    bool PieceSet = false;                          // placed for good

    void SetDraggedPosition(platform::PointerEventData& data);
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

protected:
    void Start() override;
};

}  // namespace game
