/*
 * Builds the claw machine's pictures, physics and buttons and fills a ClawMachine with pointers to
 * them. BuildClawCase sets the camera, makes a root scaled to case units that holds walls, balls,
 * claw and finish backdrop, and then lays a canvas with the controls on top. The drawn case and
 * the colliders are separate: panels give the look, plain boxes hold the balls in. What varies
 * between games comes in through ClawHeap, whose addPrize is called for each ball, and the empty
 * finish panel goes back in ClawCaseParts for the caller to fill.
 */
#include "Scenes/ClawCase.h"

#include <algorithm>
#include <cmath>

#include "Scenes/SceneParts.h"
#include "Scripts/ClawMachine.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

// 100 case units are one world unit, and the camera shows 1080 of them top to bottom, so case
// units read like canvas units. The case floor sits 400 below the middle of the screen.
constexpr float kCaseScale = 0.01f;
// The root sits at this height, so a case y is the screen y plus 400: the finish place at 430 is
// 30 above the middle of the screen.
constexpr float kFloorScreenY = -400;
constexpr float kInnerHalfWidth = 320;  // inner faces of the side walls
constexpr float kInnerTop = 700;        // under the header
constexpr float kFinishY = 430;         // the presented prize's place, in case units

// Drawing order of the case's pictures.
enum Order : int {
    // Higher numbers are drawn in front. The claw passes before the balls but behind the glass,
    // the frame hides the upper end of the cable, and the finish backdrop covers the whole case.
    kRoom = -100,
    kBack = -50,
    kBall = 0,
    kBallWheels = 1,
    kBallPicture = 2,
    kBallShine = 3,
    kCable = 8,
    kHub = 10,
    kJaw = 11,
    kGlass = 20,
    kFrame = 30,
    kDim = 900,
    kRays = 910,
    kStars = 950,
};

// A picture `width` case units across (height by its own shape) at `pos` under `parent`.
SpriteRenderer& Picture(Scene& scene, GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos,
                        float width, int order, Color tint = Color::White()) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition({pos.x, pos.y, 0});
    // The sprite's own width is divided out, so the result is `width` across whatever the size of
    // the art. A null or zero-width sprite counts as 1 wide, which avoids a division by zero. A
    // sprite 1.3 wide asked to be 130 gets scale 100, and the root's 0.01 brings it back to 1.3
    // world units.
    const float own = sprite && sprite->worldSize().x > 0 ? sprite->worldSize().x : 1.f;
    const float s = width / own;
    g.transform().SetLocalScale({s, s, 1});
    SpriteRenderer& r = g.AddComponent<SpriteRenderer>(sprite);
    r.sortingOrder = order;
    r.color = tint;
    return r;
}

// A picture stretched to exactly `size` case units.
SpriteRenderer& Panel(Scene& scene, GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos,
                      Vec2 size, int order, Color tint = Color::White()) {
    SpriteRenderer& r = Picture(scene, parent, name, sprite, pos, size.x, order, tint);
    const Vec2 own = sprite ? sprite->worldSize() : Vec2{1, 1};
    // Replaces the even scale from Picture with one for each axis. The lower limit guards the
    // division against a sprite without size.
    r.transform().SetLocalScale({size.x / std::max(own.x, 1e-4f), size.y / std::max(own.y, 1e-4f), 1});
    return r;
}

// A fixed wall of the case.
void Wall(Scene& scene, GameObject& root, const std::string& name, Vec2 center, Vec2 size) {
    GameObject& g = scene.CreateObject(name, &root);
    g.transform().SetLocalPosition({center.x, center.y, 0});
    // No rigidbody is added, so the wall stays put however hard the balls press on it.
    g.AddComponent<BoxCollider2D>(size).SetMaterial({0.5f, 0.1f});
}

// Ball colours, so the heap looks like a toy shop's.
const Color kBallTints[] = {
    Color::Bytes(255, 110, 110), Color::Bytes(90, 180, 255), Color::Bytes(255, 205, 60), Color::Bytes(120, 215, 110),
    Color::Bytes(255, 150, 210), Color::Bytes(180, 140, 255), Color::Bytes(255, 160, 70), Color::Bytes(80, 215, 200),
};

