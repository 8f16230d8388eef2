/*
 * Runs the finish party from one clock that starts when the race reports GameOver. The confetti
 * and the happy face start once; after that each frame compares the clock with the firework's
 * burst times, the cheer's delay and the hops. started_, bangs_ and cheered_ keep each of these
 * from playing twice.
 */
#include "Scripts/FinishCelebration.h"

#include <cmath>

#include "Scripts/CarController.h"
#include "Scripts/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace game {

using namespace platform;

void FinishCelebration::Update() {
    if (!race) return;
    if (!started_) {
        if (!race->GameOver) return;
        started_ = true;
        for (ParticleSystem* c : confetti)
            if (c) c->Play();
        if (happyFace && truck && truck->CarSprites[1]) {
            happyFace->sprite = truck->CarSprites[1];
            happyFace->SetEnabled(true);
        }
    }
    t_ += Time::deltaTime();

    // A bang with each burst of the first firework (the two burst together).
    if (ParticleSystem* f = fireworks[0]; f && firework && audioSource)
        while (bangs_ < f->bursts.size() && t_ >= f->bursts[bangs_].time) {
            audioSource->PlayOneShot(firework, 0.8f);
            ++bangs_;
        }
    if (!cheered_ && t_ >= kCheerAfter) {
        cheered_ = true;
        const AudioClip* c = race->myPos == 1 ? cheer : jingle;
        if (c && audioSource) audioSource->PlayOneShot(c);
    }

    // Bounces on the springs: up and down, squashed a little on landing.
    if (truckPicture) {
        // At t_ = 1.125, s = (1.125 - 0.3) / 0.55 = 1.5: the top of the second hop, y = 0.35 * 1 *
        // 0.85 = 0.2975. After the fourth hop y and squash stay 0, so the picture rests at its
        // plain place and size.
        const float s = (t_ - kHopsFrom) / kHopSeconds;
        float y = 0, squash = 0;
        if (s > 0 && s < kHops) {
            const float phase = s - std::floor(s);
            y = kHopHeight * std::sin(phase * 3.14159265f) * (1 - 0.15f * std::floor(s));
            squash = phase > 0.85f || phase < 0.1f ? 0.06f : 0;
        }
        truckPicture->SetLocalPosition({0, y, 0});
        truckPicture->SetLocalScale({1 + squash, 1 - squash, 1});
    }
}

}  // namespace game
