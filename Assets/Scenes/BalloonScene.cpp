#include "Scenes/BalloonScene.h"

#include <string>

#include "Scenes/BalloonButton.h"
#include "Scenes/SceneParts.h"
#include "Scripts/BalloonPop.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

using namespace scene_parts;

constexpr float kButtonsHiddenY = -1100;     // the final buttons wait below the screen
constexpr float kButtonsShownY = -80;  // above the menu truck, under the star counter

// The maze-ball count on the maze button: a ball and "x2" on a small plate at its corner.
Text& BallsBadge(GameObject& button) {
    Image& plate = Plate(button, "BallsPlate", {95, -125}, {200, 96});
    Picture(plate.gameObject(), "BallsIcon", "bonus/maze_ball", {-62, 0}, {84, 84});
    return Label(plate.gameObject(), "BallsText", "", {30, 0}, {130, 90}, 58);
}

// A group of final buttons that waits below the screen until "FinalButsMove" slides it up.
Animator& FinalGroup(GameObject& canvas, const std::string& name) {
    RectTransform& group = ui::MakeRect(canvas, name, {0, kButtonsHiddenY}, {1920, 400});
    Animator& anim = group.gameObject().AddComponent<Animator>();
    AnimationClip hidden{"Hidden", false};
    hidden.Float("", AnimProperty::PositionY, {{0, kButtonsHiddenY}});
    anim.AddState("Hidden", hidden);
    AnimationClip move{"FinalButsMove", false};
    move.Float("", AnimProperty::PositionY,
               {{0, kButtonsHiddenY}, {0.5f, kButtonsShownY + 40}, {0.7f, kButtonsShownY}}, Interpolation::Smooth);
    anim.AddState("FinalButsMove", move);
    return anim;
}