void BuildHeap(Scene& scene, GameObject& root, ClawMachine& machine, const ClawHeap& heap) {
    // Rows from the floor up, every other one shifted by half a ball, so they fall into a packed heap.
    const float r = heap.ballRadius;
    // Leaves 2 units between neighbours, so balls do not start out overlapping and get pushed
    // apart by the physics.
    const float spacing = 2 * r + 2;
    // For a radius of 60 the spacing is 122, and 640 / 122 gives 5 balls to a row, then 4 in the
    // shifted ones. A huge ball still gets a row.
    const int perRow = std::max(1, static_cast<int>((2 * kInnerHalfWidth) / spacing));
    // Measured once on the sample picture and used for every ball.
    const float pictureScale = heap.pictureWidth / std::max(heap.samplePicture ? heap.samplePicture->worldSize().x : 1.f, 1e-4f);
    int row = 0, inRow = 0;
    for (int i = 0; i < heap.prizeCount; ++i) {
        const int capacity = row % 2 == 0 ? perRow : perRow - 1;
        if (inRow >= capacity) {
            ++row;
            inRow = 0;
        }
        // Worked out again because the row may just have changed, and each row is centred by its
        // own count. In the example, 5 balls run from x = −244 to 244 and 4 from −183 to 183, so
        // the upper ones sit over the gaps.
        const int cap = row % 2 == 0 ? perRow : perRow - 1;
        const float x = (inRow - (cap - 1) / 2.f) * spacing;
        // For a radius of 60, row 0 is at 70 and row 1 at 202: 10 units above the floor and 12
        // between rows, which the balls drop through as they settle.
        const float y = r + 10 + row * (2 * r + 12);
        ++inRow;

        GameObject& ball = scene.CreateObject("Prize" + std::to_string(i), &root);
        ball.transform().SetLocalPosition({x, y, 0});
        Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
        body.SetDrag(0.2f);
        body.SetAngularDrag(1.5f);
        ball.AddComponent<CircleCollider2D>(r).SetMaterial({0.5f, 0.15f});
        // The eight tints repeat, so ball 8 has the colour of ball 0.
        Picture(scene, ball, "Ball", Sprite::Find("claw/ball"), {}, 2 * r, kBall, kBallTints[i % std::size(kBallTints)]);
        GameObject& pic = scene.CreateObject("Picture", &ball);
        pic.transform().SetLocalScale({pictureScale, pictureScale, 1});
        SpriteRenderer& picture = pic.AddComponent<SpriteRenderer>(heap.samplePicture);
        picture.sortingOrder = kBallPicture;
        if (heap.wheel)
            for (Vec2 at : heap.wheelOffsets) {
                // Children of the picture, so the offsets are in the picture's own units and
                // shrink with it. Their drawing order puts them behind the picture but in front of
                // the ball.
                GameObject& w = scene.CreateObject("Wheel", &pic);
                w.transform().SetLocalPosition({at.x, at.y, 0});
                w.AddComponent<SpriteRenderer>(heap.wheel).sortingOrder = kBallWheels;
            }
        Picture(scene, ball, "Shine", Sprite::Find("claw/ball_shine"), {}, 2 * r, kBallShine);
        // By now the ball has its body, collider and pictures, so the game can hang its own parts
        // on it.
        heap.addPrize(ball, i);

        // The three lists run in step: entry i in each belongs to the same ball, so they must grow
        // together.
        machine.Prizes.push_back(&body);
        machine.PrizesImages.push_back(&picture);
        machine.PrizesTransform.push_back(&ball.transform());
    }
}

