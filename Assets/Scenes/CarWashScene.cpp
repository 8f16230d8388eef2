/*
 * Builds the car wash bay, hands its parts to one CarWashManager, and registers the builder as
 * "CarWash". BuildCarWash makes the manager and its sounds, then background, truck, tray, stars,
 * tools, hand and buttons, and that order also decides what is drawn over what. The Make functions
 * keep no state of their own: each stores pointers to what it made in the manager's fields. Motion
 * is laid down as named animator states, so those names must match the code that plays them. An
 * index from 0 to 7 means the same tool in the sprites, the sounds, the tray slots and
 * ObjectToMove.
 */
#include "Scenes/CarWashScene.h"

#include <string>

#include "Carwash/Script/CarWashManager.h"
#include "Carwash/Script/CarWashTool0.h"
#include "Carwash/Script/CarWashTool1.h"
#include "Carwash/Script/CarWashTool2.h"
#include "Carwash/Script/CarWashTool3.h"
#include "Carwash/Script/CarWashTool4.h"
#include "Carwash/Script/CarWashTool5.h"
#include "Carwash/Script/CarWashTool6.h"
#include "Carwash/Script/CarWashTool7.h"
#include "Scenes/CarWashTruck.h"
#include "Scenes/SceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

using namespace scene_parts;

constexpr Vec2 kTruckStop{220, -160};   // where the truck parks (its middle sits 80 higher)
constexpr Vec2 kToolStart{-130, 300};    // a new tool waits here, above the truck's back
constexpr Vec2 kToolBox{240, 220};
// Children are placed from the middle of the tool's box, while the tool's own position is that of
// its pivot; this offset makes both name the same point.
constexpr Vec2 kWorkAt{-CarWashManager::kHandOffset, 0};  // where a dragged tool works, from its box's middle
// The brush is 720 high, so at y = 1000 its lower edge is at 640, above the top of a 1080-high
// canvas at 540.
constexpr Vec2 kBrushStart{500, 1000};   // above the screen, right of the truck
// Measured from the middle of the left edge: at −1300 the 820-high tray has its top at −890, well
// below the lower screen edge at −540.
constexpr float kTrayY = -5, kTrayHiddenY = -1300;
constexpr float kSlotTop = 350, kSlotStep = 100;
constexpr Vec2 kStarsAt{-60, 0};  // from the top edge

// Indexed by tool id for the dragged pictures and the tray slots alike, so a new order here must
// be matched in MakeTools and in the sound list. Entry 4 is used by the tray alone, because the
// brush is built without DraggedTool.
const char* const kToolSprites[CarWashManager::kTools] = {
    "carwash/blower", "carwash/spray_bottle", "carwash/hose",  "carwash/soap",
    "carwash/brush",  "carwash/wax_pad",      "carwash/cloth", "carwash/wheel_brush"};

// The tool's trigger area, on a body of its own that only the finger moves.
void TriggerArea(GameObject& g, Vec2 size) {
    // Gravity or rotation would move the tool by itself; the body is there for its trigger
    // contacts.
    Rigidbody2D& rb = g.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetFreezeRotation(true);
    // A collider that is already on the object is kept, and `size` is then ignored.
    if (!g.GetComponent<Collider2D>()) g.AddComponent<BoxCollider2D>(size).SetTrigger(true);
}

// A dragged tool: the finger holds it by the middle of its box, and it works 50 units to the left
// of that, where its trigger area and the business end of its picture are.
RectTransform& DraggedTool(GameObject& canvas, const std::string& name, int id, Vec2 pictureAt, Vec2 pictureSize) {
    RectTransform& rt = ui::MakeRect(canvas, name, kToolStart, kToolBox);
    // Moves the pivot from the middle to the working point: with an offset of 50 it is 0.5 − 50 /
    // 240, about 0.29, which is 70 units from the left edge of the box instead of 120.
    rt.pivot = {0.5f - CarWashManager::kHandOffset / kToolBox.x, 0.5f};
    // Set again because the position places the pivot, which has just moved. The middle of the box
    // ends up 50 to the right, at x = −80.
    rt.SetAnchoredPosition(kToolStart);
    Picture(rt.gameObject(), "Look", kToolSprites[id], pictureAt, pictureSize);
    return rt;
}

