/*
 * Lays out the hub page from a table of games, with one tile per entry and two extra buttons in
 * the top corners. Each tile goes through HubTile, which ties it to the MiniManager, so a tap ends
 * in GoToScene with the tile's target. The manager is therefore created before the canvas and its
 * buttons.
 */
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
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

// The table's positions depend on this size: columns are 390 apart, leaving gaps of 50, and rows
// are 345 apart, leaving 40. The outer tiles reach x = 585 + 170 = 755, within the 960 of half a
// screen.
constexpr Vec2 kTileSize{340, 305};

// The hub's games in table order: the button's name is the scene it opens.
struct Game {
    const char* scene;
    const char* picture;
    Vec2 at;
};
const Game kGames[] = {
    {"CarWash", "mini/hub_carwash", {-585, 100}},   {"MiniBalloon", "mini/hub_balloon", {-195, 100}},
    {"MiniMaze", "mini/hub_maze", {195, 100}},      {"MiniClawMachine", "mini/hub_claw", {585, 100}},
    {"MiniCards", "mini/hub_eggs", {-390, -245}},   {"MiniJigsaw", "mini/hub_jigsaw", {0, -245}},
    {"MiniRPS", "mini/hub_rps", {390, -245}},
};

// A gentle wobble in turn along the tiles, so the page looks alive.
void Wobble(GameObject& g, float delay) {
    Animator& anim = g.AddComponent<Animator>();
    AnimationClip clip{"Wobble", true, 3.0f};
    // Key times must rise and end by 3 seconds, so delay + 0.5 may not pass 3. The seventh tile
    // has a delay of 2.1 and is at rest again at 2.6; a ninth, at 2.8, would no longer fit.
    clip.Scale("", {{0, {1, 1}}, {delay, {1, 1}}, {delay + 0.25f, {1.05f, 1.05f}}, {delay + 0.5f, {1, 1}}, {3.0f, {1, 1}}});
    anim.AddState("Wobble", clip);
}

Button& HubTile(GameObject& parent, MiniManager& hub, const std::string& name, const Sprite* sprite, Vec2 at,
                Vec2 size, const std::string& target) {
    Button& b = ui::MakeButton(parent, name, sprite, at, size);
    if (auto* img = b.gameObject().GetComponent<Image>()) img->preserveAspect = true;
    b.gameObject().AddComponent<HubButton>().target = target;
    // The target is copied, since callers pass plain literals and the string made from them dies
    // when this function returns. The manager is held by reference and must outlive the button.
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

    // The tiles stay in the middle, where every phone shape has room; the menu and the truck buttons
    // sit in the safe top corners.
    ui::Place(HubTile(root, hub, "Menu", Sprite::Find("ui/button_home"), {}, {170, 170}, "Menu"), ui::Anchor::TopLeft);
    // The truck screen: the menu truck on its wheels, on a green plate.
    Button& trucks = HubTile(root, hub, "Trucks", Sprite::Find("ui/button_rect_green"), {}, {280, 150}, "SelectTruck");
    ui::Place(trucks, ui::Anchor::TopRight);
    Image& plate = *trucks.gameObject().GetComponent<Image>();
    plate.type = Image::Type::Sliced;
    // HubTile has just turned this on; a sliced plate has to fill its whole 280 by 150 box
    // instead.
    plate.preserveAspect = false;
    Image& car = ui::MakeImage(trucks.gameObject(), "TrucksCar", Sprite::Find("trucks/truck_000_a"), {0, 12}, {200, 106});
    // The truck lies over the button, so it must let taps through.
    car.raycastTarget = false;
    car.preserveAspect = true;
    // The wheels are children of the truck picture, 64.8 units to either side of its centre and 47
    // below it.
    for (float x : {-72.f, 72.f})
        ui::MakeImage(car.gameObject(), "TrucksWheel", Sprite::Find("wheels/wheel_00"), {x * 0.9f, -47}, {62, 62})
            .raycastTarget = false;
}

}  // namespace

// Gives code outside this file a way to build the hub directly, without going through the scene
// manager.
void BuildMiniScene(Scene& scene) { BuildMini(scene); }

void RegisterMiniScene() { SceneManager::Register("Mini", BuildMiniScene); }

}  // namespace game
