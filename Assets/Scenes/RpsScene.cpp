/*
 * Builds the rock-paper-scissors screen and wires it to an RPSManager. Two hands face each other,
 * each with an Animator that holds a looping rest clip and one clip per gesture, and two score
 * plates stand above them. A tap on one of the three buttons passes its gesture number to RunGame.
 * That same number picks the sprite and ends the clip's name, which ties buttons, pictures and
 * animation states together.
 */
#include "Scenes/RpsScene.h"

#include <string>

#include "Scenes/MiniGameParts.h"
#include "Scripts/RPSManager.h"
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
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

// The position is the gesture's number: it selects sprites, names the states and goes to RunGame.
// Changing the order changes what each number means in all three places.
const char* const kGestures[3] = {"rock", "paper", "scissors"};
constexpr Vec2 kHandSize{500, 400};

// A hand that shakes at rest and thrusts forward with its gesture. `dir` is 1 for the child's
// hand (from the left), −1 for the game's.
Animator& Hand(GameObject& parent, const std::string& name, const std::string& side,
               const std::string& prefix, Vec2 at, float dir) {
    Image& img = ui::MakeImage(parent, name, Sprite::Find("rps/" + side + "_rock"), at, kHandSize);
    img.raycastTarget = false;
    img.preserveAspect = true;
    Animator& anim = img.gameObject().AddComponent<Animator>();
    // State names come from the prefix: "Hand1Off" for rest and "Hand1-0" to "Hand1-2" for the
    // gestures, with "Hand2" for the other hand.
    AnimationClip rest{prefix + "Off", true, 1.2f};
    // The single-key tracks put back what a gesture clip leaves changed: the sprite, and the x
    // position, which ends 50 forward. Scale needs no track because the gesture clips end at 1.
    // The hand bobs twice per loop, peaking at 0.3 s and 0.9 s, and its first and last keys match
    // so the loop has no jump.
    rest.Sprites("", {{0, Sprite::Find("rps/" + side + "_rock")}})
        .Float("", AnimProperty::PositionX, {{0, at.x}})
        .Float("", AnimProperty::PositionY,
               {{0, at.y}, {0.3f, at.y + 40}, {0.6f, at.y}, {0.9f, at.y + 40}, {1.2f, at.y}},
               Interpolation::Smooth)
        .Rotation("", {{0, 0}, {0.3f, 8 * dir}, {0.6f, 0}, {0.9f, 8 * dir}, {1.2f, 0}});
    anim.AddState(prefix + "Off", rest);
    for (int g = 0; g < 3; ++g) {
        AnimationClip show{prefix + "-" + std::to_string(g), false};
        // Height and rotation are pinned with one key each, since the throw can start in the
        // middle of a shake. Along x the hand draws back, lunges and eases off: the child's goes
        // -470, -360, -380 from its place at -430, and dir = -1 mirrors this to 470, 360, 380.
        show.Sprites("", {{0, Sprite::Find("rps/" + side + "_" + kGestures[g])}})
            .Float("", AnimProperty::PositionY, {{0, at.y}})
            .Float("", AnimProperty::PositionX,
                   {{0, at.x - 40 * dir}, {0.12f, at.x + 70 * dir}, {0.22f, at.x + 50 * dir}})
            .Rotation("", {{0, 0}})
            .Scale("", {{0, {1, 1}}, {0.12f, {1.12f, 1.12f}}, {0.22f, {1, 1}}});
        anim.AddState(prefix + "-" + std::to_string(g), show);
    }
    return anim;
}

// A score: the side's colour plate, a small hand and the number.
Text& Score(GameObject& root, const std::string& name, const std::string& side, Color plateColour, float x) {
    Image& plate = ui::MakeImage(root, name + "Plate", Sprite::Find("ui/panel_white"), {}, {300, 140});
    plate.type = Image::Type::Sliced;
    plate.color = plateColour;
    plate.raycastTarget = false;
    // Place sets the final position, so the plate is made with an empty one. The x offsets passed
    // in equal those of the hands, which puts each score above its hand.
    ui::Place(plate, ui::Anchor::Top, {x, 10});
    Image& icon = ui::MakeImage(plate.gameObject(), name + "Icon", Sprite::Find("rps/" + side + "_rock"),
                                {-80, 0}, {120, 96});
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    return minigame::Label(plate.gameObject(), name, "0", {55, 0}, {170, 120}, 88);
}

void BuildRps(Scene& scene) {
    GameObject& controller = scene.CreateObject("RPSManager");
    RPSManager& rps = controller.AddComponent<RPSManager>();
    rps.audioSource = &controller.AddComponent<AudioSource>();
    rps.audioClip = {AudioClip::Load("ui/tap"), AudioClip::Load("rps/throw"), AudioClip::Load("bonus/star"),
                     AudioClip::Load("rps/lose")};

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    minigame::Backdrop(root, "rps/bg_rps");

    // Index 0 is the child's side and index 1 the game's, here and in txtScore; both lists must
    // keep the same order.
    rps.animHand = {&Hand(root, "ChildHand", "child", "Hand1", {-430, 50}, 1),
                    &Hand(root, "GameHand", "game", "Hand2", {430, 50}, -1)};
    rps.txtScore = {&Score(root, "ScorePlayer", "child", Color::Bytes(255, 138, 61), -430),
                    &Score(root, "ScoreGame", "game", Color::Bytes(138, 92, 240), 430)};

    // The child's three throws, big round buttons along the bottom.
    for (int g = 0; g < 3; ++g) {
        Button& b = ui::MakeButton(root, "Hand" + std::to_string(g), Sprite::Find("ui/button_round_yellow"),
                                   {}, {240, 240});
        // Gives x = -300, 0 and 300, so the 240 wide buttons stand 60 apart.
        ui::Place(b, ui::Anchor::Bottom, {-300.f + 300.f * g, 0});
        Image& icon =
            ui::MakeImage(b.gameObject(), "HandIcon" + std::to_string(g),
                          Sprite::Find(std::string("rps/child_") + kGestures[g]), {0, 8}, {200, 160});
        // The icon covers much of the button, so it must let taps through to it.
        icon.raycastTarget = false;
        icon.preserveAspect = true;
        // g is copied because the loop variable changes and then ends before a tap arrives.
        b.onClick = [&rps, g] { rps.RunGame(g); };
    }
    minigame::MakeBackButton(root, [&rps](std::string s) { rps.GoToScene(std::move(s)); });
}

}  // namespace

void RegisterRpsScene() { SceneManager::Register("MiniRPS", BuildRps); }

}  // namespace game
