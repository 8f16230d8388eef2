/*
 * Builds the egg memory game's screen in code and registers it under a scene name. The manager
 * component is created first, because the sounds, pictures and interface parts built afterwards
 * are stored in its fields, and the buttons call back into it. Eggs are not built with the scene:
 * the manager is handed a builder function that makes one egg with its pictures and animation
 * states. The board holder starts switched off, so the level choice is what shows first. Parts
 * added later to the canvas are drawn above earlier ones, so the order of construction is also the
 * order of layers.
 */
#include "Scenes/EggsScene.h"

#include <cstdio>
#include <string>

#include "Scenes/MiniGameParts.h"
#include "Scripts/Egg.h"
#include "Scripts/EggManager.h"
#include "Scripts/TimerBar.h"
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

// The button spans the grid step of the biggest board, the egg picture stands inside it.
constexpr Vec2 kEggSize{160, 150};
constexpr Vec2 kShellSize{120, 150};
// The board's grid is laid out small; the holder blows it up to fill the screen under the clock.
constexpr float kHolderScale = 1.55f;
constexpr Vec2 kHolderAt{0, -20};

// Pictures ignore taps, so a finger on an egg or a level plate reaches the button underneath.
Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    Image& img = ui::MakeImage(parent, name, Sprite::Find(sprite), pos, size);
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

// One egg: a see-through button over the shell, the dinosaur inside (child 0), the two shell
// halves (child 1) and the star of a found pair on the shell (child 2).
GameObject& MakeEgg(Scene&, GameObject* parent) {
    Button& b = ui::MakeButton(*parent, "Egg", nullptr, {}, kEggSize);
    b.transition = Button::Transition::None;
    GameObject& egg = b.gameObject();
    // The image is made transparent but stays in place, because it is the button's tap area.
    egg.GetComponent<Image>()->color = Color::Clear();

    // Made before the shell, so the dinosaur is drawn behind it. The clips find their targets by
    // the names "Dino", "Shell" and "Shell/Top", so a renamed child would stop moving.
    Image& dino = Picture(egg, "Dino", "eggs/dino_00", {0, 32}, {124, 124});
    dino.transform().SetLocalScale({0, 0, 1});
    RectTransform& shell = ui::MakeRect(egg, "Shell", {}, kShellSize);
    Picture(shell.gameObject(), "Bottom", "eggs/egg_bottom", {}, kShellSize);
    Picture(shell.gameObject(), "Top", "eggs/egg_top", {}, kShellSize);
    Image& star = Picture(egg, "Star", "bonus/star", {0, -30}, {84, 84});
    star.transform().SetLocalScale({0, 0, 1});
    Animator& starAnim = star.gameObject().AddComponent<Animator>();
    AnimationClip starHidden{"Hidden", false};
    // An empty path animates the object that carries the animator, here the star itself.
    starHidden.Scale("", {{0, {0, 0}}});
    starAnim.AddState("Hidden", starHidden);
    AnimationClip starOn{"StarOn", false};
    starOn.Scale("", {{0, {0, 0}}, {0.25f, {1.3f, 1.3f}}, {0.4f, {1, 1}}})
        .Rotation("", {{0, 0}, {0.4f, 360}});
    AnimationClip starShine{"StarShine", true, 1.6f};
    starShine.Scale("", {{0, {1, 1}}, {0.8f, {1.12f, 1.12f}}, {1.6f, {1, 1}}});
    // The pop ends at scale 1, where the looping shine begins, so the change of state shows no
    // jump.
    starAnim.AddState("StarOn", starOn, 1, "StarShine");
    starAnim.AddState("StarShine", starShine);

    Animator& anim = egg.AddComponent<Animator>();
    AnimationClip idle{"Idle", true, 2.4f};
    // The wobble is over at 1.1 s; the equal keys up to 2.4 s are a pause before the loop repeats.
    idle.Rotation("Shell", {{0, 0}, {0.3f, -5}, {0.6f, 4}, {0.9f, -2}, {1.1f, 0}, {2.4f, 0}});
    anim.AddState("Idle", idle);
    // The top flies off, the dinosaur pops up inside the bottom half.
    AnimationClip crack{"EggCrack", false};
    // The shell shakes until 0.18 s, and only then does the top leave and the dinosaur grow,
    // overshooting to 1.12 before settling at 1.
    crack.Rotation("Shell", {{0, 0}, {0.06f, -6}, {0.12f, 6}, {0.18f, 0}})
        .Position("Shell/Top", {{0, {0, 0}}, {0.18f, {0, 0}}, {0.45f, {30, 85}}})
        .Rotation("Shell/Top", {{0.18f, 0}, {0.45f, -35}})
        .Alpha("Shell/Top", {{0.25f, 1}, {0.45f, 0}})
        .Scale("Dino", {{0, {0, 0}}, {0.18f, {0, 0}}, {0.38f, {1.12f, 1.12f}}, {0.5f, {1, 1}}});
    anim.AddState("EggCrack", crack);
    AnimationClip close{"EggClose", false};
    // Starts from the pose in which the crack ends: top at {30, 85}, turned -35 and invisible,
    // dinosaur at full size. Change both clips together. The dinosaur is gone at 0.2 s, before the
    // top lands at 0.3 s.
    close.Scale("Dino", {{0, {1, 1}}, {0.2f, {0, 0}}})
        .Position("Shell/Top", {{0, {30, 85}}, {0.3f, {0, 0}}})
        .Rotation("Shell/Top", {{0, -35}, {0.3f, 0}})
        .Alpha("Shell/Top", {{0, 0}, {0.1f, 1}})
        .Rotation("Shell", {{0.3f, 0}, {0.36f, 5}, {0.42f, -4}, {0.5f, 0}});
    anim.AddState("EggClose", close, 1, "Idle");
    // Every dinosaur hops for joy.
    AnimationClip win{"EggWin", true, 0.6f};
    // The hop starts and ends at 32, the dinosaur's resting height in the egg. The single scale
    // key keeps it at full size throughout.
    win.Position("Dino", {{0, {0, 32}}, {0.3f, {0, 60}}, {0.6f, {0, 32}}})
        .Rotation("Shell", {{0, -4}, {0.3f, 4}, {0.6f, -4}})
        .Scale("Dino", {{0, {1, 1}}});
    anim.AddState("EggWin", win);
    egg.AddComponent<Egg>();
    return egg;
}

