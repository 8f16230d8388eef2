/*
 * Builds the quest screen in code and hands its parts to a ChallengeManager. BuildQuests makes the
 * canvas and the manager first, because BuildCard stores each card's widgets in the manager's
 * arrays under the card's slot number, and the button handlers call back into that manager.
 * Nothing here decides what a card shows: texts and bars start empty, and the manager holds
 * pointers to what has to change. Creation order is also drawing order, so the background comes
 * first and the flying stars last.
 */
#include "Scenes/QuestsScene.h"

#include <cstdio>
#include <string>

#include "Scenes/SceneParts.h"
#include "Scripts/ChallengeManager.h"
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

// Three cards side by side fit the narrowest screen (4:3) and the lowest (20:9) inside the margins.
constexpr Vec2 kCardSize{480, 660};
// Wider than a card by 40, which is the gap between neighbours. Slots 0, 1 and 2 land at x = -520,
// 0 and 520.
constexpr float kCardStep = 520;
constexpr float kCardY = -85;

using scene_parts::InkLabel;
using scene_parts::Label;
using scene_parts::Picture;
using scene_parts::Plate;
using scene_parts::Pulse;

// One quest card: the picture, the title, the bar with "n / target", and the three bottom states.
void BuildCard(GameObject& root, ChallengeManager& manager, int slot) {
    // The slot number ends each object's name. The clip tracks below find their targets by these
    // names, so a name and its track must change together.
    const std::string n = std::to_string(slot);
    const Vec2 at{(slot - 1) * kCardStep, kCardY};
    Image& card = ui::MakeImage(root, "QuestCard" + n, Sprite::Find("quests/card"), at, kCardSize);
    card.type = Image::Type::Sliced;
    card.raycastTarget = false;
    GameObject& c = card.gameObject();

    // Made before the picture at the same point, so the halo is drawn behind it.
    Picture(c, "QuestHalo" + n, "quests/halo", {0, 192}, {266, 266});
    manager.qImg[slot] = &Picture(c, "QuestPicture" + n, "quests/kind_00", {0, 192}, {240, 240});

    // Up to three lines; the screen makes the font smaller for the longest titles.
    Text& title = InkLabel(c, "QuestTitle" + n, "", {0, -17}, {440, 146}, 42);
    manager.qTitleTxt[slot] = &title;

    Image& barBack = ui::MakeImage(c, "QuestBar" + n, Sprite::Find("quests/bar_back"), {0, -130}, {420, 66});
    barBack.type = Image::Type::Sliced;
    barBack.raycastTarget = false;
    // A child of the bar's back and 20 narrower, which leaves a rim of 10 at each end. Progress is
    // shown through fillAmount from the left, so the size stays fixed.
    Image& fill = ui::MakeImage(barBack.gameObject(), "QuestBarFill" + n, Sprite::Find("quests/bar_fill"), {}, {400, 48});
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::Left;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    manager.qProgImg[slot] = &fill;
    Text& prog = Label(barBack.gameObject(), "QuestProgress" + n, "", {0, 2}, {400, 60}, 42);
    manager.qProgTxt[slot] = &prog;

    // Bottom: running (a little clock), the collect button, or the collected tick.
    Image& running = Picture(c, "QuestRunning" + n, "quests/running", {0, -245}, {140, 140});
    Button& collect = ui::MakeButton(c, "Collect" + n, Sprite::Find("quests/but_collect"), {0, -245}, {300, 150});
    // The slot is captured by value because the parameter is gone when the tap comes. The manager
    // is captured by reference, since it is a component of the same scene.
    collect.onClick = [&manager, slot] { manager.CollectStars(slot); };
    Pulse(collect.gameObject(), 0.07f, 1.0f);
    Label(collect.gameObject(), "CollectText" + n, "+" + std::to_string(ChallengeManager::kReward), {36, 4}, {190, 104},
          60);
    // The collected tick pops in with a happy burst behind it.
    RectTransform& done = ui::MakeRect(c, "QuestDone" + n, {0, -245}, {160, 160});
    Image& burst = Picture(done.gameObject(), "QuestBurst" + n, "bonus/pop", {}, {360, 360});
    // Transparent at rest; only the Show clip makes the burst visible.
    burst.color.a = 0;
    Picture(done.gameObject(), "QuestTick" + n, "quests/done", {}, {160, 160});
    Animator& popIn = done.gameObject().AddComponent<Animator>();
    AnimationClip show{"Show", false};
    // The tick overshoots to 1.25 at 0.2 s and settles at 1 by 0.35 s. The burst keeps growing and
    // turning until 0.5 s but fades from 0.3 s, so it ends invisible and needs no clean-up.
    show.Scale("QuestTick" + n, {{0, {0.3f, 0.3f}}, {0.2f, {1.25f, 1.25f}}, {0.35f, {1, 1}}})
        .Scale("QuestBurst" + n, {{0, {0.4f, 0.4f}}, {0.5f, {1.3f, 1.3f}}})
        .Rotation("QuestBurst" + n, {{0, 0}, {0.5f, 40}})
        .Alpha("QuestBurst" + n, {{0, 1}, {0.3f, 1}, {0.5f, 0}});
    popIn.AddState("Show", show);
    auto& buts = slot == 0 ? manager.Buts0 : slot == 1 ? manager.Buts1 : manager.Buts2;
    // The order is running, collect, done, the same for the three slots. All three sit at the same
    // point of the card, so only one should be active at a time.
    buts = {&running.gameObject(), &collect.gameObject(), &done.gameObject()};
    // Leaves the running clock as the state a new card starts in.
    collect.gameObject().SetActive(false);
    done.gameObject().SetActive(false);
}

