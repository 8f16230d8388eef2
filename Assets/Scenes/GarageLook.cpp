/*
 * Builds the shared widgets of the truck screens and hands them back as references or plain
 * pointers, leaving every click handler for the caller to attach. Corner pieces go straight on the
 * canvas and are lowered by BannerDrop, while the middle of a screen goes into the scaled stage.
 * The returned structs own nothing; they point at objects that belong to the scene. Truck pictures
 * start without sprites and the unlock panel starts hidden, so the caller has to fill or show
 * them.
 */
#include "Scenes/GarageLook.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game::garage_look {

using namespace platform;

using scene_parts::BannerDrop;

Image& Backdrop(Canvas& canvas, const std::string& sprite) {
    Image& bg = ui::MakeImage(canvas, "Background", Sprite::Find(sprite), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    // A full-screen picture would otherwise catch touches that miss the controls.
    bg.raycastTarget = false;
    return bg;
}

RectTransform& MakeStage(Canvas& canvas) {
    // The canvas size is read on the next line, so the layout has to be up to date first.
    canvas.UpdateLayout();
    const Vec2 visible = canvas.rectTransform().size();
    // The 1 in the list stops enlargement. A 1440 x 1080 canvas gives min(1, 0.75, 1) = 0.75; a
    // 2400 x 1080 one stays at 1 and keeps free space at the sides.
    const float fit = std::min({1.f, visible.x / 1920.f, visible.y / 1080.f});
    RectTransform& stage = ui::MakeRect(canvas, "Stage", {}, {1920, 1080});
    stage.transform().SetLocalScale({fit, fit, 1});
    return stage;
}

Button& CornerButton(Canvas& canvas, const std::string& name, const std::string& base, const std::string& icon,
                     int place) {
    // Place 0 gets the larger button; the others are 140 across with gaps of 30. That puts place 1
    // at x = 190 and place 2 at 360.
    const float size = place == 0 ? kCornerButton : 140;
    Button& b = RoundButton(canvas.gameObject(), name, base, icon, {}, size);
    const float x = place == 0 ? 0.f : kCornerButton + 30 + (140 + 30) * (place - 1.f);
    // BannerDrop is given how far the button's far edge reaches in from the screen's side, so the
    // drop depends on the button's place as well as its size.
    ui::Place(b, ui::Anchor::TopLeft, {x, BannerDrop(canvas, ui::kSafeMargin + x + size)});
    return b;
}

Text& StarCounter(Canvas& canvas) {
    GameObject& root = canvas.gameObject();
    Image& plate = ui::MakeImage(root, "StarPlate", Sprite::Find("bonus/counter_plate"), {}, {400, 110});
    plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    // The star reaches furthest in from the right, 290 + 130 = 420 units, so its edge decides the
    // drop. All three parts use this one value and stay together. Their offsets of 10, 0 and 15
    // put each middle at 65 below the drop: 10 + 55, 0 + 65 and 15 + 50.
    const float drop = BannerDrop(canvas, ui::kSafeMargin + 290 + 130);
    ui::Place(plate, ui::Anchor::TopRight, {0, 10 + drop});
    Image& icon = Picture(root, "StarIcon", "bonus/star", {}, {130, 130});
    ui::Place(icon, ui::Anchor::TopRight, {290, drop});
    Text& t = Label(root, "StarText", "0", {}, {250, 100}, 68);
    t.alignment = TextAnchor::MiddleLeft;
    ui::Place(t, ui::Anchor::TopRight, {30, 15 + drop});
    return t;
}

Button& RoundButton(GameObject& parent, const std::string& name, const std::string& base, const std::string& icon,
                    Vec2 pos, float size) {
    Button& b = ui::MakeButton(parent, name, Sprite::Find(base), pos, {size, size});
    if (auto* img = b.gameObject().GetComponent<Image>()) img->preserveAspect = true;
    // An empty icon name leaves the button with its base picture alone. Otherwise the icon takes
    // 0.62 of the button, about 105 units on one of 170, and sits 4 units above the middle.
    if (!icon.empty()) Picture(b.gameObject(), name + "Icon", icon, {0, 4}, {size * 0.62f, size * 0.62f});
    return b;
}

Grid MakeGrid(GameObject& root, Vec2 pos, Vec2 size, float arrowX) {
    Grid g;
    ScrollRect& sr = ui::MakeScrollArea(root, "Grid", pos, size, size);
    sr.horizontal = true;
    sr.vertical = false;
    // Area and content are given the same size, so the content must be free to move past the
    // edges; paging and settling are left to the caller.
    sr.movementType = ScrollRect::MovementType::Unrestricted;
    g.scrollRect = &sr;
    g.content = sr.content;
    // The arrows take their height from the grid but their distance from the parent's centre, not
    // from pos.x.
    g.prevButton = &ui::MakeButton(root, "PrevPage", Sprite::Find("ui/arrow_left"), {-arrowX, pos.y}, {150, 150});
    g.nextButton = &ui::MakeButton(root, "NextPage", Sprite::Find("ui/arrow_right"), {arrowX, pos.y}, {150, 150});
    g.prev = &g.prevButton->gameObject();
    g.next = &g.nextButton->gameObject();
    return g;
}

TruckLook MakeTruck(GameObject& parent, const std::string& name, Vec2 pos, float unitsPerMetre) {
    TruckLook t;
    const float u = unitsPerMetre;
    RectTransform& root = ui::MakeRect(parent, name, pos, {3.2f * u, 1.7f * u + u});
    t.root = &root;
    // The antenna stands behind the body, its foot on the roof mount: the picture is the mount.
    Image& antenna = ui::MakeImage(root.gameObject(), name + "Antenna", nullptr, {}, {0.5f * u, 1.0f * u});
    // With the pivot at the bottom middle, placing the mount places the antenna's foot, and a
    // taller picture grows upwards.
    antenna.rectTransform()->pivot = {0.5f, 0};
    antenna.raycastTarget = false;
    antenna.preserveAspect = true;
    t.antenna = &antenna;
    t.mount = antenna.rectTransform();
    Image& body = ui::MakeImage(root.gameObject(), name + "Body", nullptr, {}, {3.2f * u, 1.7f * u});
    body.raycastTarget = false;
    t.body = &body;
    // Wheel 0 is the back one on the left, wheel 1 the front one on the right.
    for (int i = 0; i < 2; ++i) {
        Image& w = ui::MakeImage(root.gameObject(), name + (i == 0 ? "WheelBack" : "WheelFront"), nullptr,
                                 {(i == 0 ? -1.05f : 1.05f) * u, -0.75f * u}, {u, u});
        w.raycastTarget = false;
        t.wheels[i] = &w;
    }
    t.mountScale = {u, u, 0};
    return t;
}

UnlockLook MakeUnlockPanel(GameObject& root, const std::string& message) {
    UnlockLook u;
    CanvasGroup& group = ui::MakeGroup(root, "UnlockPanel", {}, {1920, 1080});
    group.gameObject().GetComponent<RectTransform>()->Stretch();
    // The panel is hidden through its group and stays active. Showing it takes all three settings:
    // alpha makes it visible, the other two let it receive touches.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    u.group = &group;
    GameObject& g = group.gameObject();
    // A dim veil over the screen so the panel is all the child sees.
    Image& veil = ui::MakeImage(g, "UnlockVeil", Sprite::Find("ui/white_square"), {}, {1920, 1080});
    // The veil keeps its raycast target, unlike the card, so once the group blocks raycasts it
    // catches the touches that miss the buttons.
    veil.rectTransform()->Stretch();
    veil.color = Color::Bytes(43, 35, 64, 150);
    Image& card = ui::MakeImage(g, "UnlockCard", Sprite::Find("ui/panel"), {0, 0}, {1000, 640});
    card.type = Image::Type::Sliced;
    card.raycastTarget = false;
    Picture(g, "UnlockPadlock", "garage/padlock", {-330, 150}, {150, 175});
    Picture(g, "UnlockStar", "bonus/star", {-130, 150}, {150, 150});
    Text& msg = Label(g, "UnlockText", message, {150, 150}, {380, 150}, 110);
    msg.alignment = TextAnchor::MiddleLeft;
    msg.color = Color::Bytes(255, 210, 60);
    u.message = &msg;
    u.watchAd = &ui::MakeButton(g, "WatchAd", Sprite::Find("bonus/but_watch_ad"), {0, -100}, {300, 250});
    if (auto* img = u.watchAd->gameObject().GetComponent<Image>()) img->preserveAspect = true;
    Text& adText = Label(g, "WatchAdText", Localization::Get("MainTable", "AdUnlock"), {0, -250}, {900, 80}, 50);
    adText.color = Color::Bytes(255, 210, 60);
    // Handed out as an object, so the caller can switch the whole line on or off with the advert
    // button.
    u.adText = &adText.gameObject();
    u.close = &ui::MakeButton(g, "CloseUnlock", Sprite::Find("ads/close"), {440, 250}, {140, 145});
    return u;
}

}  // namespace game::garage_look
