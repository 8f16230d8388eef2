#include "Scenes/MiniBalloonScene.h"

#include <string>

#include "Scripts/BalloonPopMini.h"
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
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

constexpr Vec2 kBalloonSize{240, 320};  // a big target for small fingers

// The five drawn balloons, then the white one in fifteen tints: twenty that all differ.
struct BalloonLook {
    const char* sprite;
    Color tint;
};
const BalloonLook kLooks[BalloonPopMini::kBalloons] = {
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

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    Image& img = ui::MakeImage(parent, name, Sprite::Find(sprite), pos, size);
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

// A slow breathing scale on the button a child should press next.
void Pulse(GameObject& g, float amount, float seconds) {
    Animator& anim = g.AddComponent<Animator>();
    AnimationClip pulse{"Pulse", true};
    pulse.Scale("", {{0, {1, 1}}, {seconds / 2, {1 + amount, 1 + amount}}, {seconds, {1, 1}}});
    anim.AddState("Pulse", pulse);
}

Button& Balloon(GameObject& field, BalloonPopMini& game, int i) {
    const BalloonLook& look = kLooks[i];
    Button& b =
        ui::MakeButton(field, "Balloon" + std::to_string(i), Sprite::Find(look.sprite), {}, kBalloonSize);
    Image& img = *b.gameObject().GetComponent<Image>();
    img.preserveAspect = true;
    img.color = look.tint;
    b.normalColor = look.tint;  // the tint is the balloon's colour, not a pressed look
    b.transition = Button::Transition::None;
    // Hung just below the bottom edge (pivot at the top) until it rises.
    RectTransform& rt = *b.gameObject().GetComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
    rt.pivot = {0.5f, 1};
    rt.SetAnchoredPosition({0, 0});
    b.onClick = [&game, i] { game.PopBalloon(i); };

    Image& burst = Picture(b.gameObject(), "Burst", "bonus/pop", {0, 55}, {280, 280});
    burst.color.a = 0;
    burst.transform().SetLocalScale({0.3f, 0.3f, 1});

    Animator& anim = b.gameObject().AddComponent<Animator>();
    AnimationClip sway{"Float", true};
    sway.Rotation("", {{0, -4}, {1, 4}, {2, -4}});
    anim.AddState("Float", sway, 0.7f + 0.03f * static_cast<float>(i));
    AnimationClip popClip{"bPop", false};
    popClip.Scale("", {{0, {1, 1}}, {0.08f, {1.15f, 1.15f}}})
        .Alpha("", {{0, 1}, {0.08f, 0}})
        .Scale("Burst", {{0, {0.3f, 0.3f}}, {0.12f, {1.0f, 1.0f}}, {0.4f, {1.25f, 1.25f}}})
        .Rotation("Burst", {{0, 0}, {0.4f, 30}})
        .Alpha("Burst", {{0, 1}, {0.2f, 1}, {0.4f, 0}});
    anim.AddState("bPop", popClip);
    game.Balloon.push_back(&rt);
    game.animBalloon.push_back(&anim);
    return b;
}

void BuildMiniBalloon(Scene& scene) {
    GameObject& controller = scene.CreateObject("BalloonPopMini");
    BalloonPopMini& game = controller.AddComponent<BalloonPopMini>();
    game.audioSource = &controller.AddComponent<AudioSource>();
    game.audioClip = {AudioClip::Load("bonus/pop"), AudioClip::Load("ui/tap"),
                      AudioClip::Load("mini/finish")};

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("bonus/bg_sky"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;

    RectTransform& field = ui::MakeRect(root, "Balloons", {}, {1920, 1080});
    field.Stretch();
    for (int i = 0; i < BalloonPopMini::kBalloons; ++i) Balloon(field.gameObject(), game, i);

    // The burst stars, over the balloons.
    for (int i = 0; i < BalloonPopMini::kStarIcons; ++i) {
        Image& s = Picture(root, "BurstStar" + std::to_string(i), "bonus/star", {}, {96, 96});
        s.color.a = 0;
        game.starIcon.push_back(s.rectTransform());
    }

    Button& back = ui::MakeButton(root, "Back", Sprite::Find("ui/button_back"), {}, {180, 180});
    ui::Place(back, ui::Anchor::TopLeft);
    back.onClick = [&game] { game.GoToScene("Mini"); };
    game.backBut = &back.gameObject();

    // The end: golden rays behind a big "again" button and the way home.
    RectTransform& end = ui::MakeRect(root, "FinalButtons", {0, -20}, {1000, 520});
    Image& rays = Picture(end.gameObject(), "FinalRays", "results/rays", {-130, 0}, {900, 900});
    rays.color = Color::Bytes(255, 230, 120, 170);
    Animator& turn = rays.gameObject().AddComponent<Animator>();
    AnimationClip spin{"Turn", true};
    spin.Rotation("", {{0, 0}, {10, 360}});
    turn.AddState("Turn", spin);
    Button& again =
        ui::MakeButton(end.gameObject(), "PlayAgain", Sprite::Find("mini/but_again"), {-130, 0}, {360, 360});
    again.onClick = [&game] { game.GoToScene("MiniBalloon"); };
    Pulse(again.gameObject(), 0.06f, 1.0f);
    Button& leave =
        ui::MakeButton(end.gameObject(), "Leave", Sprite::Find("ui/button_home"), {250, -40}, {240, 240});
    leave.onClick = [&game] { game.GoToScene("Mini"); };
    Animator& popIn = end.gameObject().AddComponent<Animator>();
    AnimationClip show{"Show", false};
    show.Scale("", {{0, {0.4f, 0.4f}}, {0.2f, {1.1f, 1.1f}}, {0.32f, {1, 1}}});
    popIn.AddState("Show", show);
    end.gameObject().SetActive(false);
    game.finalButs = &end.gameObject();
}

}  // namespace

void RegisterMiniBalloonScene() { SceneManager::Register("MiniBalloon", BuildMiniBalloon); }

}  // namespace game
