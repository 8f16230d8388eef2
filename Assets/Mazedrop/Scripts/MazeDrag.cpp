#include "Mazedrop/Scripts/MazeDrag.h"

#include "Mazedrop/Scripts/MazeDrop.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

void MazeDrag::OnBeginDrag(PointerEventData& e) {
    // Locked from the launch to the next drop; a second finger does not make a second knob.
    if (BallShot || m_DraggingIcon) return;
    if (handAnim) handAnim->Play("handoff");
    if (!_canvas) return;
    Image* knob = gameObject().GetComponent<Image>();
    if (knob) knob->color = Color{1, 1, 1, 0};
    // The copy lives beside the knob, so that its local height is measured on the spring's line,
    // and draws over everything there.
    Transform* parent = transform().parent();
    GameObject& icon = gameObject().scene().CreateObject("icon", parent ? &parent->gameObject() : nullptr);
    icon.transform().SetAsLastSibling();
    RectTransform& rt = icon.AddComponent<RectTransform>();
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    rt.sizeDelta = own ? own->sizeDelta : Vec2{90, 90};
    Image& img = icon.AddComponent<Image>(knob ? knob->sprite : nullptr);
    img.preserveAspect = true;
    img.raycastTarget = false;
    rt.SetAnchoredPosition({kRestX, kRestY});
    m_DraggingIcon = &icon;
    m_DraggingIconRT = &rt;
    m_DraggingPlane = gameObject().GetComponent<RectTransform>();
    SetDraggedPosition(e);
}

void MazeDrag::OnDrag(PointerEventData& e) {
    if (!BallShot && m_DraggingIcon) SetDraggedPosition(e);
}

void MazeDrag::SetDraggedPosition(PointerEventData& e) {
    if (GameObject* over = e.pointerEnter.get())
        if (auto* rt = over->GetComponent<RectTransform>()) m_DraggingPlane = rt;
    if (!m_DraggingIconRT || !m_DraggingPlane) return;
    // The canvas is drawn in screen space: its world is the screen, the finger's point lies on
    // the plane as it is. A plane squashed to nothing cannot take it.
    Vec2 local;
    if (!m_DraggingPlane->ScreenToLocal(e.position, local)) return;
    const Vec3 knobWorld = transform().position();
    m_DraggingIconRT->transform().SetPosition({knobWorld.x, e.position.y, 0});
    // Only down the spring's line, 100 units at most.
    const float y = m_DraggingIconRT->transform().localPosition().y;
    const float knobX = transform().localPosition().x;
    if (y > kRestY)
        m_DraggingIconRT->transform().SetLocalPosition({knobX, kRestY, 0});
    else if (y < kPulledY)
        m_DraggingIconRT->transform().SetLocalPosition({knobX, kPulledY, 0});
    else
        m_DraggingIconRT->transform().SetLocalPosition({knobX, y, 0});
    shotPower = m_DraggingIconRT->transform().localPosition().y - kRestY;
    SpringSize = (shotPower / 100 + 1) * 0.6f + 0.4f;
    if (_Spring) _Spring->transform().SetLocalScale({1, SpringSize, 1});
}

void MazeDrag::OnEndDrag(PointerEventData&) {
    if (BallShot) return;
    if (m_DraggingIcon) transform().SetLocalPosition({kRestX, kRestY, 0});
    if (_Spring) _Spring->transform().SetLocalScale({1, 1, 1});
    if (Image* knob = gameObject().GetComponent<Image>()) knob->color = Color::White();
    if (m_DraggingIcon) Destroy(m_DraggingIcon);
    m_DraggingIcon = nullptr;
    m_DraggingIconRT = nullptr;
    // 17 at rest, up to 42.5 fully pulled.
    const float power = Random::Range(17.f, 17.5f) + shotPower * -0.25f;
    shotPower = 0;
    if (dropController) dropController->ShootBall(power);
    BallShot = true;
}

}  // namespace game
