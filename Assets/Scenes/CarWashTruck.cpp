/*
 * Builds the truck in layers: an outer rect that drives in, an inner look object with the
 * animator, and on that the wheels, the shine and the targets for the tools. Driving moves the
 * outer rect and hopping the inner one, so neither overwrites the other. AddLooks gives each of
 * the four looks a resting and a winning state, and these reach their parts by child name, so the
 * names must agree with those in MakeWashTruck. The bodies go back to the caller as templates.
 */
#include "Scenes/CarWashTruck.h"

#include <string>

#include "Scenes/SceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace game::carwash {

using namespace platform;

namespace {

using namespace scene_parts;

constexpr Vec2 kBodySize{900, 470};
// From the car wash's stop at x = 220 the body's right edge starts at 220 − 1700 + 450 = −1030,
// beyond the −960 edge of a 1920-wide canvas.
constexpr float kParkedX = -1700;  // off screen to the left; it drives in to 0
constexpr Vec2 kWheelAt[2] = {{-300, -190}, {300, -190}};
const char* const kWheelNames[2] = {"WheelBack", "WheelFront"};
// Each look has its own wheels.
const char* const kWheelSprites[4] = {"wheels/wheel_00", "wheels/wheel_07", "wheels/wheel_12", "wheels/wheel_21"};

constexpr float kBranchFrameX = -620;
constexpr Vec2 kBranchAt[5] = {{-340, 200}, {-180, 205}, {-20, 200}, {210, 240}, {360, 85}};
constexpr Vec2 kStainAt[5] = {{-330, 60}, {-150, -30}, {20, 90}, {230, -10}, {-320, -110}};
constexpr Vec2 kDirtAt[5] = {{-340, -80}, {-120, -110}, {80, -60}, {250, -120}, {410, -20}};
constexpr Vec2 kBubblesAt[10] = {{-340, 80},  {-170, 90}, {0, 80},    {170, 110}, {330, 20},
                                 {-340, -90}, {-170, -80}, {0, -90}, {170, -90}, {340, -110}};
constexpr Vec2 kWaxAt[5] = {{-300, 50}, {-100, 100}, {100, 20}, {270, 90}, {-20, -130}};

// A named target the tools find by their trigger areas, shown at `alpha` (0 … 255).
Image& Target(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
              float alpha, Vec2 area) {
    Image& img = Picture(parent, name, sprite, at, size);
    img.color = Color{1, 1, 1, alpha / 255.f};
    // For each target the area is smaller than its picture, so a tool has to reach in over the
    // rim. An alpha of 0 hides the picture but leaves this trigger in place.
    img.gameObject().AddComponent<BoxCollider2D>(area).SetTrigger(true);
    return img;
}

Template Body(int look) {
    // Captures the number by value, because the template runs after Body has returned. The parent
    // must not be null, as it is dereferenced.
    return [look](Scene&, GameObject* parent) -> GameObject& {
        return Picture(*parent, "Body", "carwash/truck_" + std::to_string(look), {}, kBodySize).gameObject();
    };
}

void AddLooks(Animator& anim) {
    for (int look = 1; look <= 4; ++look) {
        const std::string name = "Truck" + std::to_string(look);
        const Sprite* wheel = Sprite::Find(kWheelSprites[look - 1]);
        AnimationClip still{name, false};
        for (const char* w : kWheelNames) still.Sprites(w, {{0, wheel}});
        still.Active("Shine", {{0, false}});
        anim.AddState(name, still);
        // The clean truck hops for joy with a shine around it.
        AnimationClip win{name + "Win", true, 1.2f};
        // The wheels are set here too, so the right pair shows even if the winning state plays
        // first.
        for (const char* w : kWheelNames) win.Sprites(w, {{0, wheel}});
        // One hop in the first half second, a squash at 0.58 s after landing, then rest until 1.2
        // s.
        win.Active("Shine", {{0, true}})
            .Float("", AnimProperty::PositionY, {{0, 0}, {0.25f, 70}, {0.5f, 0}, {1.2f, 0}}, Interpolation::Smooth)
            .Scale("", {{0, {1.06f, 0.94f}}, {0.1f, {1, 1}}, {0.5f, {1, 1}}, {0.58f, {1.06f, 0.94f}}, {0.7f, {1, 1}}})
            .Rotation("Shine", {{0, 0}, {1.2f, 40}})
            .Scale("Shine", {{0, {1, 1}}, {0.6f, {1.1f, 1.1f}}, {1.2f, {1, 1}}});
        anim.AddState(name + "Win", win);
    }
}

}  // namespace

