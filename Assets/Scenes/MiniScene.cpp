#include "Scenes/MiniScene.h"

#include <string>

#include "Scripts/HubButton.h"
#include "Scripts/MiniManager.h"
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
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

constexpr Vec2 kTileSize{380, 340};

// The hub's games in table order: the button's name is the scene it opens.
struct Game {
    const char* scene;
    const char* picture;
    Vec2 at;
};
const Game kGames[] = {
    {"CarWash", "mini/hub_carwash", {-660, 120}},   {"MiniBalloon", "mini/hub_balloon", {-220, 120}},
    {"MiniMaze", "mini/hub_maze", {220, 120}},      {"MiniClawMachine", "mini/hub_claw", {660, 120}},
    {"MiniCards", "mini/hub_eggs", {-440, -270}},   {"MiniJigsaw", "mini/hub_jigsaw", {0, -270}},
    {"MiniRPS", "mini/hub_rps", {440, -270}},
};

// A gentle wobble in turn along the tiles, so the page looks alive.
void Wobble(GameObject& g, float delay) {
    Animator& anim = g.AddComponent<Animator>();
    AnimationClip clip{"Wobble", true, 3.0f};
    clip.Scale("", {{0, {1, 1}}, {delay, {1, 1}}, {delay + 0.25f, {1.05f, 1.05f}}, {delay + 0.5f, {1, 1}}, {3.0f, {1, 1}}});
    anim.AddState("Wobble", clip);
}

Button& HubTile(GameObject& parent, MiniManager& hub, const std::string& name, const Sprite* sprite, Vec2 at,
                Vec2 size, const std::string& target) {
    Button& b = ui::MakeButton(parent, name, sprite, at, size);
    if (auto* img = b.gameObject().GetComponent<Image>()) img->preserveAspect = true;
    b.gameObject().AddComponent<HubButton>().target = target;
    b.onClick = [&hub, target] { hub.GoToScene(target); };
    return b;
}

void BuildMini(Scene& scene) {
    GameObject& controller = scene.CreateObject("MiniManager");
    MiniManager& hub = controller.AddComponent<MiniManager>();
    hub.audioSource = &controller.AddComponent<AudioSource>(AudioClip::Load("ui/tap"));

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("mini/bg_hub"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;

    float delay = 0;
    for (const Game& g : kGames) {
        Button& b = HubTile(root, hub, g.scene, Sprite::Find(g.picture), g.at, kTileSize, g.scene);
        Wobble(b.gameObject(), delay);
        delay += 0.35f;
    }

    HubTile(root, hub, "Menu", Sprite::Find("ui/button_home"), {-820, 420}, {180, 180}, "Menu");
    // The truck screen: the menu truck on its wheels, on a green plate.
    Button& trucks = HubTile(root, hub, "Trucks", Sprite::Find("ui/button_rect_green"), {770, 420}, {300, 170},
                             "SelectTruck");
    Image& plate = *trucks.gameObject().GetComponent<Image>();
    plate.type = Image::Type::Sliced;
    plate.preserveAspect = false;
    Image& car = ui::MakeImage(trucks.gameObject(), "TrucksCar", Sprite::Find("trucks/truck_000_a"), {0, 12}, {220, 117});
    car.raycastTarget = false;
    car.preserveAspect = true;
    for (float x : {-72.f, 72.f})
        ui::MakeImage(car.gameObject(), "TrucksWheel", Sprite::Find("wheels/wheel_00"), {x, -52}, {68, 68})
            .raycastTarget = false;
}

}  // namespace

void BuildMiniScene(Scene& scene) { BuildMini(scene); }

void RegisterMiniScene() { SceneManager::Register("Mini", BuildMiniScene); }

}  // namespace game