// Water that shows only while the tool works: "<on>" loops a spurt, "<off>" hides it.
Animator& WorkLook(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
                   const std::string& on, const std::string& off) {
    Image& img = Picture(parent, name, sprite, at, size);
    // Transparent from the start, so no water shows before a state has played.
    img.color.a = 0;
    Animator& anim = img.gameObject().AddComponent<Animator>();
    AnimationClip hidden{off, false};
    hidden.Alpha("", {{0, 0}});
    anim.AddState(off, hidden);
    AnimationClip spurt{on, true, 0.45f};
    // The scale ends where it began, so the 0.45 s loop has no jump. Alpha is keyed too, because
    // the off state leaves it at 0.
    spurt.Alpha("", {{0, 1}}).Scale("", {{0, {0.92f, 0.92f}}, {0.22f, {1.08f, 1.08f}}, {0.45f, {0.92f, 0.92f}}});
    anim.AddState(on, spurt);
    return anim;
}

// Drops that splash up where the water hits and fall away, left behind as the tool moves on.
// Canvas units: a fall of about 2400 units per second squared.
ParticleSystem& Splashes(GameObject& tool, Vec2 at, uint32_t seed) {
    ParticleSystem& ps = ui::MakeParticles(tool, "Splash", Sprite::Find("carwash/drop"), at);
    ps.randomSeed = seed;
    ps.rateOverTime = 55;
    // With 55 drops a second living 0.6 s at most, about 33 are in the air at once, so the cap
    // leaves room to spare.
    ps.maxParticles = 80;
    ps.radius = 25;
    ps.direction = 95;
    ps.spread = 60;
    ps.startSpeed = {380, 700};
    // 245 times the usual 9.81 gives the 2400 above. A drop thrown straight up at 700 climbs for
    // about 0.29 s and 100 units, so even the shortest life of 0.35 s lets it start to fall.
    ps.gravityModifier = 245;
    ps.startLifetime = {0.35f, 0.6f};
    ps.startSize = {24, 42};
    ps.startRotation = {-25, 25};
    ps.sizeOverLifeEnd = 0.6f;
    ps.colorOverLifeEnd = Color{1, 1, 1, 0};
    return ps;
}

// Soap bubbles that drift up from the soap, grow a little and fade.
ParticleSystem& SoapBubbles(GameObject& tool, Vec2 at, uint32_t seed) {
    ParticleSystem& ps = ui::MakeParticles(tool, "Bubbling", Sprite::Find("carwash/bubble"), at);
    ps.randomSeed = seed;
    ps.rateOverTime = 20;
    // 20 bubbles a second for up to 1.8 s make about 36 at once, below this cap.
    ps.maxParticles = 60;
    ps.radius = 45;
    ps.direction = 90;
    ps.spread = 70;
    ps.startSpeed = {50, 170};
    ps.gravityModifier = -6;  // soap bubbles rise
    // Drag uses up the starting speed, so the bubbles slow to a float, while the negative gravity,
    // about 59 units per second squared, keeps them climbing.
    ps.drag = 0.6f;
    ps.startLifetime = {1.0f, 1.8f};
    ps.startSize = {36, 80};
    ps.startColor = Color::White();
    ps.startColorB = Color::Bytes(255, 220, 245, 255);
    ps.sizeOverLifeStart = 0.6f;
    ps.sizeOverLifeEnd = 1.15f;
    ps.colorOverLifeEnd = Color{1, 1, 1, 0};
    return ps;
}

