#include "Scenes/BalloonScene.h"

#include <string>

#include "Scripts/BalloonPop.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

constexpr int kBalloonColours = 5;           // bonus/balloon_0 … bonus/balloon_4, in turn
constexpr Vec2 kBalloonSize{240, 320};       // a big target for small fingers
constexpr float kButtonsHiddenY = -1100;     // the final buttons wait below the screen
constexpr float kButtonsShownY = -160;

Text& Label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, int fontSize,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text& t = ui::MakeText(parent, name, s, pos, size, fontSize);
    t.fontStyle = FontStyle::Bold;
    t.outline = true;
    t.alignment = align;
    t.raycastTarget = false;
    return t;
}

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    Image& img = ui::MakeImage(parent, name, Sprite::Find(sprite), pos, size);
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

// A scene button that leaves for `target`.
Button& SceneButton(GameObject& parent, BalloonPop& pop, const std::string& name, const std::string& sprite, Vec2 pos,
                    Vec2 size, const std::string& target) {
    Button& b = ui::MakeButton(parent, name, Sprite::Find(sprite), pos, size);
    b.onClick = [&pop, target] { pop.GoToScene(target); };
    return b;
}

// A group of final buttons that waits below the screen until "FinalButsMove" slides it up.
Animator& FinalGroup(GameObject& canvas, const std::string& name) {
    RectTransform& group = ui::MakeRect(canvas, name, {0, kButtonsHiddenY}, {1920, 400});
    Animator& anim = group.gameObject().AddComponent<Animator>();
    AnimationClip hidden{"Hidden", false};
    hidden.Float("", AnimProperty::PositionY, {{0, kButtonsHiddenY}});
    anim.AddState("Hidden", hidden);
    AnimationClip move{"FinalButsMove", false};
    move.Float("", AnimProperty::PositionY, {{0, kButtonsHiddenY}, {0.6f, kButtonsShownY}}, Interpolation::Smooth);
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
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;
    pop.BGImage = &bg;
    pop.BGEvent = Sprite::Find("bonus/bg_event");
    // The menu truck, parked bottom left on its wheels (truck pictures come without them).
    Image& car = Picture(root, "MenuCar", "trucks/truck_000_a", {-730, -380}, {320, 170});
    for (float x : {-105.f, 105.f}) Picture(car.gameObject(), "MenuCarWheel", "wheels/wheel_00", {x, -75}, {100, 100});
    pop.MenuCar = &car.gameObject();

    // The balloons hang just below the bottom edge (pivot at their top) until they rise.
    RectTransform& field = ui::MakeRect(root, "Balloons", {}, {1920, 1080});
    field.Stretch();
    for (int i = 0; i < BalloonPop::kBalloons; ++i) {
        const std::string sprite = "bonus/balloon_" + std::to_string(i % kBalloonColours);
        Button& b = ui::MakeButton(field.gameObject(), "Balloon" + std::to_string(i), Sprite::Find(sprite), {},
                                   kBalloonSize);
        if (auto* img = b.gameObject().GetComponent<Image>()) img->preserveAspect = true;
        RectTransform& rt = *b.gameObject().GetComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.5f, 0};
        rt.pivot = {0.5f, 1};
        rt.SetAnchoredPosition({0, 0});
        b.onClick = [&pop, i] { pop.PopBalloon(i); };

        Animator& anim = b.gameObject().AddComponent<Animator>();
        AnimationClip sway{"Float", true};
        sway.Rotation("", {{0, -4}, {1, 4}, {2, -4}});
        anim.AddState("Float", sway, 0.8f + 0.05f * static_cast<float>(i));
        AnimationClip burst{"bPop", false};
        burst.Scale("", {{0, {1, 1}}, {0.18f, {1.35f, 1.35f}}}).Alpha("", {{0, 1}, {0.18f, 0}});
        anim.AddState("bPop", burst);
        pop.Balloon.push_back(&rt);
        pop.animBalloon.push_back(&anim);
    }

    // The star counter, top left.
    Image& target = Picture(root, "StarIcon", "bonus/star", {-840, 465}, {110, 110});
    pop.starTarget = target.rectTransform();
    pop.starTxt = &Label(root, "StarText", "0", {-590, 465}, {380, 110}, 80, TextAnchor::MiddleLeft);

    // The rewarded advert offer, top right: a film button and what it pays.
    Button& watch = ui::MakeButton(root, "WatchAd", Sprite::Find("bonus/but_watch_ad"), {800, 430}, {240, 200});
    watch.onClick = [&pop] { pop.WatchAd(); };
    Image& pays = Picture(root, "WatchAdStars", "bonus/star", {760, 290}, {70, 70});
    Label(pays.gameObject(), "WatchAdStarsText", "+500", {110, 0}, {170, 80}, 56);
    pop.ShowAdPopup = {&watch.gameObject(), &pays.gameObject()};

    // The final buttons: menu, the next step, the next race.
    Animator& ordinary = FinalGroup(root, "FinalButtons");
    GameObject& og = ordinary.gameObject();
    SceneButton(og, pop, "Menu", "bonus/but_menu", {-600, 0}, {260, 260}, "Menu");
    Button& locked = ui::MakeButton(og, "ClawLocked", Sprite::Find("bonus/but_claw_locked"), {0, 0}, {300, 300});
    locked.interactable = false;  // the claw machine waits for a coin
    Button& claw = SceneButton(og, pop, "ClawMachine", "bonus/but_claw", {0, 0}, {300, 300}, "PrizeClaw");
    Button& maze = SceneButton(og, pop, "MazeDrop", "bonus/but_maze", {0, 0}, {300, 300}, "MazeDrop");
    Text& balls0 = Label(maze.gameObject(), "BallsText", "", {90, -120}, {200, 90}, 64);
    SceneButton(og, pop, "NextRace", "bonus/but_next", {600, 0}, {300, 300}, "SelectTruck");

    // The event variant's final buttons.
    Animator& event = FinalGroup(root, "EventButtons");
    GameObject& eg = event.gameObject();
    Button& eventMaze = SceneButton(eg, pop, "EventMaze", "bonus/but_maze", {-300, 0}, {300, 300}, "MazeDrop");
    Text& balls1 = Label(eventMaze.gameObject(), "BallsText", "", {90, -120}, {200, 90}, 64);
    eventMaze.gameObject().SetActive(false);
    SceneButton(eg, pop, "BackToEvent", "bonus/but_event", {300, 0}, {300, 300}, "Event");

    pop.finalButs = {&ordinary, &event};
    pop.ClawMiniBut = {&locked.gameObject(), &claw.gameObject(), &maze.gameObject(), &eventMaze.gameObject()};
    pop.BallsTxt = {&balls0, &balls1};

    // The flying stars, over everything but the reward notice.
    for (int i = 0; i < BalloonPop::kStarIcons; ++i) {
        Image& s = Picture(root, "FlyStar" + std::to_string(i), "bonus/star", {-840, 465}, {90, 90});
        s.color.a = 0;
        pop.starIcon.push_back(s.rectTransform());
    }

    Image& win = Picture(root, "WinContainer", "bonus/win_panel", {0, 60}, {760, 420});
    Picture(win.gameObject(), "WinStar", "bonus/star", {-150, 0}, {200, 200});
    Label(win.gameObject(), "WinText", "+500", {110, 0}, {360, 160}, 120);
    win.gameObject().SetActive(false);
    pop.WinContainer = &win.gameObject();
}

}  // namespace

void RegisterBalloonScene() { SceneManager::Register("Balloon", BuildBalloon); }

}  // namespace game