WashTruck MakeWashTruck(GameObject& parent) {
    WashTruck t;
    t.main = &ui::MakeRect(parent, "MainTruck", {kParkedX, 80}, kBodySize);
    GameObject& look = ui::MakeRect(t.main->gameObject(), "TruckLook", {}, kBodySize).gameObject();
    t.look = &look.AddComponent<Animator>();
    AddLooks(*t.look);
    // Entry i holds look i + 1, because the pictures and states are numbered from 1.
    for (int i = 0; i < 4; ++i) t.bodies[i] = Body(i + 1);

    Image& shine = Picture(look, "Shine", "carwash/shine", {0, 40}, {1300, 800});
    shine.gameObject().SetActive(false);
    for (int i = 0; i < 2; ++i)
        t.wheels[i] = Picture(look, kWheelNames[i], kWheelSprites[0], kWheelAt[i], {200, 200}).rectTransform();
    // Made after the wheels and 10 units larger, so the mud covers them.
    for (int k = 0; k < 2; ++k)
        Target(look, "DirtWheel" + std::to_string(k), "carwash/mud_wheel", kWheelAt[k], {210, 210}, 255, {170, 170});
    for (int k = 0; k < 5; ++k)
        Target(look, "Dirt" + std::to_string(k), "carwash/mud", kDirtAt[k], {190, 130}, 255, {150, 100});
    for (int k = 0; k < 5; ++k)
        Target(look, "Stain" + std::to_string(k), "carwash/stain", kStainAt[k], {120, 120}, 225, {100, 100});
    // Foam, and wax below, start at alpha 0: the spots can already be found by their triggers but
    // stay unseen until their alpha is raised.
    for (int k = 0; k < 10; ++k)
        Target(look, "Bubbles" + std::to_string(k), "carwash/foam", kBubblesAt[k], {200, 170}, 0, {120, 110});
    for (int k = 0; k < 5; ++k) {
        Image& wax = Target(look, "Wax" + std::to_string(k), "carwash/wax", kWaxAt[k], {170, 150}, 0, {120, 110});
        // The sparkle the polish brings out, first child of its spot.
        Image& sparkle = Picture(wax.gameObject(), "Sparkle", "carwash/sparkle", {30, 30}, {130, 130});
        sparkle.color.a = 0;
        Animator& anim = sparkle.gameObject().AddComponent<Animator>();
        AnimationClip off{"SparkleOff", false};
        off.Alpha("", {{0, 0}});
        anim.AddState("SparkleOff", off);
        AnimationClip on{"SparkleOn", true, 1.6f};
        on.Alpha("", {{0, 0}, {0.15f, 1}, {0.8f, 0.6f}, {1.6f, 1}})
            .Scale("", {{0, {0.2f, 0.2f}}, {0.2f, {1.2f, 1.2f}}, {0.8f, {0.85f, 0.85f}}, {1.6f, {1.2f, 1.2f}}})
            .Rotation("", {{0, 0}, {1.6f, 90}});
        anim.AddState("SparkleOn", on);
    }
    // The branches hang from a frame whose x = −800 lies off the left of every screen, so a bare
    // branch that slides away to there is gone from sight.
    GameObject& branches = ui::MakeRect(look, "Branches", {kBranchFrameX, 0}, kBodySize).gameObject();
    for (int k = 0; k < 5; ++k) {
        // Takes the frame's offset off, so the table can count from the truck's middle: branch 0
        // sits at −340 + 620 = 280 in the frame. Slid to −800 there, it is 1420 left of the
        // truck's middle, which is x = −1200 on the car wash canvas.
        const Vec2 at{kBranchAt[k].x - kBranchFrameX, kBranchAt[k].y};
        Image& branch = Target(branches, "Branch" + std::to_string(k), "carwash/branch", at, {220, 90}, 255, {120, 100});
        // Four leaves, children 0 … 3, blown off in this order.
        const Vec2 leafAt[4] = {{-70, 30}, {-20, 40}, {30, 28}, {80, 38}};
        for (int l = 0; l < 4; ++l) {
            Image& leaf = Picture(branch.gameObject(), "Leaf" + std::to_string(l), "carwash/leaf", leafAt[l], {80, 80});
            // Fans the leaves out at −30, −10, 10 and 30 degrees.
            leaf.transform().SetLocalRotation(-30.f + 20.f * l);
        }
    }
    return t;
}

}  // namespace game::carwash