// A rubbing wiggle of the tool's picture while it works.
Animator& RubLook(GameObject& tool, const std::string& on, const std::string& off) {
    Animator& anim = tool.AddComponent<Animator>();
    AnimationClip still{off, false};
    // The clips turn the child "Look" that DraggedTool makes, not the tool itself, so the trigger
    // area does not swing with the picture. The name has to stay the same in both places.
    still.Rotation("Look", {{0, 0}});
    anim.AddState(off, still);
    AnimationClip rub{on, true, 0.3f};
    rub.Rotation("Look", {{0, -10}, {0.15f, 10}, {0.3f, -10}});
    anim.AddState(on, rub);
    return anim;
}

// Builds the eight tools in id order, each with its script, its look and its trigger area, then
// links tools and manager in both directions. Each script is a class of its own, so the links are
// written out one by one.
void MakeTools(GameObject& canvas, CarWashManager& m) {
    // 0: leaf blower; its wind carries the trigger area, so it blows only while a finger is down.
    RectTransform& blower = DraggedTool(canvas, "Blower", 0, {90, 0}, {260, 190});
    GameObject& owner0 = blower.gameObject();
    auto& t0 = owner0.AddComponent<CarWashTool0>();
    // The gust puffs in and out on a picture of its own: a collider that changes size starts its
    // contacts over, and the leaves would never get their 0.275 s.
    RectTransform& wind = ui::MakeRect(owner0, "Wind", {-100, 0}, {230, 170});
    // Smaller than the 230 by 170 picture, so the faint rim of the gust does not count as contact.
    wind.gameObject().AddComponent<BoxCollider2D>(Vec2{140, 140}).SetTrigger(true);
    Image& gustLook = Picture(wind.gameObject(), "Gust", "carwash/wind", {}, {230, 170});
    Animator& gust = gustLook.gameObject().AddComponent<Animator>();
    AnimationClip blow{"Blow", true, 0.3f};
    blow.Scale("", {{0, {0.9f, 1}}, {0.15f, {1.1f, 1}}, {0.3f, {0.9f, 1}}});
    gust.AddState("Blow", blow);
    // Starts off, so a blower that is only waiting touches no leaves.
    wind.gameObject().SetActive(false);
    // The size is empty because the blower's working area is the box on its wind; the blower
    // itself still needs the body.
    TriggerArea(owner0, {});
    t0.wind = &wind.gameObject();

    // 1: stain wash.
    RectTransform& wash = DraggedTool(canvas, "StainWash", 1, {80, 10}, {200, 220});
    auto& t1 = wash.gameObject().AddComponent<CarWashTool1>();
    t1.Water = &WorkLook(wash.gameObject(), "Spray", "carwash/spray", {-30, 0}, {150, 120}, "StainWashOn", "StainWashOff");
    // kWorkAt puts the splash on the tool's pivot, in the middle of its trigger area. The seed
    // differs from the hose's, so the two do not throw the same pattern of drops.
    t1.workParticles = &Splashes(wash.gameObject(), kWorkAt, 161);
    TriggerArea(wash.gameObject(), {140, 140});

    // 2: hose.
    RectTransform& hose = DraggedTool(canvas, "Hose", 2, {100, -10}, {240, 170});
    auto& t2 = hose.gameObject().AddComponent<CarWashTool2>();
    t2.Water = &WorkLook(hose.gameObject(), "Jet", "carwash/jet", {-40, 0}, {170, 130}, "HoseOn", "HoseOff");
    t2.workParticles = &Splashes(hose.gameObject(), kWorkAt, 162);
    TriggerArea(hose.gameObject(), {150, 150});

    // 3: soap bubbles.
    RectTransform& soap = DraggedTool(canvas, "Soap", 3, {50, 0}, {200, 200});
    auto& t3 = soap.gameObject().AddComponent<CarWashTool3>();
    t3.workParticles = &SoapBubbles(soap.gameObject(), kWorkAt, 163);
    TriggerArea(soap.gameObject(), {150, 150});

    // 4: the rotating brush, which comes down by itself.
    RectTransform& brush = ui::MakeRect(canvas, "Brush", kBrushStart, {360, 720});
    auto& t4 = brush.gameObject().AddComponent<CarWashTool4>();
    Image& bristles = Picture(brush.gameObject(), "Bristles", "carwash/brush", {}, {360, 720});
    Animator& spin = bristles.gameObject().AddComponent<Animator>();
    AnimationClip off{"RotateBrushOff", false};
    // Sets the first picture again, so the brush does not stop on whichever of its two frames was
    // showing.
    off.Sprites("", {{0, Sprite::Find("carwash/brush")}});
    spin.AddState("RotateBrushOff", off);
    AnimationClip on{"RotateBrushOn", true, 0.16f};
    on.Sprites("", {{0, Sprite::Find("carwash/brush")}, {0.08f, Sprite::Find("carwash/brush_b")}});
    spin.AddState("RotateBrushOn", on);
    TriggerArea(brush.gameObject(), {320, 640});
    // The script gets two handles: the animator swaps frames on the picture child, while `rt` is
    // the whole brush together with its trigger area.
    t4.anim = &spin;
    t4.rt = &brush;

    // 5: wax, 6: polish, 7: wheel cleaner.
    RectTransform& wax = DraggedTool(canvas, "WaxPad", 5, {50, 0}, {190, 190});
    auto& t5 = wax.gameObject().AddComponent<CarWashTool5>();
    t5.anim = &RubLook(wax.gameObject(), "WaxOn", "WaxOff");
    TriggerArea(wax.gameObject(), {150, 150});
    RectTransform& cloth = DraggedTool(canvas, "Polish", 6, {50, 0}, {200, 190});
    auto& t6 = cloth.gameObject().AddComponent<CarWashTool6>();
    t6.anim = &RubLook(cloth.gameObject(), "PolishOn", "PolishOff");
    TriggerArea(cloth.gameObject(), {150, 150});
    RectTransform& wheel = DraggedTool(canvas, "WheelCleaner", 7, {50, 0}, {200, 200});
    auto& t7 = wheel.gameObject().AddComponent<CarWashTool7>();
    t7.anim = &RubLook(wheel.gameObject(), "Scrub", "Still");
    TriggerArea(wheel.gameObject(), {150, 150});

    m.carWashTool0 = &t0;
    m.carWashTool1 = &t1;
    m.carWashTool2 = &t2;
    m.carWashTool3 = &t3;
    m.carWashTool4 = &t4;
    m.carWashTool5 = &t5;
    m.carWashTool6 = &t6;
    m.carWashTool7 = &t7;
    // Must follow the ids, so that ObjectToMove[i] is the tool whose picture is in tray slot i.
    RectTransform* tools[CarWashManager::kTools] = {&blower, &wash, &hose, &soap, &brush, &wax, &cloth, &wheel};
    for (int i = 0; i < CarWashManager::kTools; ++i) {
        m.ObjectToMove[i] = tools[i];
        tools[i]->gameObject().SetActive(i == 0);  // each comes in its turn
    }
    t1.carWashManager = t2.carWashManager = t3.carWashManager = t4.carWashManager = &m;
    t5.carWashManager = t6.carWashManager = t7.carWashManager = &m;
    t0.carWashManager = &m;
}

