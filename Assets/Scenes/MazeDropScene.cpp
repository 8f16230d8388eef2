/*
 * Builds the maze drop's scene from one function in two variants: one with stars, maze balls and a
 * multiplier, the other with animal pictures as prizes. The controller is made first, then the
 * world with its physics board, then a canvas scaled to agree with the camera, so labels and the
 * plunger can be placed from board positions in metres. The game itself runs in MazeDrop, MazeDrag
 * and MazeBall: they get plain pointers to the pieces built here, and the buttons call back into
 * MazeDrop. Some of those pointers are filled in one variant only.
 */
#include "Scenes/MazeDropScene.h"

#include <string>

#include "Mazedrop/Scripts/MazeBall.h"
#include "Mazedrop/Scripts/MazeDrag.h"
#include "Mazedrop/Scripts/MazeDrop.h"
#include "Scenes/MazeBoard.h"
#include "Scenes/SceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

using namespace scene_parts;

constexpr float kCanvasPerMetre = 100;  // the camera shows 10.8 m over the canvas's 1080 units
// Taken from MazeDrag's own constants, in the plunger's local units, so the picture and the drag
// code agree on where the knob stands at rest.
constexpr Vec2 kKnobRest{MazeDrag::kRestX, MazeDrag::kRestY};
constexpr float kKnobSize = 130;      // a big knob for small fingers
constexpr float kSpringHeight = 160;  // squeezed to 0.4 of this when fully pulled
// One value per slot, left to right. Only the printed slot labels are made from these numbers;
// they are not handed to MazeDrop, so a change here alters the label and nothing else.
constexpr int kStarValues[MazeDrop::kSlots] = {10, 25, 50, 25, 10};

// Turns board metres into canvas units measured from the screen's middle: the slots' floor at -4 m
// becomes -400. This holds only while the camera looks at (0, 0) with a half height of 5.4 and the
// canvas scales by height.
Vec2 OnCanvas(Vec2 world) { return world * kCanvasPerMetre; }

// The plunger under the lane: the knob on top of its spring, and the hint arrow that shows the pull.
void Plunger(Scene& scene, GameObject& root, Canvas& canvas, MazeDrop& drop) {
    // The lane's middle is (3.5 + 4.2) / 2 = 3.85 m and its floor -2.4 m, which gives (385, -240)
    // on the canvas.
    const Vec2 laneBottom = OnCanvas({maze_board::kBallStart.x, maze_board::kLaneFloor});
    // Half the knob and a gap of 5 go below the lane's floor: -240 - 65 - 5 = -310.
    const float knobY = laneBottom.y - kKnobSize / 2 - 5;
    // The rest position is subtracted here and added again by the knob inside, so the resting knob
    // lands on (385, -310) whatever values MazeDrag uses.
    RectTransform& plunger =
        ui::MakeRect(root, "Plunger", {laneBottom.x - kKnobRest.x, knobY - kKnobRest.y}, {1, 1});

    Image& spring = Picture(plunger.gameObject(), "Spring", "maze/spring", {}, {80, kSpringHeight});
    spring.preserveAspect = false;
    RectTransform& springRT = *spring.rectTransform();
    // The pivot is at the spring's foot, so squeezing its height moves the top down and leaves the
    // foot in place. The foot stands 217 below the knob's centre and the top 57 below it, which
    // tucks the spring 8 units under the knob's edge.
    springRT.pivot = {0.5f, 0};
    springRT.SetAnchoredPosition({kKnobRest.x, kKnobRest.y - kKnobSize / 2 - kSpringHeight + 8});

    Image& knob = ui::MakeImage(plunger.gameObject(), "Knob", Sprite::Find("maze/knob"), kKnobRest,
                                {kKnobSize, kKnobSize});
    knob.preserveAspect = true;
    MazeDrag& drag = knob.gameObject().AddComponent<MazeDrag>();
    drag._canvas = &canvas;
    drag._Spring = &springRT;
    // The drag and the controller point at each other; the other half of the link is set at the
    // end of this function.
    drag.dropController = &drop;

    Image& hand = Picture(plunger.gameObject(), "HintArrow", "maze/hint_arrow",
                          {kKnobRest.x + 125, kKnobRest.y + 20}, {88, 110});
    Animator& handAnim = hand.gameObject().AddComponent<Animator>();
    AnimationClip hint{"Hint", true};
    const float y0 = kKnobRest.y + 20;
    // Shows the pull: 70 units down in half a second, a short hold, then back up by 1.3 s, where
    // the loop starts again at the same height. The alpha key makes the arrow visible again after
    // "handoff" has faded it out.
    hint.Float("", AnimProperty::PositionY, {{0, y0}, {0.5f, y0 - 70}, {0.8f, y0 - 70}, {1.3f, y0}},
               Interpolation::Smooth)
        .Alpha("", {{0, 1}});
    handAnim.AddState("Hint", hint);
    AnimationClip off{"handoff", false};
    off.Alpha("", {{0, 1}, {0.25f, 0}});
    handAnim.AddState("handoff", off);
    drag.handAnim = &handAnim;
    drop.mazeDrag = &drag;
    (void)scene;
}

