/*
 * Turns each finger's phases into handler calls, with one PointerEventData per finger kept from
 * down to up. BeginFrame lays out the canvases, feeds the touches through ProcessDown, ProcessMove
 * and ProcessUp, then drops fingers the input no longer lists. The down picks the press and drag
 * targets; later phases use those stored targets wherever the finger goes, and hit-test again only
 * to fill pointerEnter and decide the click. HandlerFor chooses the object, and Send calls its
 * components.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasPass.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

EventSystem* g_current = nullptr;

template <class I>
bool Handles(const GameObject& o, bool evenIfInactive) {
    for (auto& c : o.components())
        if (dynamic_cast<I*>(c.get()) && (evenIfInactive || c->isActiveAndEnabled())) return true;
    return false;
}

// The hit object or the nearest ancestor with a live handler of this kind.
template <class I>
GameObject* HandlerFor(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        // An object about to be destroyed ends the search; its ancestors don't get the event in
        // its place.
        if (o.IsPendingDestroy()) return nullptr;
        if (Handles<I>(o, false)) return &o;
    }
    return nullptr;
}

template <class I, class F>
void Send(GameObject* target, F&& call, bool evenIfInactive = false) {
    if (!target) return;
    // Handles are gathered first, because a handler may add or destroy components while the loop
    // runs. Each is checked again before its call, so a component that an earlier handler
    // destroyed is skipped.
    std::vector<Handle<Component>> list;
    for (auto& c : target->components())
        if (dynamic_cast<I*>(c.get())) list.emplace_back(c.get());
    for (auto& h : list) {
        Component* c = h.get();
        if (!c || (!evenIfInactive && !c->isActiveAndEnabled())) continue;
        call(*dynamic_cast<I*>(c));
    }
}

GameObject* HitObject(Vec2 p) {
    Graphic* g = ui_internal::RaycastCanvases(p);
    return g ? &g->gameObject() : nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    g_current = this;
    ui_internal::EnsureCanvasPass();
}
EventSystem::~EventSystem() {
    if (g_current == this) g_current = nullptr;
}
EventSystem* EventSystem::current() { return g_current; }

Graphic* EventSystem::Raycast(Vec2 p) { return ui_internal::RaycastCanvases(p); }

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const Touch& t : Input::touches())
        if ((fingerId < 0 || t.fingerId == fingerId) && Raycast(t.position)) return true;
    return false;
}

const PointerEventData* EventSystem::PointerOf(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SceneUnloading(Scene&) { pointers_.clear(); }

void EventSystem::BeginFrame() {
    // Held fingers are forgotten without an up. When events come back, a finger still down has no
    // entry, so its moves and lift are ignored until it touches again.
    if (!sendEvents) {
        pointers_.clear();
        return;
    }
    ui_internal::LayoutAll();
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began: ProcessDown(t.fingerId, t.position); break;
            case TouchPhase::Moved: ProcessMove(t.fingerId, t.position, t.deltaPosition); break;
            case TouchPhase::Ended: ProcessUp(t.fingerId, t.position, false); break;
            case TouchPhase::Canceled: ProcessUp(t.fingerId, t.position, true); break;
            case TouchPhase::Stationary: break;
        }
    }
    // Fingers the input forgot (a reset) end quietly.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = false;
        for (const Touch& t : touches) present = present || t.fingerId == it->first;
        it = present ? std::next(it) : pointers_.erase(it);
    }
}

void EventSystem::ProcessDown(int fingerId, Vec2 pos) {
    // A second down for a finger still held first closes the old press as cancelled, so it gets
    // its up but no click.
    if (pointers_.count(fingerId)) ProcessUp(fingerId, pos, true);
    PointerEventData& e = pointers_[fingerId];
    e = PointerEventData{};
    e.fingerId = fingerId;
    e.position = e.pressPosition = pos;
    GameObject* hit = HitObject(pos);
    e.pointerEnter = hit;
    GameObject* down = HandlerFor<IPointerDownHandler>(hit);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // The press belongs to what took the down, else to what would take the click.
    e.pointerPress = down ? down : HandlerFor<IPointerClickHandler>(hit);
    GameObject* drag = HandlerFor<IDragHandler>(hit);
    if (!drag) drag = HandlerFor<IBeginDragHandler>(hit);
    e.pointerDrag = drag;
}

void EventSystem::ProcessMove(int fingerId, Vec2 pos, Vec2 delta) {
    auto it = pointers_.find(fingerId);
    if (it == pointers_.end()) return;
    PointerEventData& e = it->second;
    e.position = pos;
    e.delta = delta;
    e.pointerEnter = HitObject(pos);
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    if (!e.dragging) {
        // The default 10 becomes 20 pixels on a 2160-line screen. The distance is taken from the
        // press position, so slow movement adds up over frames.
        float threshold = dragThreshold * static_cast<float>(Screen::height()) / 1080.f;
        if (Vec2::Distance(pos, e.pressPosition) < threshold) return;
        e.dragging = true;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag that another object takes ends the press without a click.
        if (GameObject* press = e.pointerPress.get(); press && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); }, true);
            e.pointerPress = nullptr;
        }
        // Cleared even when press and drag are the same object; that object keeps its press and
        // gets the up at the lift, but no click.
        e.eligibleForClick = false;
    }
    // Read again, as OnBeginDrag may have destroyed the target. The move that starts a drag also
    // sends the first OnDrag.
    if (GameObject* d = e.pointerDrag.get()) Send<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::ProcessUp(int fingerId, Vec2 pos, bool canceled) {
    auto it = pointers_.find(fingerId);
    if (it == pointers_.end()) return;
    // Copied and erased before any handler runs, so e stays valid even if a handler causes
    // pointers_ to be cleared.
    PointerEventData e = it->second;
    pointers_.erase(it);
    e.delta = pos - e.position;
    e.position = pos;
    GameObject* hit = HitObject(pos);
    e.pointerEnter = hit;
    if (GameObject* press = e.pointerPress.get()) {
        // The lift reaches a press even on a hidden object, so holds always end.
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); }, true);
        // The object under the lift must resolve to the press again, so sliding off a button and
        // lifting elsewhere gives no click. This Send leaves out inactive components, so one that
        // OnPointerUp disabled gets no click either.
        if (!canceled && e.eligibleForClick && HandlerFor<IPointerClickHandler>(hit) == press)
            Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.dragging)
        if (GameObject* d = e.pointerDrag.get()) Send<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); }, true);
}

}  // namespace platform