// Height of slot i inside the tray, from 350 for tool 0 down to −350 for tool 7. Both ends fit,
// since the tray reaches 410 either way.
float SlotY(int i) { return kSlotTop - kSlotStep * i; }

// The tool tray on the left: every tool in order, a ring on the current one.
void MakeTray(GameObject& canvas, CarWashManager& m) {
    // Down the left edge, where touches do not move the tools.
    RectTransform& tray = ui::MakeRect(canvas, "ToolTray", {}, {180, 820});
    ui::Place(tray, ui::Anchor::Left);
    // Keeps the x that Place worked out and changes only the height. The clips below key y alone
    // for the same reason: the tray stays at the left edge whatever the screen's width.
    tray.SetAnchoredPosition({tray.anchoredPosition().x, kTrayHiddenY});
    Image& panel = ui::MakeImage(tray.gameObject(), "TrayPanel", Sprite::Find("carwash/tray"), {0, 0}, {180, 820});
    panel.type = Image::Type::Sliced;
    panel.raycastTarget = false;
    RectTransform& ring = ui::MakeRect(tray.gameObject(), "ToolRing", {0, SlotY(0)}, {120, 120});
    Picture(ring.gameObject(), "RingLook", "carwash/ring", {}, {120, 120});
    for (int i = 0; i < CarWashManager::kTools; ++i)
        Picture(tray.gameObject(), "Slot" + std::to_string(i), kToolSprites[i], {0, SlotY(i)}, {92, 92});
    // The ring was made before the slots; as last sibling it is drawn over them.
    ring.transform().SetAsLastSibling();

    Animator& trayAnim = tray.gameObject().AddComponent<Animator>();
    AnimationClip hidden{"ToolsHidden", false};
    hidden.Float("", AnimProperty::PositionY, {{0, kTrayHiddenY}});
    trayAnim.AddState("ToolsHidden", hidden);
    AnimationClip up{"ToolsUp", false};
    // Rises past its place to 25, then settles at −5.
    up.Float("", AnimProperty::PositionY, {{0, kTrayHiddenY}, {0.5f, kTrayY + 30}, {0.7f, kTrayY}}, Interpolation::Smooth);
    trayAnim.AddState("ToolsUp", up);
    AnimationClip down{"ToolsDown", false};
    // Despite its name this state does not take the tray away: it dips to −55, swings up to 10 and
    // returns to −5. ToolsDrop is the one that leaves the screen.
    down.Float("", AnimProperty::PositionY, {{0, kTrayY}, {0.3f, kTrayY - 50}, {0.8f, kTrayY + 15}, {1.2f, kTrayY}},
               Interpolation::Smooth);
    trayAnim.AddState("ToolsDown", down);
    AnimationClip drop{"ToolsDrop", false};
    drop.Float("", AnimProperty::PositionY, {{0, kTrayY}, {0.2f, kTrayY + 40}, {0.8f, kTrayHiddenY}}, Interpolation::Smooth);
    trayAnim.AddState("ToolsDrop", drop);
    m.Tools = &trayAnim;

    Animator& ringAnim = ring.gameObject().AddComponent<Animator>();
    for (int i = 0; i < CarWashManager::kTools; ++i) {
        AnimationClip to{"Tool" + std::to_string(i), false};
        // Tool 0 has no slot before it, so its ring stays put and only swells. For tool 3 the ring
        // slides from SlotY(2) = 150 to SlotY(3) = 50.
        const float from = i == 0 ? SlotY(0) : SlotY(i - 1);
        to.Float("", AnimProperty::PositionY, {{0, from}, {0.4f, SlotY(i)}}, Interpolation::Smooth)
            .Scale("", {{0, {1, 1}}, {0.4f, {1.25f, 1.25f}}, {0.7f, {1, 1}}})
            .Alpha("RingLook", {{0, 1}});
        ringAnim.AddState(to.name, to);
    }
    AnimationClip end{"ToolEnd", false};
    // Fades the picture child and leaves the ring itself in place; the Tool states set this alpha
    // back to 1.
    end.Alpha("RingLook", {{0, 1}, {0.3f, 0}});
    ringAnim.AddState("ToolEnd", end);
    m.ToolBut = &ringAnim;
}