// `isGame` picks the variant. The order of steps matters: the controller must exist before the
// parts are wired to it, and the board before its slot centres are read.
void BuildMaze(Scene& scene, bool isGame) {
    GameObject& controller = scene.CreateObject("MazeDrop");
    MazeDrop& drop = controller.AddComponent<MazeDrop>();
    drop.isGame = isGame;
    drop.audioSource = &controller.AddComponent<AudioSource>(AudioClip::Load("maze/bumper"));
    drop.audioPlay = &controller.AddComponent<AudioSource>();
    // MazeDrop gets the clips as a bare list, so their order is their only label: tap, burst,
    // launch.
    drop.audioClip = {AudioClip::Load("ui/tap"), AudioClip::Load("maze/burst"),
                      AudioClip::Load("maze/launch")};

    // The world: sky, board, ball.
    MainCamera(scene, {0, 0, -10}, 5.4f, Color::Bytes(127, 211, 255));
    GameObject& sky = scene.CreateObject("Background");
    SpriteRenderer& skyPicture = sky.AddComponent<SpriteRenderer>(Sprite::Find("bonus/bg_sky"));
    skyPicture.sortingOrder = -10;
    sky.transform().SetLocalScale({1.25f, 1.25f, 1});  // wide phones too
    drop.BGImage = &skyPicture;
    drop.BGEvent = Sprite::Find("bonus/bg_event");

    MazeBoardParts board = BuildMazeBoard(scene);
    drop._Ball = board.ballBody;
    drop.mazeBall = board.mazeBall;
    // The ball needs the way back to the controller. The pointer is followed without a check, so
    // BuildMazeBoard has to return a ball with its MazeBall.
    board.mazeBall->dropController = &drop;

    // The canvas matches the screen's height, as the camera does, so canvas units stay on the board.
    Canvas& canvas = ui::MakeCanvas(scene);
    canvas.matchWidthOrHeight = 1;
    GameObject& root = canvas.gameObject();

    // Everything wired in this block stays unset in the animal variant, so code in MazeDrop that
    // touches the truck, the star counter, the ball count or the multiplier has to depend on
    // isGame.
    if (isGame) {
        // The menu truck, parked bottom left.
        drop.MenuCar = &ParkedTruck(root).gameObject();

        // The star counter, top left beside the back button.
        ui::Place(Plate(root, "StarPlate", {}, {340, 124}), ui::Anchor::TopLeft, {235, 8});
        Image& target = Picture(root, "StarIcon", "bonus/star", {}, {140, 140});
        ui::Place(target, ui::Anchor::TopLeft, {200, 0});
        drop.starTarget = target.rectTransform();
        drop.starTxt = &Label(root, "StarText", "0", {}, {250, 110}, 64, TextAnchor::MiddleLeft);
        drop.starTxt->wrap = false;
        ui::Place(*drop.starTxt, ui::Anchor::TopLeft, {325, 15});

        // The maze balls left, on the right beside the plunger.
        Image& balls = Plate(root, "BallsPlate", {}, {220, 100});
        ui::Place(balls, ui::Anchor::Right, {0, -120});
        Picture(balls.gameObject(), "BallsIcon", "bonus/maze_ball", {-60, 0}, {84, 84});
        drop.BallsTxt = &Label(balls.gameObject(), "BallsText", "x0", {35, 0}, {130, 90}, 58);

        // The multiplier, left of the board, over its meter.
        // Grows to full size with the eighth hit, still clear of the board on a 4:3 tablet.
        Text& times = Label(root, "Multiplier", "X1", {}, {220, 170}, 115);
        times.wrap = false;
        ui::Place(times, ui::Anchor::Left, {0, 90});
        times.color = Color::Bytes(255, 217, 59);
        times.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
        drop.timesTxt = &times;
        drop.timesTxtRT = times.rectTransform();
    }

    // The bumper meter: fills an eighth a hit and glows when full.
    Image& meterBack = ui::MakeImage(root, "MeterBack", Sprite::Find("maze/meter"), {}, {220, 60});
    ui::Place(meterBack, ui::Anchor::Left, {0, -50});
    meterBack.type = Image::Type::Sliced;
    meterBack.raycastTarget = false;
    Image& meter = Picture(meterBack.gameObject(), "Meter", "maze/meter_fill", {}, {196, 38});
    // The bar is cut off by fillAmount, not resized, so its picture must fill the full 196 units;
    // keeping the aspect could leave it shorter than the meter.
    meter.preserveAspect = false;
    meter.type = Image::Type::Filled;
    meter.fillMethod = Image::FillMethod::Horizontal;
    meter.fillAmount = 0;
    Picture(meterBack.gameObject(), "MeterBumper", "maze/bumper", {-100, 0}, {84, 84});
    Animator& meterAnim = meterBack.gameObject().AddComponent<Animator>();
    AnimationClip calm{"Maze", false};
    // A single key at normal size brings the meter back when the looping "Mazewinner" pulse is
    // left halfway through a swell.
    calm.Scale("", {{0, {1, 1}}});
    meterAnim.AddState("Maze", calm);
    AnimationClip full{"Mazewinner", true};
    full.Scale("", {{0, {1, 1}}, {0.3f, {1.12f, 1.12f}}, {0.6f, {1, 1}}});
    meterAnim.AddState("Mazewinner", full);
    drop.AddPoints = {&meter};
    drop.AddPointsAnim = {&meterAnim};

    // The slots' stars and values, under the board.
    for (int i = 0; i < MazeDrop::kSlots; ++i) {
        // Slot centres lie on the floor at y = -400, so the value is printed at -320 and the star
        // at -466. With a height of 96 the star reaches down to -514, still above the screen's
        // lower edge at -540.
        const Vec2 at = OnCanvas(board.slotCentres[i]);
        // The value high in the slot, clear of a ball lying in it; the star under the board.
        Label(root, "SlotValue" + std::to_string(i), std::to_string(kStarValues[i]), {at.x, at.y + 80},
              {150, 64}, 50);
        Image& star =
            Picture(root, "SlotStar" + std::to_string(i), "bonus/star", {at.x, at.y - 66}, {96, 96});
        drop.WinStars[i] = star.rectTransform();
    }

    Plunger(scene, root, canvas, drop);

    // The prize: rays behind a panel with the slot's star and its stars, or its animal.
    RectTransform& win = ui::MakeRect(root, "WinContainer", {0, 40}, {760, 520});
    Image& rays = Picture(win.gameObject(), "WinRays", "results/rays", {}, {1100, 1100});
    rays.color = Color::Bytes(255, 230, 120, 200);
    Animator& turn = rays.gameObject().AddComponent<Animator>();
    AnimationClip spin{"Turn", true};
    // The first and last keys are the same angle, so the rays turn on without a jump when the loop
    // restarts.
    spin.Rotation("", {{0, 0}, {8, 360}});
    turn.AddState("Turn", spin);
    Image& panel =
        ui::MakeImage(win.gameObject(), "WinPanel", Sprite::Find("bonus/win_panel"), {}, {620, 520});
    panel.type = Image::Type::Sliced;
    panel.raycastTarget = false;
    // The prize has a parent of its own so the clips below can swell or tilt it by the path
    // "Prize" while the panel and rays keep still.
    RectTransform& prize = ui::MakeRect(win.gameObject(), "Prize", {}, {620, 520});
    if (isGame) {
        Picture(prize.gameObject(), "WinStar", "bonus/star", {0, 90}, {240, 240});
        drop.WinTxt = &Label(prize.gameObject(), "WinText", "", {0, -130}, {600, 170}, 120);
        drop.WinTxt->color = Color::Bytes(255, 150, 30);
    } else {
        drop.mainImg = &Picture(prize.gameObject(), "Animal", "mini/animal_0", {0, 10}, {420, 420});
        for (int i = 0; i < MazeDrop::kSlots; ++i)
            drop.animalSprites[i] = Sprite::Find("mini/animal_" + std::to_string(i));
    }
    Animator& winAnim = win.gameObject().AddComponent<Animator>();
    AnimationClip show{"Show", false};
    show.Scale("", {{0, {0.5f, 0.5f}}, {0.18f, {1.1f, 1.1f}}, {0.3f, {1, 1}}});
    winAnim.AddState("Show", show);
    AnimationClip poof{"WinStarPoof", false};
    poof.Scale("Prize", {{0, {1, 1}}, {0.12f, {1.25f, 1.25f}}, {0.3f, {1, 1}}});
    winAnim.AddState("WinStarPoof", poof);
    AnimationClip mini{"StarWinMini", false};
    // The whole window pops in during the first 0.3 s, as in "Show", while the prize rocks from
    // side to side and comes to rest upright at 0.9 s.
    mini.Scale("", {{0, {0.5f, 0.5f}}, {0.18f, {1.1f, 1.1f}}, {0.3f, {1, 1}}})
        .Rotation("Prize", {{0, -8}, {0.3f, 8}, {0.6f, -4}, {0.9f, 0}});
    winAnim.AddState("StarWinMini", mini);
    win.gameObject().SetActive(false);
    drop.WinContainer = &win.gameObject();
    drop.WinAnim = &winAnim;

    // The burst stars, from the middle to the counter.
    for (int i = 0; i < MazeDrop::kBurstStars; ++i) {
        Image& s = Picture(root, "BurstStar" + std::to_string(i), "bonus/star", {}, {96, 96});
        // Hidden by alpha and left active, so the stars can be shown through their colour alone.
        s.color.a = 0;
        drop.starIcon.push_back(s.rectTransform());
    }

    // The finish buttons: again (or again after an advert), and the way out.
    RectTransform& finish = ui::MakeRect(root, "FinishContainer", {0, -330}, {900, 300});
    // Four buttons share two places: PlayAgain and PlayAfterAd at -160, Home and BackToEvent at
    // 160. One of each pair starts switched off; whoever shows the second must hide the first, or
    // they overlap.
    Button& again = ui::MakeButton(finish.gameObject(), "PlayAgain", Sprite::Find("mini/but_again"),
                                   {-160, 0}, {260, 260});
    again.onClick = [&drop] { drop.RestartMazeDrop(); };
    Pulse(again.gameObject(), 0.06f, 1.0f);
    Button& afterAd = ui::MakeButton(finish.gameObject(), "PlayAfterAd", Sprite::Find("bonus/but_watch_ad"),
                                     {-160, 0}, {270, 225});
    afterAd.onClick = [&drop] { drop.WatchReward(); };
    Pulse(afterAd.gameObject(), 0.06f, 1.2f);
    afterAd.gameObject().SetActive(false);
    Button& home = SceneButton(finish.gameObject(), drop, "Home", "ui/button_home", {160, 0}, {220, 220},
                               isGame ? "Menu" : "Mini");
    Button& event = SceneButton(finish.gameObject(), drop, "BackToEvent", "bonus/but_event", {160, 0},
                                {240, 240}, "Event");
    event.gameObject().SetActive(false);
    finish.gameObject().SetActive(false);
    drop.FinishContainer = &finish.gameObject();
    // The order tells the buttons apart: again, after the advert, home, event. The container's own
    // switch stays separate, so the choice can be made while it is hidden.
    drop.ButPlayAd = {&again.gameObject(), &afterAd.gameObject(), &home.gameObject(), &event.gameObject()};

    Button& back =
        SceneButton(root, drop, "Back", "ui/button_back", {}, {180, 180}, isGame ? "Menu" : "Mini");
    ui::Place(back, ui::Anchor::TopLeft);
    drop.ButBack = &back.gameObject();
}

}  // namespace

// Both names lead to the same builder, so a change to the shared parts shows up in both scenes.
void RegisterMazeDropScenes() {
    SceneManager::Register("MazeDrop", [](Scene& s) { BuildMaze(s, true); });
    SceneManager::Register("MiniMaze", [](Scene& s) { BuildMaze(s, false); });
}

}  // namespace game
