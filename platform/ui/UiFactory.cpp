/*
 * Creates UI objects in a scene and hands back a reference to the component that gives each its
 * role. Apart from the canvas, each one starts in NewRect, which makes the child object and its
 * RectTransform; the builder then adds what it needs to that same object. Builders also stack: a
 * button is an image with one component more, and a scroll area is two nested rects. The overloads
 * taking a Canvas swap it for its game object and forward, so a change to the GameObject form
 * reaches both.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticles.h"

namespace platform::ui {
namespace {

RectTransform& NewRect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject& o = parent.scene().CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(pos);
    return rt;
}

}  // namespace

Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& o = scene.CreateObject(name);
    o.AddComponent<RectTransform>();
    auto& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    // One layout pass runs here, once the sorting order is set; children added later are not part
    // of it.
    c.UpdateLayout();
    return c;
}

RectTransform& MakeRect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    return NewRect(parent, name, pos, size);
}
RectTransform& MakeRect(Canvas& parent, const std::string& name, Vec2 pos, Vec2 size) {
    return NewRect(parent.gameObject(), name, pos, size);
}

Image& MakeImage(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos, Vec2 size) {
    RectTransform& rt = NewRect(parent, name, pos, size);
    auto& img = rt.gameObject().AddComponent<Image>(sprite);
    // Both sides must be zero or less to count as unsized, so {200, 0} is kept as given, zero
    // height included. With no sprite there is nothing to measure, and the box falls back to 100 ×
    // 100.
    if (size.x <= 0 && size.y <= 0) {
        if (sprite)
            img.SetNativeSize();
        else
            rt.sizeDelta = {100, 100};
    }
    return img;
}
Image& MakeImage(Canvas& parent, const std::string& name, const Sprite* sprite, Vec2 pos, Vec2 size) {
    return MakeImage(parent.gameObject(), name, sprite, pos, size);
}

ParticleSystem& MakeParticles(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos) {
    RectTransform& rt = NewRect(parent, name, pos, {});
    auto& ps = rt.gameObject().AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.sprite = sprite;
    // Added after the ParticleSystem because its Awake looks for one on this object and does
    // nothing without it.
    rt.gameObject().AddComponent<UiParticles>();
    return ps;
}

Text& MakeText(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    RectTransform& rt = NewRect(parent, name, pos, size);
    return rt.gameObject().AddComponent<Text>(text, fontSize);
}
Text& MakeText(Canvas& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    return MakeText(parent.gameObject(), name, text, pos, size, fontSize);
}

Button& MakeButton(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos, Vec2 size) {
    // Going through MakeImage gives a button the same fallback for an empty size.
    Image& img = MakeImage(parent, name, sprite, pos, size);
    auto& b = img.gameObject().AddComponent<Button>();
    b.targetGraphic = &img;
    return b;
}
Button& MakeButton(Canvas& parent, const std::string& name, const Sprite* sprite, Vec2 pos, Vec2 size) {
    return MakeButton(parent.gameObject(), name, sprite, pos, size);
}

CanvasGroup& MakeGroup(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    RectTransform& rt = NewRect(parent, name, pos, size);
    return rt.gameObject().AddComponent<CanvasGroup>();
}
CanvasGroup& MakeGroup(Canvas& parent, const std::string& name, Vec2 pos, Vec2 size) {
    return MakeGroup(parent.gameObject(), name, pos, size);
}

ScrollRect& MakeScrollArea(GameObject& parent, const std::string& name, Vec2 pos, Vec2 viewSize, Vec2 contentSize) {
    RectTransform& view = NewRect(parent, name, pos, viewSize);
    // A clear image catches the fingers that start a drag anywhere in the area.
    auto& catcher = view.gameObject().AddComponent<Image>();
    catcher.color = Color::Clear();
    // Content is a child of the view and starts centred on it: 2000 units of content in an
    // 800-unit view overhang by 600 on each side when created.
    RectTransform& content = NewRect(view.gameObject(), "Content", {}, contentSize);
    auto& sr = view.gameObject().AddComponent<ScrollRect>();
    sr.content = &content;
    sr.viewport = &view;
    return sr;
}
ScrollRect& MakeScrollArea(Canvas& parent, const std::string& name, Vec2 pos, Vec2 viewSize, Vec2 contentSize) {
    return MakeScrollArea(parent.gameObject(), name, pos, viewSize, contentSize);
}

}  // namespace platform::ui