// Five stars at the top; "Star" + n lights the first n and pops the newest.
void MakeStars(GameObject& canvas, CarWashManager& m) {
    RectTransform& row = ui::MakeRect(canvas, "StarRating", {}, {680, 140});
    ui::Place(row, ui::Anchor::Top, kStarsAt);
    Image& plate = ui::MakeImage(row.gameObject(), "StarPlate", Sprite::Find("bonus/counter_plate"), {}, {680, 140});
    plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    // The centres run from −250 to 250, which leaves gaps of 10 between stars 115 wide.
    for (int i = 0; i < 5; ++i) Picture(row.gameObject(), "Star" + std::to_string(i), "bonus/star", {-250.f + 125 * i, 0}, {115, 115});
    const Color dim = Color::Bytes(90, 80, 120, 150);
    Animator& anim = row.gameObject().AddComponent<Animator>();
    // Makes seven states: Star0 has all five dim, and Star6 has all five lit with no pop, because
    // there is no star with index 5.
    for (int n = 0; n <= 6; ++n) {
        AnimationClip c{"Star" + std::to_string(n), false};
        for (int i = 0; i < 5; ++i) {
            const std::string s = "Star" + std::to_string(i);
            c.Tint(s, {{0, i < n ? Color::White() : dim}});
            // For n = 3, star 2 pops from 0.4 through 1.4 to 1. The other stars are set to full
            // size, which also ends a pop that the next state cut short.
            if (i == n - 1) c.Scale(s, {{0, {0.4f, 0.4f}}, {0.15f, {1.4f, 1.4f}}, {0.35f, {1, 1}}}).Rotation(s, {{0, -40}, {0.35f, 0}});
            else c.Scale(s, {{0, {1, 1}}});
        }
        anim.AddState(c.name, c);
    }
    AnimationClip end{"StarEnd", true, 0.9f};
    for (int i = 0; i < 5; ++i) {
        const std::string s = "Star" + std::to_string(i);
        // Each star swells 0.1 s after its neighbour. Star 4 starts at 0.4 s and is back to size
        // at 0.8 s, inside the 0.9 s loop. For star 0 the first two keys coincide, with equal
        // scales.
        const float t = 0.1f * i;
        end.Tint(s, {{0, Color::White()}}).Scale(s, {{0, {1, 1}}, {t, {1, 1}}, {t + 0.2f, {1.3f, 1.3f}}, {t + 0.4f, {1, 1}}, {0.9f, {1, 1}}});
    }
    anim.AddState("StarEnd", end);
    m.animStarRating = &anim;
}