void BuildClaw(Scene& scene, GameObject& root, ClawMachine& machine) {
    GameObject& claw = scene.CreateObject("Claw", &root);
    claw.transform().SetLocalPosition({0, ClawMachine::kTopY, 0});
    // Kinematic, so the claw goes where it is moved and the balls cannot shove it aside.
    Rigidbody2D& body = claw.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    body.SetFreezeRotation(true);
    // The cable runs up behind the header whatever the claw's height.
    Panel(scene, claw, "Cable", Sprite::Find("claw/cable"), {0, 520}, {16, 1000}, kCable);
    Picture(scene, claw, "Hub", Sprite::Find("claw/claw_hub"), {0, 22}, 130, kHub);
    // The jaws turn about their hinges on the hub.
    for (int side : {-1, 1}) {
        GameObject& jaw = scene.CreateObject(side < 0 ? "JawL" : "JawR", &claw);
        jaw.transform().SetLocalPosition({side * 42.f, 4, 0});
        // The same angles as in the clawopen state, so nothing jumps when that state first plays:
        // −22 on the left, 22 on the right. A positive turn is anticlockwise and carries a hanging
        // tip to the right.
        jaw.transform().SetLocalRotation(side * 22.f);  // open: the tips swing out
        SpriteRenderer& pic = Picture(scene, jaw, "JawPicture", Sprite::Find("claw/claw_jaw"), {side * 12.f, -56}, 50, kJaw);
        // One picture serves both jaws, mirrored for the right one.
        pic.flipX = side > 0;
    }
    // The part that finds the prize: under the hub, as wide as the open jaws' grip.
    GameObject& tip = scene.CreateObject("ClawTip", &claw);
    tip.SetTag("Claw");
    tip.transform().SetLocalPosition({0, 10, 0});
    // The only collider on the claw. The jaws are pictures alone, so closing them does not knock
    // the balls about.
    tip.AddComponent<BoxCollider2D>(Vec2{100, 30});

    Animator& anim = claw.AddComponent<Animator>();
    AnimationClip open{"clawopen", false};
    open.Rotation("JawL", {{0, -22}}).Rotation("JawR", {{0, 22}});
    anim.AddState("clawopen", open);
    AnimationClip grab{"clawgrab", false};
    // Each jaw turns 30 degrees in a quarter of a second, past the vertical, so the tips end up
    // drawn inwards.
    grab.Rotation("JawL", {{0, -22}, {0.25f, 8}}).Rotation("JawR", {{0, 22}, {0.25f, -8}});
    anim.AddState("clawgrab", grab);

    machine.Grabber = &claw.transform();
    machine.animGrab = &anim;
}

// The drawn case and its colliders are set to match. The header's lower edge is at 870 − 170 =
// 700, which is kInnerTop, and each post laps 5 units over the inner wall face at 320, so no gap
// shows there.
void BuildCase(Scene& scene, GameObject& root) {
    Panel(scene, root, "Room", Sprite::Find("claw/bg_room"), {0, 400}, {2600, 1100}, kRoom);
    Panel(scene, root, "CaseBack", Sprite::Find("claw/case_back"), {0, kInnerTop / 2}, {2 * kInnerHalfWidth + 20, kInnerTop + 20}, kBack);
    Panel(scene, root, "Glass", Sprite::Find("claw/glass"), {0, kInnerTop / 2}, {2 * kInnerHalfWidth, kInnerTop}, kGlass);
    for (int side : {-1, 1})
        Panel(scene, root, side < 0 ? "PostL" : "PostR", Sprite::Find("claw/case_post"),
              {side * (kInnerHalfWidth + 25), 380}, {60, 820}, kFrame);
    Panel(scene, root, "Header", Sprite::Find("claw/case_top"), {0, 870}, {820, 340}, kFrame);
    Panel(scene, root, "Base", Sprite::Find("claw/case_base"), {0, -75}, {820, 160}, kFrame);

    // 100 thick and centred 50 down, so its top is at exactly y = 0, the level BuildHeap counts
    // from.
    Wall(scene, root, "Floor", {0, -50}, {2 * kInnerHalfWidth + 200, 100});
    // Half the thickness is added outside, which leaves the inner face at −320. The side walls
    // rise to 1300, well above the header, so a tall heap still starts between them.
    Wall(scene, root, "WallL", {-kInnerHalfWidth - 50, 600}, {100, 1400});
    Wall(scene, root, "WallR", {kInnerHalfWidth + 50, 600}, {100, 1400});
}

