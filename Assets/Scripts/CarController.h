#pragma once
// One per truck in the race: dresses it from the catalogue, drives its two wheels from a gas
// value, keeps it from flipping over, jumps, fires nitro, blinks, and puffs tyre smoke when the
// child presses gas. The controller sits on the truck body object ("CarBody" / "opCarBody"); the
// wheels ("WheelBack"/"WheelFront", "opWheelBack"/"opWheelFront") are its children.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Rigidbody2D;
class Transform;
class AudioSource;
class Sprite;
class SpriteRenderer;
class Animator;
}  // namespace platform

namespace game {

class CarController : public platform::Behaviour {
public:
    platform::Rigidbody2D* _wheelF = nullptr;  // scene-set
    platform::Rigidbody2D* _wheelR = nullptr;  // scene-set
    platform::Rigidbody2D* _rb = nullptr;      // own body, taken at start
    float _speed = 1000;                       // scene-set: wheel turn rate, degrees per second at gas 1
    float GiveGas = 0;  // 1 gas, -1 brake, 0 free, -100 held still, 0.1 … 1.2 opponents
    float PrevGas = 0;
    platform::Transform* _antena = nullptr;  // scene-set: the antenna mount
    platform::Transform* _smoke = nullptr;   // scene-set: tyre smoke with 7 puff children
    bool SmokeRunning = false;
    platform::AudioSource* audioSource = nullptr;  // own source, taken at start (tyre screech)
    std::array<const platform::Sprite*, 2> CarSprites{};  // [0] body A, [1] body B
    std::array<platform::SpriteRenderer*, 4> spriteRenderer{};  // scene-set: body, wheel, wheel, antenna
    platform::Animator* nosAnim = nullptr;  // scene-set: "NosOn" / "NosOff"
    int CarID = 0;                          // scene-set: 0 the child's truck, 1 and 2 the opponents
    int BlinkRate = 90;
    int BlinkCounter = 0;
    bool NitroRunning = false;
    float NitroCounter = 1;
    bool isFinished = false;

    static constexpr float kJumpForce = 3500;   // upwards, for one physics step
    static constexpr float kNitroForce = 2000;  // forwards, for one physics step
    static constexpr float kNitroSpeed = 1500;
    static constexpr float kAfterNitroSpeed = 1250;
    static constexpr int kBlinkSteps = 20;

    void SetCarSprites(const platform::Sprite* Car0, const platform::Sprite* Car1, platform::Vec2 AntenaPos,
                       const platform::Sprite* WheelSprite, const platform::Sprite* AntenaSprite);
    void JumpCar();
    void ApplyNos(bool setit);  // the child's nitro; the race controller runs the meter
    void RunNitro();            // an opponent's nitro, which runs out by itself

    void Start() override;
    void FixedUpdate() override;

private:
    void RunSmoke();
    platform::Routine TyreSmoke();
    void ShowBody(int which);
};

}  // namespace game
