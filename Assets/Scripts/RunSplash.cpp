/*
 * Throws the drops of a splash upwards with random forces, fades them and removes the whole
 * object. Start launches the drops and hands over to Fade, which ends in Destroy about 1.5 seconds
 * later.
 */
#include "Scripts/RunSplash.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace game {

using namespace platform;

void RunSplash::Start() {
    for (Rigidbody2D* drop : Drops) {
        float u = Random::Range(-25.f, 25.f);
        float v = Random::Range(40.f, 80.f);
        if (drop) drop->AddForce({10.f * u, 10.f * v});
    }
    StartRoutine(Fade());
}

Routine RunSplash::Fade() {
    co_await WaitForSeconds(0.5f);
    float a = 1;
    while (a > 0) {
        Color water = Color::Bytes(35, 175, 245);
        water.a = a;
        for (SpriteRenderer* r : spriteRenderer)
            if (r) r->color = water;
        // Alpha falls by the frame's duration, so the fade takes about one second at any frame
        // rate.
        a -= Time::deltaTime();
        co_await NextFrame();
    }
    Destroy(&gameObject());
}

}  // namespace game