void BuildQuests(Scene& scene) {
    Canvas& canvas = ui::MakeCanvas(scene, "Canvas");
    GameObject& root = canvas.gameObject();
    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("quests/bg"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;

    auto& manager = scene.CreateObject("ChallengeManager").AddComponent<ChallengeManager>();
    manager.audioSource = &manager.gameObject().AddComponent<AudioSource>(AudioClip::Load("ui/tap"));
    manager.Caching = AudioClip::Load("quests/collect");
    // The number is padded to two digits, so k = 7 asks for "quests/kind_07". The longest name has
    // 14 characters and fits the buffer.
    for (int k = 0; k < 16; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "quests/kind_%02d", k);
        manager.QuestSprites[k] = Sprite::Find(name);
    }

    ui::Place(Picture(root, "QuestBanner", "quests/banner", {}, {600, 150}), ui::Anchor::Top);

    // The star counter, top right: the star at the plate's left end, the total beside it.
    ui::Place(Plate(root, "StarPlate", {}, {400, 124}), ui::Anchor::TopRight, {0, 8});
    Image& starIcon = Picture(root, "StarIcon", "bonus/star", {}, {140, 140});
    // Offsets count inward from the right edge. The star spans 295 to 435, so it hangs 35 over the
    // end of the 400 wide plate. The text spans 15 to 295 and stops where the star begins.
    ui::Place(starIcon, ui::Anchor::TopRight, {400 - 105, 0});
    manager.starTarget = starIcon.rectTransform();
    Text& stars = Label(root, "StarText", "0", {}, {280, 110}, 72, TextAnchor::MiddleLeft);
    ui::Place(stars, ui::Anchor::TopRight, {15, 15});
    manager.starTxt = &stars;

    // Exactly three slots, to match Buts0, Buts1 and Buts2; a further slot would overwrite Buts2.
    for (int slot = 0; slot < 3; ++slot) BuildCard(root, manager, slot);

    Button& back = ui::MakeButton(root, "Back", Sprite::Find("ui/button_back"), {}, {180, 180});
    ui::Place(back, ui::Anchor::TopLeft);
    back.onClick = [&manager] { manager.GoToScene("Menu"); };

    // The payout stars fly over everything.
    for (int k = 0; k < ChallengeManager::kStarIcons; ++k) {
        Image& s = Picture(root, "FlyStar" + std::to_string(k), "bonus/star", {}, {100, 100});
        // Hidden by alpha rather than switched off, so the objects stay active while they wait.
        s.color.a = 0;
        manager.starIcon[k] = s.rectTransform();
    }
}

}  // namespace

void BuildQuestsScene(Scene& scene) { BuildQuests(scene); }

// Passes the builder on without running it. GoToScene has to use this exact name.
void RegisterQuestsScene() { SceneManager::Register("Quests", BuildQuestsScene); }

}  // namespace game
