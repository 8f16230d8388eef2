/*
 * Wraps the UI factory calls that screen builders repeat, each adding fixed settings such as bold
 * type, kept proportions or no taps. The helpers return references to objects owned by the scene,
 * so callers can go on adjusting them. They build on each other: Words extends InkLabel, and
 * ParkedTruck is made of Pictures.
 */
#include "Scenes/SceneParts.h"

#include "Scripts/LocalizedText.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/MobileAds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace game::scene_parts {

using namespace platform;

Camera& MainCamera(Scene& scene, Vec3 at, float size, Color background) {
    GameObject& g = scene.CreateObject("Main Camera");
    g.SetTag("MainCamera");
    g.transform().SetPosition(at);
    Camera& cam = g.AddComponent<Camera>();
    cam.orthographicSize = size;
    cam.backgroundColor = background;
    return cam;
}

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    Image& img = ui::MakeImage(parent, name, Sprite::Find(sprite), pos, size);
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size,
            int fontSize, TextAnchor align) {
    Text& t = ui::MakeText(parent, name, s, pos, size, fontSize);
    t.fontStyle = FontStyle::Bold;
    t.outline = true;
    t.outlineWidth = 4;
    t.alignment = align;
    t.raycastTarget = false;
    return t;
}

Text& InkLabel(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size,
               int fontSize) {
    Text& t = ui::MakeText(parent, name, s, pos, size, fontSize);
    t.fontStyle = FontStyle::Bold;
    t.color = kInk;
    t.raycastTarget = false;
    return t;
}

Text& Words(GameObject& parent, const std::string& name, const std::string& entry, Vec2 pos, Vec2 size,
            int fontSize) {
    // The label starts empty; its wording comes through the entry given to LocalizedText, not from
    // a fixed string.
    Text& t = InkLabel(parent, name, "", pos, size, fontSize);
    t.gameObject().AddComponent<LocalizedText>().entry = entry;
    return t;
}

Image& Plate(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Image& img = ui::MakeImage(parent, name, Sprite::Find("bonus/counter_plate"), pos, size);
    img.type = Image::Type::Sliced;
    img.raycastTarget = false;
    return img;
}

void Pulse(GameObject& g, float amount, float seconds) {
    Animator& anim = g.AddComponent<Animator>();
    AnimationClip pulse{"Pulse", true};
    // The empty name targets the object itself. With amount 0.07 and seconds 1 the scale goes from
    // 1 to 1.07 at 0.5 s and back to 1, and equal end keys keep the loop smooth. The keys are
    // absolute, so an object resting at another scale would be pulled to 1.
    pulse.Scale("", {{0, {1, 1}}, {seconds / 2, {1 + amount, 1 + amount}}, {seconds, {1, 1}}});
    anim.AddState("Pulse", pulse);
}

Image& ParkedTruck(GameObject& root) {
    Image& car = Picture(root, "MenuCar", "trucks/truck_000_a", {}, {280, 150});
    ui::Place(car, ui::Anchor::BottomLeft, {10, 35});  // its wheels hang 35 under the body
    // The wheels are children, so they move with the body. Centred at -66 with radius 44 they
    // reach -110, while the 150 high body ends at -75: that is the 35 used above.
    for (float x : {-92.f, 92.f})
        Picture(car.gameObject(), "MenuCarWheel", "wheels/wheel_00", {x, -66}, {88, 88});
    return car;
}

float BannerDrop(Canvas& canvas, float reach) {
    // The canvas width is read just below, so the layout must be brought up to date first.
    canvas.UpdateLayout();
    const ads::AdSize banner = ads::AdSize::Banner();
    // The free strip on each side of the centred banner. On a canvas 1440 wide with a banner of
    // 800 it would be 320: a reach of 400 has to drop, a reach of 320 does not.
    const float beside = (canvas.rectTransform().size().x - banner.width * ads::kCanvasUnitsPerDp) / 2;
    // The control already keeps the safe margin from the top, so that is taken off the banner's
    // height plus a gap of 15.
    return reach > beside ? banner.height * ads::kCanvasUnitsPerDp + 15 - ui::kSafeMargin : 0;
}

Button& PictureButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                      Vec2 size) {
    Button& b = ui::MakeButton(parent, name, Sprite::Find(sprite), pos, size);
    // Keeps the picture's proportions inside the given size, and skips this if the button has no
    // Image.
    if (auto* img = b.gameObject().GetComponent<Image>()) img->preserveAspect = true;
    return b;
}

}  // namespace game::scene_parts
