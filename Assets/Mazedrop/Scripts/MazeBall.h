#pragma once
// The maze drop's ball: counts bumper hits, lands in a slot, closes the launch lane behind it.
// A ball that somehow rests off the slots for 5 s is nudged free, so a drop always ends.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Rigidbody2D;
class AudioSource;
class GameObject;
}  // namespace platform

namespace game {

class MazeDrop;

class MazeBall : public platform::Behaviour {
public:
    static constexpr float kRestSeconds = 5;    // at rest off the slots this long: nudge
    static constexpr float kRestSpeed = 0.05f;  // m/s; slower than this counts as resting

    platform::Rigidbody2D* _rb = nullptr;
    platform::Transform* _rt = nullptr;
    MazeDrop* dropController = nullptr;
    platform::AudioSource* audioSource = nullptr;  // bounce
    platform::GameObject* WallReset = nullptr;     // closes the launch lane
    bool GameStarted = true;                       // the lane is still open
    platform::Vec2 origpos{};

    void ResetBall();
    // Slot number and star value of a slot trigger's name; false for any other name.
    static bool SlotOf(const std::string& name, int& TargetStar, int& AddStars);

    int nudges() const { return nudges_; }
    bool landed() const { return landed_; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    bool landed_ = false;  // one landing per drop
    float restSeconds_ = 0;
    int nudges_ = 0;
};

}  // namespace game
