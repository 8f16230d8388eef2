#pragma once
// The car wash "CarWash": a truck drives in dirty, and the child works through eight tools in turn
// (leaf blower, stain wash, hose, soap, the brush that runs by itself, wax, polish, wheel
// cleaner), dragging each over the truck. Each tool fills five stars; the fifth brings the next
// tool. After the last one the truck celebrates and the end buttons come up. Nothing is saved.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class RectTransform;
}  // namespace platform

namespace game {

class AdManager;
class CarWashTool0;
class CarWashTool1;
class CarWashTool2;
class CarWashTool3;
class CarWashTool4;
class CarWashTool5;
class CarWashTool6;
class CarWashTool7;

class CarWashManager : public platform::Behaviour {
public:
    static constexpr int kTools = 8;
    static constexpr int kBrush = 4;
    static constexpr float kHandOffset = 50;  // the tool works just left of the finger
    static constexpr float kTrayEdge = -300;  // touches left of this are on the tray

    // Clips, by index.
    enum Clip { kFinish = 8, kToolChange = 9, kTap = 10, kArrival = 11 };

    platform::RectTransform* MainTruck = nullptr;
    std::array<platform::RectTransform*, 2> Wheels{};
    platform::RectTransform* mainCanvas = nullptr;
    platform::Camera* mainCamera = nullptr;
    std::array<platform::RectTransform*, kTools> ObjectToMove{};
    platform::AudioSource* audioSource = nullptr;
    std::array<const platform::AudioClip*, 12> audioClip{};
    CarWashTool0* carWashTool0 = nullptr;
    CarWashTool1* carWashTool1 = nullptr;
    CarWashTool2* carWashTool2 = nullptr;
    CarWashTool3* carWashTool3 = nullptr;
    CarWashTool4* carWashTool4 = nullptr;
    CarWashTool5* carWashTool5 = nullptr;
    CarWashTool6* carWashTool6 = nullptr;
    CarWashTool7* carWashTool7 = nullptr;
    platform::Animator* animStarRating = nullptr;
    platform::Animator* Tools = nullptr;
    platform::Animator* ToolBut = nullptr;
    platform::Animator* Truck = nullptr;
    std::array<platform::Template, 4> TruckPrefabs{};
    platform::AudioSource* starAudio = nullptr;
    platform::GameObject* EndGroup = nullptr;
    platform::GameObject* butback = nullptr;
    platform::Animator* handAnim = nullptr;
    int myStarRating = 0;
    int ObjMoveID = 0;
    bool isMoving = false;
    bool AllowMove = false;
    int TruckID = 1;
    bool AllowTap = true;
    bool HandVisible = false;
    AdManager* adManager = nullptr;

    void GoToScene(std::string SceneName);
    void SetStarRating();
    void RunRotateBrushSound(bool TurnOn);

    // The object the finger drags is named "Tool" while it is the current one.
    static constexpr const char* kCurrentToolName = "Tool";

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine NextTool();
    platform::Routine RunEnd();
    platform::Routine TruckEnter();
    void SwitchTool(bool on);
    void ShowHand(bool on);
    void NameCurrentTool();
    std::array<std::string, kTools> toolNames_;
};

}  // namespace game
