/*
 * Plays a sound and spawns drops when an object named WheelFront hits the puddle. isAvailable goes
 * false before either, so further contacts are ignored until the Rearm routine sets it back after
 * its wait.
 */
#include "Scripts/WaterSplash.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace game {

using namespace platform;

void WaterSplash::OnCollisionEnter2D(Collision2D& collision) {
    if (!isAvailable || !collision.gameObject || collision.gameObject->name() != "WheelFront") return;
    isAvailable = false;
    if (audioSource) audioSource->Play();
    if (WaterDrops) {
        GameObject& drops = Instantiate(WaterDrops, collision.gameObject->transform().position());
        drops.transform().SetRotation(0);
    }
    StartRoutine(Rearm());
}

Routine WaterSplash::Rearm() {
    co_await WaitForSeconds(1.5f);
    isAvailable = true;
}

}  // namespace game
