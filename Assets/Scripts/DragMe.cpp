#include "Scripts/DragMe.h"

#include <charconv>

#include "Scripts/PuzzleCollider.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {
PuzzleCollider* Detector(RectTransform* rt) {
    return rt ? rt->gameObject().GetComponent<PuzzleCollider>() : nullptr;
}
}  // namespace

void DragMe::Start() {
    if (GameObject* g = GameObject::FindWithTag("PuzzleCollider"))
        myCollider = g->GetComponent<RectTransform>();
}

void DragMe::OnBeginDrag(PointerEventData& e) {
    if (PieceSet || m_DraggingIcon) return;
    // One piece at a time: a second finger on another piece would take over the drop detector
    // and leave the first piece lying loose wherever it is let go.
    if (PuzzleCollider* d = Detector(myCollider); d && d->PieceID >= 0) return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    // A turned piece straightens as it is picked up.
    transform().SetLocalRotation(0);
    if (PuzzleCollider* d = Detector(myCollider)) {
        int id = -1;
        const std::string& s = gameObject().name();
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
        d->PieceID = ec == std::errc() && p == s.data() + s.size() ? id : -1;
        d->PlayTap();
    }
    Image* own = gameObject().GetComponent<Image>();
    if (own) own->color = Color::Clear();
    Image& icon = ui::MakeImage(canvas->gameObject(), "icon", own ? own->sprite : nullptr, {}, {256, 256});
    icon.raycastTarget = false;
    icon.transform().SetAsLastSibling();
    m_DraggingIcon = &icon.gameObject();
    m_DraggingPlane = dragOnSurfaces ? gameObject().GetComponent<RectTransform>() : &canvas->rectTransform();
    SetDraggedPosition(e);
}

void DragMe::SetDraggedPosition(PointerEventData& data) {
    if (!m_DraggingIcon) return;
    if (dragOnSurfaces && data.pointerEnter)
        if (auto* over = data.pointerEnter->GetComponent<RectTransform>()) m_DraggingPlane = over;
    if (!m_DraggingPlane) return;
    Vec2 local;
    if (!m_DraggingPlane->ScreenToLocal(data.position, local)) return;
    const Vec2 world = m_DraggingPlane->transform().TransformPoint(local);
    m_DraggingIcon->transform().SetPosition({world.x, world.y, 0});
    m_DraggingIcon->transform().SetRotation(m_DraggingPlane->transform().rotation());
}

void DragMe::OnDrag(PointerEventData& e) {
    if (PieceSet || !m_DraggingIcon) return;
    SetDraggedPosition(e);
    if (myCollider) myCollider->transform().SetLocalPosition(m_DraggingIcon->transform().localPosition());
}

void DragMe::OnEndDrag(PointerEventData&) {
    // A drag that never began (the piece was placed, or another one was in the finger) ends quietly.
    if (PieceSet || !m_DraggingIcon) return;
    transform().SetLocalPosition(m_DraggingIcon->transform().localPosition());
    if (auto* own = gameObject().GetComponent<Image>()) own->color = Color::White();
    if (PuzzleCollider* d = Detector(myCollider)) d->SetPiece();
    Destroy(m_DraggingIcon);
    m_DraggingIcon = nullptr;
}

}  // namespace game
