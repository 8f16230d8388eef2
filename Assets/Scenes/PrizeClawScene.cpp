/*
 * Sets up the claw machine whose prizes are trucks, and registers its builder. The truck catalogue
 * is given to the manager first, since the heap description takes its sample picture and wheels
 * from it. BuildClawCase then makes the machine, and the coin counter and finish buttons are added
 * to the parts it returns.
 */
#include <string>

#include "Scenes/ClawCase.h"
#include "Scenes/ClawScenes.h"
#include "Scripts/Cars.h"
#include "Scripts/ClawGameManager.h"
#include "Scripts/ClawGamePrize.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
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

// The coins the child holds, top right: a coin on a dark plate with the count.
Text& CoinCounter(GameObject& canvas) {
    Image& plate = ui::MakeImage(canvas, "CoinPlate", Sprite::Find("bonus/counter_plate"), {}, {260, 124});
    // Placing the plate comes first in effect for its children: the coin and the count are
    // positioned relative to it and move along.
    ui::Place(plate, ui::Anchor::TopRight, {0, 20});
    plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    Image& coin = ui::MakeImage(plate.gameObject(), "CoinIcon", Sprite::Find("bonus/coin"), {-75, 0}, {120, 120});
    coin.preserveAspect = true;
    coin.raycastTarget = false;
    Text& count = ui::MakeText(plate.gameObject(), "CoinCount", "0", {55, 0}, {140, 110}, 76);
    count.fontStyle = FontStyle::Bold;
    count.outline = true;
    count.outlineWidth = 4;
    count.raycastTarget = false;
    return count;
}

void BuildPrizeClaw(Scene& scene) {
    GameObject& controller = scene.CreateObject("ClawGameManager");
    ClawGameManager& manager = controller.AddComponent<ClawGameManager>();
    manager.Trucks = &Cars::Get();

    ClawHeap heap;
    heap.prizeCount = ClawGameManager::kPrizeCount;
    heap.ballRadius = 60;
    heap.pictureWidth = 100;
    // With no trucks the list has no front element to read, so a plain white sprite stands in.
    heap.samplePicture = manager.Trucks->Empty() ? Sprite::White() : manager.Trucks->carSpritesA.front();
    const Cars& cars = *manager.Trucks;
    if (!cars.Wheels.empty()) {
        // Wheel picture and offsets are set together or not at all; without wheels the heap keeps
        // its defaults.
        heap.wheel = cars.Wheels[0];
        heap.wheelOffsets[0] = cars.wheelOffset[0];
        heap.wheelOffsets[1] = cars.wheelOffset[1];
    }
    heap.addPrize = [&manager](GameObject& ball, int i) { ball.AddComponent<ClawGamePrize>(manager, i); };
    ClawCaseParts parts = BuildClawCase(scene, manager, heap);

    // The counter needs the canvas, which exists only once the case is built. The manager keeps
    // the returned text.
    manager.coinTxt = &CoinCounter(parts.canvas->gameObject());
    ClawSceneButton(*parts.finishButtons, manager, "Leave", "", "ui/button_home", {-230, 0}, 220, "Menu");
    // The button's name matters: its icon is looked up below as TrucksIcon.
    Button& trucks = ClawSceneButton(*parts.finishButtons, manager, "Trucks", "trucks/truck_000_a",
                                     "ui/button_round_orange", {210, 10}, 280, "SelectTruck");
    // The truck on the button stands on its wheels.
    if (Transform* icon = trucks.transform().Find("TrucksIcon"); icon && !cars.Wheels.empty())
        for (float x : {-0.33f, 0.33f}) {
            // The wheels sit about 57 units either side of the icon's centre (0.33 * 174) and 40
            // below it. As children of the icon they swell with the button's pulse.
            Image& w = ui::MakeImage(icon->gameObject(), "TrucksIconWheel", cars.Wheels[0], {x * 174, -40}, {54, 54});
            // Taps on a wheel have to reach the button underneath.
            w.raycastTarget = false;
        }
    Animator& pulse = trucks.gameObject().AddComponent<Animator>();
    AnimationClip beat{"Pulse", true};
    beat.Scale("", {{0, {1, 1}}, {0.5f, {1.06f, 1.06f}}, {1.0f, {1, 1}}});
    pulse.AddState("Pulse", beat);
}

}  // namespace

void RegisterPrizeClawScene() { SceneManager::Register("PrizeClaw", BuildPrizeClaw); }

}  // namespace game