// The backdrop the prize is shown on: the case dimmed, golden rays turning, a ring of stars
// bursting out. Shown with the finish panel.
void BuildFinishBackdrop(Scene& scene, GameObject& root, ClawMachine& machine) {
    GameObject& drop = scene.CreateObject("FinishBackDrop", &root);
    drop.transform().SetLocalPosition({0, kFinishY, 0});
    // Doubles everything below it, so places and sizes in this function are written at half their
    // case value.
    drop.transform().SetLocalScale({2, 2, 1});
    // (400 − 430) / 2 is −15, and the parent doubles it to −30. That puts the middle of the dim at
    // case y 400, the middle of the screen, where it covers 2800 by 1200 units, more than the 1080
    // the camera shows in height.
    Panel(scene, drop, "Dim", Sprite::White(), {0, (400 - kFinishY) / 2}, {1400, 600}, kDim, Color::Bytes(20, 16, 40, 150));
    SpriteRenderer& rays = Picture(scene, drop, "Rays", Sprite::Find("results/rays"), {0, 20}, 460, kRays,
                                   Color::Bytes(255, 230, 120, 220));
    // The rays have an animator of their own, because their turn loops while the burst plays once.
    Animator& turn = rays.gameObject().AddComponent<Animator>();
    AnimationClip spin{"Turn", true};
    spin.Rotation("", {{0, 0}, {10, 360}});
    turn.AddState("Turn", spin);

    Animator& burst = drop.AddComponent<Animator>();
    AnimationClip out{"Burst", false};
    constexpr int kStarCount = 10;
    for (int i = 0; i < kStarCount; ++i) {
        const std::string name = "Star" + std::to_string(i);
        Picture(scene, drop, name, Sprite::Find("bonus/star"), {0, 20}, 40, kStars).color.a = 0;
        const float a = 6.2831853f * i / kStarCount + 0.3f;
        // Ten stars 36 degrees apart, with even ones flying further than odd ones. Star 0 reaches
        // about {182, 76} at 0.6 s, then drifts to about {200, 74} as it fades.
        const float reach = i % 2 == 0 ? 190.f : 150.f;
        const Vec2 end{std::cos(a) * reach, 20 + std::sin(a) * reach};
        out.Position(name, {{0, {0, 20}}, {0.6f, end}, {1.6f, {end.x * 1.1f, end.y * 1.1f - 10}}})
            .Rotation(name, {{0, 0}, {1.6f, i % 2 == 0 ? 200.f : -200.f}})
            .Alpha(name, {{0, 0}, {0.1f, 1}, {1.1f, 1}, {1.6f, 0}});
    }
    burst.AddState("Burst", out);
    drop.SetActive(false);
    machine.FinishBackDrop = &drop.transform();
}

Button& RoundButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, float size) {
    Button& b = ui::MakeButton(parent, name, Sprite::Find(sprite), pos, {size, size});
    // The button's box is square, so art of another shape would be stretched without this.
    if (auto* img = b.gameObject().GetComponent<Image>()) img->preserveAspect = true;
    return b;
}

void BuildControls(GameObject& canvas, ClawMachine& machine) {
    RectTransform& controls = ui::MakeRect(canvas, "Controls", {}, {1920, 1080});
    // Fills the real screen, so the anchors below mean its true edges and not those of a 1920 by
    // 1080 layout.
    controls.Stretch();
    GameObject& g = controls.gameObject();
    // Each arrow on its own side of the case, low down under the thumbs, and the big grab button
    // above the right one. Beside the case they fit a 4:3 tablet too.
    Button& left = RoundButton(g, "Left", "ui/arrow_left", {}, 220);
    ui::Place(left, ui::Anchor::BottomLeft, {0, 20});
    // Steering lasts as long as the button is held: press and release report the same direction
    // with true and false. Without the release call the machine would not learn that the finger
    // has gone.
    left.onPress = [&machine] { machine.Steer(-1, true); };
    left.onRelease = [&machine] { machine.Steer(-1, false); };
    Button& right = RoundButton(g, "Right", "ui/arrow_right", {}, 220);
    ui::Place(right, ui::Anchor::BottomRight, {0, 20});
    right.onPress = [&machine] { machine.Steer(1, true); };
    right.onRelease = [&machine] { machine.Steer(1, false); };
    Button& grab = RoundButton(g, "Grab", "claw/but_grab", {}, 270);
    ui::Place(grab, ui::Anchor::Right, {0, 30});
    grab.onClick = [&machine] { machine.GoGrab(); };
    Animator& pulse = grab.gameObject().AddComponent<Animator>();
    AnimationClip beat{"Pulse", true};
    beat.Scale("", {{0, {1, 1}}, {0.6f, {1.05f, 1.05f}}, {1.2f, {1, 1}}});
    pulse.AddState("Pulse", beat);
    machine.GameButs = {&left, &right, &grab};
    // The Back button is not under this object, so switching the controls off leaves it on screen.
    machine.Controls = &g;
}

}  // namespace