void BuildBalloon(Scene& scene) {
    GameObject& controller = scene.CreateObject("BalloonPop");
    BalloonPop& pop = controller.AddComponent<BalloonPop>();
    pop.audioSource = &controller.AddComponent<AudioSource>();
    pop.audioClip = {AudioClip::Load("bonus/pop"), AudioClip::Load("ui/tap"), AudioClip::Load("bonus/star")};

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();

    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("bonus/bg_sky"), {}, {1920, 1080});
    ui::Cover(*bg.rectTransform());
    bg.raycastTarget = false;
    pop.BGImage = &bg;
    pop.BGEvent = Sprite::Find("bonus/bg_event");
    // The menu truck, parked bottom left.
    pop.MenuCar = &ParkedTruck(root).gameObject();

    // The balloons hang just below the bottom edge (pivot at their top) until they rise.
    // On a narrow tablet the field shrinks from its bottom edge, so balloons at the far sides of
    // their −800 … 800 still show whole.
    RectTransform& field = ui::MakeRect(root, "Balloons", {}, {1920, 1080});
    field.pivot = {0.5f, 0};
    field.Stretch();
    field.gameObject().AddComponent<ScaleToFit>().size = {2 * (800 + balloon_button::kBalloonSize.x / 2), 0.01f};
    for (int i = 0; i < BalloonPop::kBalloons; ++i) {
        balloon_button::Add(field.gameObject(), pop, i, 0.8f + 0.05f * static_cast<float>(i));
    }

    // The star counter, top left: a big star on a dark plate with the total.
    // Both top corners keep clear of the banner advert the end of the round shows.
    const float starDrop = BannerDrop(canvas, ui::kSafeMargin + 35 + 385);
    ui::Place(Plate(root, "StarPlate", {}, {385, 124}), ui::Anchor::TopLeft, {35, 8 + starDrop});
    Image& target = Picture(root, "StarIcon", "bonus/star", {}, {140, 140});
    ui::Place(target, ui::Anchor::TopLeft, {0, starDrop});
    pop.starTarget = target.rectTransform();
    pop.starTxt = &Label(root, "StarText", "0", {}, {290, 110}, 76, TextAnchor::MiddleLeft);
    ui::Place(*pop.starTxt, ui::Anchor::TopLeft, {125, 15 + starDrop});

    // The rewarded advert offer, top right: the TV button and what it pays.
    const float watchDrop = BannerDrop(canvas, ui::kSafeMargin + 250);
    Button& watch = ui::MakeButton(root, "WatchAd", Sprite::Find("bonus/but_watch_ad"), {}, {250, 208});
    ui::Place(watch, ui::Anchor::TopRight, {0, watchDrop});
    watch.onClick = [&pop] { pop.WatchAd(); };
    Pulse(watch.gameObject(), 0.06f, 1.4f);
    Image& pays = Plate(root, "WatchAdStars", {}, {240, 92});
    ui::Place(pays, ui::Anchor::TopRight, {5, 218 + watchDrop});
    Picture(pays.gameObject(), "WatchAdStar", "bonus/star", {-72, 2}, {84, 84});
    Label(pays.gameObject(), "WatchAdStarsText", "+500", {30, 0}, {160, 86}, 54);
    pop.ShowAdPopup = {&watch.gameObject(), &pays.gameObject()};

    // The final buttons: menu, the next step, the next race (the biggest, it is what most want).
    Animator& ordinary = FinalGroup(root, "FinalButtons");
    GameObject& og = ordinary.gameObject();
    SceneButton(og, pop, "Menu", "bonus/but_menu", {-560, -10}, {250, 250}, "Menu");
    Button& locked = ui::MakeButton(og, "ClawLocked", Sprite::Find("bonus/but_claw_locked"), {0, 0}, {290, 290});
    locked.interactable = false;  // the claw machine waits for a coin; its picture already says so
    locked.disabledColor = Color::White();
    Button& claw = SceneButton(og, pop, "ClawMachine", "bonus/but_claw", {0, 0}, {300, 300}, "PrizeClaw");
    Pulse(claw.gameObject(), 0.05f, 1.2f);
    Button& maze = SceneButton(og, pop, "MazeDrop", "bonus/but_maze", {0, 0}, {300, 300}, "MazeDrop");
    Pulse(maze.gameObject(), 0.05f, 1.2f);
    Text& balls0 = BallsBadge(maze.gameObject());
    Button& next = SceneButton(og, pop, "NextRace", "bonus/but_next", {560, 0}, {340, 340}, "SelectTruck");
    Pulse(next.gameObject(), 0.06f, 1.0f);

    // The event variant's final buttons.
    Animator& event = FinalGroup(root, "EventButtons");
    GameObject& eg = event.gameObject();
    Button& eventMaze = SceneButton(eg, pop, "EventMaze", "bonus/but_maze", {-300, 0}, {300, 300}, "MazeDrop");
    Text& balls1 = BallsBadge(eventMaze.gameObject());
    eventMaze.gameObject().SetActive(false);
    Button& back = SceneButton(eg, pop, "BackToEvent", "bonus/but_event", {300, 0}, {340, 340}, "Event");
    Pulse(back.gameObject(), 0.06f, 1.0f);

    pop.finalButs = {&ordinary, &event};
    pop.ClawMiniBut = {&locked.gameObject(), &claw.gameObject(), &maze.gameObject(), &eventMaze.gameObject()};
    pop.BallsTxt = {&balls0, &balls1};

    // The flying stars, over everything but the reward notice.
    for (int i = 0; i < BalloonPop::kStarIcons; ++i) {
        Image& s = Picture(root, "FlyStar" + std::to_string(i), "bonus/star", {}, {96, 96});
        s.color.a = 0;
        pop.starIcon.push_back(s.rectTransform());
    }

    // The reward notice: golden rays turning behind a panel with a big star and "+500".
    RectTransform& win = ui::MakeRect(root, "WinContainer", {0, 40}, {760, 420});
    Image& rays = Picture(win.gameObject(), "WinRays", "results/rays", {0, 0}, {1000, 1000});
    rays.color = Color::Bytes(255, 230, 120, 200);
    Animator& turn = rays.gameObject().AddComponent<Animator>();
    AnimationClip spin{"Turn", true};
    spin.Rotation("", {{0, 0}, {8, 360}});
    turn.AddState("Turn", spin);
    Image& panel = ui::MakeImage(win.gameObject(), "WinPanel", Sprite::Find("bonus/win_panel"), {}, {760, 420});
    panel.type = Image::Type::Sliced;
    panel.raycastTarget = false;
    Picture(win.gameObject(), "WinStar", "bonus/star", {-170, 0}, {250, 250});
    Label(win.gameObject(), "WinText", "+500", {120, 0}, {380, 170}, 130).color = Color::Bytes(255, 150, 30);
    Animator& popIn = win.gameObject().AddComponent<Animator>();
    AnimationClip show{"Show", false};
    show.Scale("", {{0, {0.5f, 0.5f}}, {0.18f, {1.1f, 1.1f}}, {0.3f, {1, 1}}});
    popIn.AddState("Show", show);
    win.gameObject().SetActive(false);
    pop.WinContainer = &win.gameObject();
}

}  // namespace

void RegisterBalloonScene() { SceneManager::Register("Balloon", BuildBalloon); }

}  // namespace game
