/*
 * Sets up the claw machine mini-game screen and registers its builder under a scene name. The
 * manager component is created first and filled with pictures, then a heap description is drawn up
 * from them, and BuildClawCase combines both into the machine. The parts it returns carry the two
 * finish buttons: one leaves to the hub, the other opens the replay scene.
 */
#include <string>

#include "Scenes/ClawCase.h"
#include "Scenes/ClawScenes.h"
#include "Scripts/ClawManager.h"
#include "Scripts/ClawPrize.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

namespace {

// Animals, toys and fruit; more pictures than balls, so every turn shows another heap.
const char* const kPictures[] = {"cat",   "dog",   "bunny",  "bear",   "frog",  "pig",        "chick",  "owl",
                                 "duck",  "robot", "rocket", "teddy",  "apple", "banana",     "cherry", "strawberry",
                                 "orange", "pear"};
constexpr int kBalls = 14;

void BuildMiniClaw(Scene& scene) {
    GameObject& controller = scene.CreateObject("ClawManager");
    ClawManager& manager = controller.AddComponent<ClawManager>();
    for (const char* name : kPictures) manager.PrizeSprites.push_back(Sprite::Find(std::string("claw/prize/") + name));

    ClawHeap heap;
    heap.prizeCount = kBalls;
    heap.ballRadius = 52;
    heap.pictureWidth = 72;
    // Calling front() needs a filled list, so the pictures are loaded before the heap is
    // described.
    heap.samplePicture = manager.PrizeSprites.front();
    // The callback holds the manager by reference, so it may run only while that component exists.
    heap.addPrize = [&manager](GameObject& ball, int i) { ball.AddComponent<ClawPrize>(manager, i); };
    ClawCaseParts parts = BuildClawCase(scene, manager, heap);

    ClawSceneButton(*parts.finishButtons, manager, "Leave", "", "ui/button_home", {-230, 0}, 220, "Mini");
    Button& again = ClawSceneButton(*parts.finishButtons, manager, "PlayAgain", "claw/icon_again",
                                    "ui/button_round_green", {210, 10}, 280, ClawMachine::kReplayScene);
    Animator& pulse = again.gameObject().AddComponent<Animator>();
    AnimationClip beat{"Pulse", true};
    // The clip starts and ends at scale 1, so the repeat has no visible jump.
    beat.Scale("", {{0, {1, 1}}, {0.5f, {1.06f, 1.06f}}, {1.0f, {1, 1}}});
    pulse.AddState("Pulse", beat);
}

}  // namespace

void RegisterMiniClawScene() { SceneManager::Register("MiniClawMachine", BuildMiniClaw); }

}  // namespace game