// A finger that shows how to drag the tool onto the truck.
void MakeHand(GameObject& canvas, CarWashManager& m) {
    RectTransform& hint = ui::MakeRect(canvas, "HandHint", {}, {10, 10});
    Image& finger = Picture(hint.gameObject(), "Finger", "carwash/hand", {-60, 230}, {170, 170});
    finger.color.a = 0;
    Animator& anim = hint.gameObject().AddComponent<Animator>();
    AnimationClip off{"handoff", false};
    off.Alpha("Finger", {{0, 0}});
    anim.AddState("handoff", off);
    AnimationClip touch{"handtouch", true, 2.0f};
    // The finger fades in, presses by shrinking to 0.95, drags towards the truck until 1.5 s and
    // fades out. Alpha is 0 at both ends of the loop, so its jump back to the start is not seen.
    touch.Alpha("Finger", {{0, 0}, {0.2f, 1}, {1.5f, 1}, {1.8f, 0}, {2.0f, 0}})
        .Position("Finger", {{0, {-60, 230}}, {0.4f, {-60, 230}}, {1.5f, {260, -20}}, {2.0f, {260, -20}}})
        .Scale("Finger", {{0, {1.1f, 1.1f}}, {0.4f, {0.95f, 0.95f}}, {1.5f, {0.95f, 0.95f}}, {1.8f, {1.1f, 1.1f}}});
    anim.AddState("handtouch", touch);
    m.handAnim = &anim;
}

