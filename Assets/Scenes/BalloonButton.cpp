/*
 * Builds one complete balloon as a button with a hidden burst picture as its child and an animator
 * holding two states, the looping sway and the one-shot pop. Make leaves the tap unconnected; the
 * Add template in the header calls it, wires onClick and hands the rect and animator to the
 * screen.
 */
#include "Scenes/BalloonButton.h"

#include <string>

#include "Scenes/SceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace game::balloon_button {

using namespace platform;

namespace {

// The five drawn balloons, then the white one in fifteen tints.
struct Look {
    const char* sprite;
    Color tint;
};
// Needs exactly kLooks entries: a shorter list would still compile and leave null sprite names at
// the end. Make indexes it unchecked, so i must be 0 to 19.
const Look kLook[kLooks] = {
    {"bonus/balloon_0", Color::White()},
    {"bonus/balloon_1", Color::White()},
    {"bonus/balloon_2", Color::White()},
    {"bonus/balloon_3", Color::White()},
    {"bonus/balloon_4", Color::White()},
    {"bonus/balloon", Color::Bytes(255, 150, 50)},
    {"bonus/balloon", Color::Bytes(255, 120, 190)},
    {"bonus/balloon", Color::Bytes(40, 205, 195)},
    {"bonus/balloon", Color::Bytes(175, 225, 50)},
    {"bonus/balloon", Color::Bytes(120, 120, 245)},
    {"bonus/balloon", Color::Bytes(255, 90, 90)},
    {"bonus/balloon", Color::Bytes(255, 215, 60)},
    {"bonus/balloon", Color::Bytes(90, 180, 255)},
    {"bonus/balloon", Color::Bytes(190, 120, 255)},
    {"bonus/balloon", Color::Bytes(80, 215, 120)},
    {"bonus/balloon", Color::Bytes(255, 175, 140)},
    {"bonus/balloon", Color::Bytes(150, 235, 235)},
    {"bonus/balloon", Color::Bytes(235, 100, 160)},
    {"bonus/balloon", Color::Bytes(255, 255, 255)},
    {"bonus/balloon", Color::Bytes(210, 175, 90)},
};

}  // namespace

Balloon Make(GameObject& field, int i, float swaySpeed) {
    const Look& look = kLook[i];
    Button& b =
        ui::MakeButton(field, "Balloon" + std::to_string(i), Sprite::Find(look.sprite), {}, kBalloonSize);
    Image& img = *b.gameObject().GetComponent<Image>();
    img.preserveAspect = true;
    img.color = look.tint;
    b.normalColor = look.tint;  // the tint is the balloon's colour, not a pressed look
    b.transition = Button::Transition::None;
    RectTransform& rt = *b.gameObject().GetComponent<RectTransform>();
    // Anchored to the field's bottom edge and held by its top, the balloon spans 0 to −320 at
    // position 0, so it must rise 320 units to show whole.
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
    rt.pivot = {0.5f, 1};
    rt.SetAnchoredPosition({0, 0});

    // The burst waits unseen on the balloon's round part.
    Image& burst = scene_parts::Picture(b.gameObject(), "Burst", "bonus/pop", {0, 55}, {280, 280});
    burst.color.a = 0;
    burst.transform().SetLocalScale({0.3f, 0.3f, 1});

    Animator& anim = b.gameObject().AddComponent<Animator>();
    // The last key equals the first, so the loop has no jump. A cycle lasts 2 s at speed 1 and 2.5
    // s at 0.8.
    AnimationClip sway{"Float", true};
    sway.Rotation("", {{0, -4}, {1, 4}, {2, -4}});
    anim.AddState("Float", sway, swaySpeed);
    // The balloon puffs up and vanishes, the burst flashes out over it and fades.
    AnimationClip popClip{"bPop", false};
    // The burst starts at 0.3, the scale it waits at, and turns opaque at once. The balloon is
    // gone by 0.08 s, while the burst stays opaque until 0.2 s and fades out by 0.4 s.
    popClip.Scale("", {{0, {1, 1}}, {0.08f, {1.15f, 1.15f}}})
        .Alpha("", {{0, 1}, {0.08f, 0}})
        .Scale("Burst", {{0, {0.3f, 0.3f}}, {0.12f, {1.0f, 1.0f}}, {0.4f, {1.25f, 1.25f}}})
        .Rotation("Burst", {{0, 0}, {0.4f, 30}})
        .Alpha("Burst", {{0, 1}, {0.2f, 1}, {0.4f, 0}});
    anim.AddState("bPop", popClip);
    return {&b, &rt, &anim};
}

}  // namespace game::balloon_button