void BuildEggs(Scene& scene) {
    GameObject& controller = scene.CreateObject("EggManager");
    EggManager& eggs = controller.AddComponent<EggManager>();
    eggs.audioSource = &controller.AddComponent<AudioSource>();
    eggs.TapSound = AudioClip::Load("ui/tap");
    eggs.CrackSound = AudioClip::Load("eggs/crack");
    eggs.LoseSound = AudioClip::Load("eggs/nomatch");
    eggs.WinSound = AudioClip::Load("bonus/star");
    eggs.YaySound = AudioClip::Load("results/cheer");
    eggs.EggPrefab = MakeEgg;
    // Thirteen pictures, dino_00 to dino_12, are enough for the 12 pairs of the 24-egg board
    // without repeating one.
    for (int i = 0; i < 13; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "eggs/dino_%02d", i);
        eggs.Dinos[i] = Sprite::Find(name);
    }
    // Holds the manager by reference, so the manager must outlive the buttons that receive this
    // callback.
    const auto go = [&eggs](std::string s) { eggs.GoToScene(std::move(s)); };

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    minigame::Backdrop(root, "eggs/bg_eggs");

    // The level choice: three nests, the egg count on each and its record under it.
    RectTransform& intro = ui::MakeRect(root, "IntroScreen", {}, {1920, 1080});
    intro.Stretch();
    eggs.IntroScreen = &intro.gameObject();
    Picture(intro.gameObject(), "IntroDino0", "eggs/dino_00", {-330, 260}, {220, 220});
    Picture(intro.gameObject(), "IntroEgg", "eggs/egg_bottom", {0, 250}, {150, 190});
    Picture(intro.gameObject(), "IntroDino1", "eggs/dino_02", {330, 260}, {220, 220});
    const int sizes[3] = {6, 12, 24};
    for (int k = 0; k < 3; ++k) {
        // The plates stand at -560, 0 and 560; being 420 wide, they leave gaps of 140.
        const float x = -560.f + 560.f * k;
        // The egg count also picks the nest picture, so a new board size needs its own
        // "eggs/nest_" sprite.
        const std::string n = std::to_string(sizes[k]);
        Button& b = ui::MakeButton(intro.gameObject(), "Level" + n, Sprite::Find("ui/button_rect_green"),
                                   {x, -60}, {420, 360});
        b.gameObject().GetComponent<Image>()->type = Image::Type::Sliced;
        Picture(b.gameObject(), "Nest" + n, "eggs/nest_" + n, {0, 50}, {300, 200});
        minigame::Label(b.gameObject(), "Count" + n, n, {0, -105}, {300, 110}, 96);
        const int eggsOnBoard = sizes[k];
        b.onClick = [&eggs, eggsOnBoard] { eggs.StartGame(eggsOnBoard); };
        // Records are stored in the order of the sizes: index 0 is for 6 eggs, 2 for 24.
        eggs.BestTimes[k] = &minigame::Label(intro.gameObject(), "BestTimes" + std::to_string(k), "",
                                             {x, -300}, {440, 70}, 40);
    }

    RectTransform& holder = ui::MakeRect(root, "EggHolder", kHolderAt, {100, 100});
    // At this scale a 160 by 150 egg button covers 248 by 232.5 canvas units.
    holder.transform().SetLocalScale({kHolderScale, kHolderScale, 1});
    holder.gameObject().SetActive(false);
    eggs.EggHolder = &holder.gameObject();

    // The finish panel veils the board; the clock with the final time stays bright above it.
    eggs.FinishScreen = &minigame::MakeFinishPanel(root, "MiniCards", go, minigame::PanelPlace::Middle);
    eggs.timerBar = &minigame::MakeTimerBar(root);
    eggs.BackBut = &minigame::MakeBackButton(root, go);
}

}  // namespace

// The finish panel is given the same scene name, so the two must be changed together.
void RegisterEggsScene() { SceneManager::Register("MiniCards", BuildEggs); }

}  // namespace game