void Pulse(GameObject& g) {
    Animator& anim = g.AddComponent<Animator>();
    AnimationClip pulse{"Pulse", true};
    // Begins and ends at scale 1, so the loop runs without a jump.
    pulse.Scale("", {{0, {1, 1}}, {0.5f, {1.07f, 1.07f}}, {1.0f, {1, 1}}});
    anim.AddState("Pulse", pulse);
}

void MakeButtons(GameObject& canvas, CarWashManager& m) {
    // Top right: the left edge holds the tool tray.
    Button& back = ui::MakeButton(canvas, "Back", Sprite::Find("ui/button_back"), {}, {150, 150});
    ui::Place(back, ui::Anchor::TopRight);
    // The click handlers hold the manager by reference, so it has to live as long as the buttons;
    // both belong to this scene.
    back.onClick = [&m] { m.GoToScene("Mini"); };
    m.butback = &back.gameObject();

    RectTransform& end = ui::MakeRect(canvas, "EndGroup", {}, {300, 620});
    ui::Place(end, ui::Anchor::Left, {90, 0});
    Button& again = ui::MakeButton(end.gameObject(), "PlayAgain", Sprite::Find("carwash/but_again"), {0, 150}, {280, 280});
    // The same name that RegisterCarWashScene uses; the two have to change together.
    again.onClick = [&m] { m.GoToScene("CarWash"); };
    Pulse(again.gameObject());
    Button& leave = ui::MakeButton(end.gameObject(), "Leave", Sprite::Find("carwash/but_leave"), {0, -185}, {220, 220});
    leave.onClick = [&m] { m.GoToScene("Mini"); };
    // The group stands at the same left edge as the tool tray, so it starts hidden.
    end.gameObject().SetActive(false);
    m.EndGroup = &end.gameObject();
}

void BuildCarWash(Scene& scene) {
    GameObject& controller = scene.CreateObject("CarWashManager");
    CarWashManager& m = controller.AddComponent<CarWashManager>();
    m.audioSource = &controller.AddComponent<AudioSource>();
    m.audioSource->loop = true;
    // Entries 0 to 7 are the tools' sounds in id order, followed by finish, tool change, tap and
    // arrival. The array carries no names, so the position is all that tells them apart.
    const char* clips[12] = {"carwash/blower", "carwash/spray", "carwash/hose",  "carwash/soap",
                             "carwash/brush",  "carwash/wax",   "carwash/polish", "carwash/scrub",
                             "carwash/finish", "carwash/tool_change", "ui/tap",   "carwash/arrival"};
    for (int i = 0; i < 12; ++i) m.audioClip[i] = AudioClip::Load(clips[i]);
    // The star sound has a source of its own, so it can ring while the looping source above is
    // busy.
    GameObject& starObj = scene.CreateObject("StarSound");
    m.starAudio = &starObj.AddComponent<AudioSource>(AudioClip::Load("race/star"));

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    m.mainCanvas = &canvas.rectTransform();
    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("carwash/bg_bay"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;

    // A small carrier at the stopping place. The truck hangs from it, so x = 0 means parked for
    // the truck, with its middle then at {220, −80} on the canvas.
    RectTransform& stop = ui::MakeRect(root, "TruckStop", kTruckStop, {10, 10});
    carwash::WashTruck truck = carwash::MakeWashTruck(stop.gameObject());
    m.MainTruck = truck.main;
    m.Wheels = truck.wheels;
    m.Truck = truck.look;
    // These are templates, not objects: the truck has no body until one is built from them.
    m.TruckPrefabs = truck.bodies;

    MakeTray(root, m);
    MakeStars(root, m);  // under the tools, which may be dragged over it
    MakeTools(root, m);
    MakeHand(root, m);
    // Comes last, so a dragged tool cannot cover the buttons.
    MakeButtons(root, m);
}

}  // namespace

void BuildCarWashScene(Scene& scene) { BuildCarWash(scene); }

void RegisterCarWashScene() { SceneManager::Register("CarWash", BuildCarWashScene); }

}  // namespace game
