#pragma once
// The glass case both claw screens are built in: room, case, heap of prize balls on real physics,
// the claw with its jaws, the steering and grab buttons, the back button and the finish panel with
// the backdrop the won prize is shown on. Each screen gives its heap and adds its finish buttons.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Scene;
class Sprite;
}  // namespace platform

namespace game {

class ClawBall;
class ClawMachine;

struct ClawHeap {
    int prizeCount = 10;
    float ballRadius = 60;       // case units
    float pictureWidth = 80;     // the picture inside a ball, case units across
    const platform::Sprite* samplePicture = nullptr;  // sizes the pictures (all of one size)
    // Truck pictures come without wheels: the wheel picture and where its two go on a picture
    // (in the picture's own world units); none for other pictures.
    const platform::Sprite* wheel = nullptr;
    platform::Vec2 wheelOffsets[2] = {};
    // Adds the screen's prize behaviour to ball i.
    std::function<void(platform::GameObject& ball, int i)> addPrize;
};

struct ClawCaseParts {
    platform::Canvas* canvas = nullptr;
    platform::GameObject* caseRoot = nullptr;
    platform::RectTransform* finishButtons = nullptr;  // the screen puts its finish buttons here
};

ClawCaseParts BuildClawCase(platform::Scene& scene, ClawMachine& machine, const ClawHeap& heap);

// A finish-panel button that leaves for `target`.
platform::Button& ClawSceneButton(platform::RectTransform& parent, ClawMachine& machine, const std::string& name,
                                  const std::string& icon, const std::string& plate, platform::Vec2 pos, float size,
                                  const std::string& target);

}  // namespace game
