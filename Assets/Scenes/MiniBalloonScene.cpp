/*
 * Builds the balloon popping mini game: sky, balloons, burst stars, a back button and a hidden end
 * screen, all under one canvas. The balloons get the BalloonPopMini controller directly, while the
 * stars, the back button and the end screen are stored in it as pointers for it to show or hide.
 * Playing again reloads this scene by name, so each round starts from a fresh build.
 */
#include "Scenes/MiniBalloonScene.h"

#include <string>

#include "Scenes/BalloonButton.h"
#include "Scenes/SceneParts.h"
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

using namespace scene_parts;

void BuildMiniBalloon(Scene& scene) {
    GameObject& controller = scene.CreateObject("BalloonPopMini");
    BalloonPopMini& game = controller.AddComponent<BalloonPopMini>();
    game.audioSource = &controller.AddComponent<AudioSource>();
    // The controller finds the clips by position: pop, tap, finish.
    game.audioClip = {AudioClip::Load("bonus/pop"), AudioClip::Load("ui/tap"),
                      AudioClip::Load("mini/finish")};

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("bonus/bg_sky"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;

    RectTransform& field = ui::MakeRect(root, "Balloons", {}, {1920, 1080});
    field.Stretch();
    // The last argument rises by 0.03 with each balloon, from 0.70 for the first to 0.73 for the
    // second, so no two get the same value.
    for (int i = 0; i < BalloonPopMini::kBalloons; ++i)
        balloon_button::Add(field.gameObject(), game, i, 0.7f + 0.03f * static_cast<float>(i));

    // The burst stars, over the balloons.
    for (int i = 0; i < BalloonPopMini::kStarIcons; ++i) {
        Image& s = Picture(root, "BurstStar" + std::to_string(i), "bonus/star", {}, {96, 96});
        // The stars wait in the middle of the screen, invisible but active.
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
    // One full turn in ten seconds, ending on the angle it began with, so the loop has no visible
    // seam.
    spin.Rotation("", {{0, 0}, {10, 360}});
    turn.AddState("Turn", spin);
    Button& again =
        ui::MakeButton(end.gameObject(), "PlayAgain", Sprite::Find("mini/but_again"), {-130, 0}, {360, 360});
    // This name must stay equal to the one registered at the bottom, or the button leads nowhere.
    again.onClick = [&game] { game.GoToScene("MiniBalloon"); };
    Pulse(again.gameObject(), 0.06f, 1.0f);
    Button& leave =
        ui::MakeButton(end.gameObject(), "Leave", Sprite::Find("ui/button_home"), {250, -40}, {240, 240});
    leave.onClick = [&game] { game.GoToScene("Mini"); };
    Animator& popIn = end.gameObject().AddComponent<Animator>();
    AnimationClip show{"Show", false};
    // The buttons grow from 0.4 past their full size to 1.1 and settle at 1. The clip moves the
    // container, so the rays and both buttons swell together, on top of the again button's own
    // pulse.
    show.Scale("", {{0, {0.4f, 0.4f}}, {0.2f, {1.1f, 1.1f}}, {0.32f, {1, 1}}});
    popIn.AddState("Show", show);
    // Hidden only after its children and animation are in place; the pointer stored next is how
    // the controller brings it back.
    end.gameObject().SetActive(false);
    game.finalButs = &end.gameObject();
}

}  // namespace

void RegisterMiniBalloonScene() { SceneManager::Register("MiniBalloon", BuildMiniBalloon); }

}  // namespace game