// Meant for one call per machine: the prize lists are appended to, so a second call would leave
// the earlier balls in them. The button handlers keep a reference to the machine, which therefore
// has to outlive the buttons.
ClawCaseParts BuildClawCase(Scene& scene, ClawMachine& machine, const ClawHeap& heap) {
    ClawCaseParts parts;
    // A half height of 5.4 shows 10.8 world units, which is 1080 case units.
    scene_parts::MainCamera(scene, {0, 0, -10}, 5.4f, Color::Bytes(120, 70, 160));

    GameObject& root = scene.CreateObject("ClawCase");
    // Puts the case floor, y = 0 under this root, at −4 in the world.
    root.transform().SetPosition({0, kFloorScreenY / 100, 0});
    root.transform().SetLocalScale({kCaseScale, kCaseScale, 1});
    BuildCase(scene, root);
    BuildHeap(scene, root, machine, heap);
    BuildClaw(scene, root, machine);
    BuildFinishBackdrop(scene, root, machine);
    parts.caseRoot = &root;

    // Sounds: one-shots, and the motor that runs while the claw moves.
    GameObject& self = machine.gameObject();
    machine.audioSource = &self.AddComponent<AudioSource>();
    // A second source on the same object lets the motor loop under the one-shots. The machine
    // keeps a pointer to each, as a lookup by type could not tell them apart.
    AudioSource& motor = self.AddComponent<AudioSource>(AudioClip::Load("claw/motor"));
    motor.loop = true;
    motor.volume = 0.5f;  // a hum under the tunes, not over them
    machine.audioGrabber = &motor;
    // The sounds are known by position alone from here on, so their order matters.
    machine.gameSounds = {AudioClip::Load("claw/start"), AudioClip::Load("claw/winch"), AudioClip::Load("claw/press"),
                          AudioClip::Load("claw/grabbed"), AudioClip::Load("claw/top"), AudioClip::Load("claw/win")};

    Canvas& canvas = ui::MakeCanvas(scene);
    parts.canvas = &canvas;
    GameObject& ui = canvas.gameObject();
    BuildControls(ui, machine);
    Button& back = RoundButton(ui, "Back", "ui/button_back", {}, 170);
    ui::Place(back, ui::Anchor::TopLeft);
    // Reads the rules at the click, not while building, so the scene to go back to may be set
    // later.
    back.onClick = [&machine] { machine.GoToScene(machine.rules().backScene); };
    machine.backBut = &back.gameObject();

    RectTransform& finish = ui::MakeRect(ui, "FinishBG", {}, {800, 300});
    ui::Place(finish, ui::Anchor::Bottom, {0, -10});
    finish.gameObject().SetActive(false);
    machine.FinishBG = &finish.gameObject();
    parts.finishButtons = &finish;
    return parts;
}

// Makes a button on a panel that leads to the scene `target`, with an optional icon on its plate.
Button& ClawSceneButton(RectTransform& parent, ClawMachine& machine, const std::string& name, const std::string& icon,
                        const std::string& plate, Vec2 pos, float size, const std::string& target) {
    Button& b = RoundButton(parent.gameObject(), name, plate, pos, size);
    // An empty icon name leaves the bare plate. Otherwise the icon takes 0.62 of the button, 124
    // units for a size of 200.
    if (!icon.empty()) {
        Image& pic = ui::MakeImage(b.gameObject(), name + "Icon", Sprite::Find(icon), {0, 6}, {size * 0.62f, size * 0.62f});
        pic.preserveAspect = true;
        // The icon lies over the button, so it must let touches through to it.
        pic.raycastTarget = false;
    }
    // Copies the name, because the caller's string may be gone by the time of the click.
    b.onClick = [&machine, target] { machine.GoToScene(target); };
    return b;
}

}  // namespace game
