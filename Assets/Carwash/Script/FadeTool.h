#pragma once
// The shape every fading tool of the car wash shares: numbered targets found by the tool's trigger
// area, each with a done flag, an in-contact flag, an alpha (0 … 255) and its image, taken from
// the target the first time it is met. Every physics step while the tool is on, each target in
// contact and not done moves its alpha by the tool's step and shows it; past the end value it is done.
#include <array>
#include <string>

#include "Carwash/Script/WashTargets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
class Image;
}

namespace game {

class CarWashManager;

struct FadeRule {
    const char* prefix;  // targets are named prefix + 0 … N − 1
    float start;         // alpha at creation
    float step;          // per physics step
    float end;           // done there
    bool keepContact;    // a target once touched goes on changing after the tool has left it
};

template <int N>
class FadeTool : public platform::Behaviour {
public:
    static constexpr int kTargets = N;

    CarWashManager* carWashManager = nullptr;
    bool IsOn = false;
    std::array<bool, N> done{};
    std::array<bool, N> contact{};
    std::array<float, N> alpha{};
    std::array<platform::Image*, N> image{};
    int myCount = 0;
    // Splashes or bubbles thrown while the tool is on (scene-set, may be none).
    platform::ParticleSystem* workParticles = nullptr;

    const FadeRule& rule() const { return rule_; }

    void OnTriggerEnter2D(platform::Collider2D& other) override {
        const int k = carwash::TargetNumber(other.gameObject().name(), rule_.prefix, N);
        if (k < 0 || done[k]) return;
        if (!image[k]) {
            image[k] = carwash::ImageOf(other);
            Met(k, other);
        }
        contact[k] = true;
    }
    void OnTriggerExit2D(platform::Collider2D& other) override {
        if (rule_.keepContact) return;
        const int k = carwash::TargetNumber(other.gameObject().name(), rule_.prefix, N);
        if (k >= 0) contact[k] = false;
    }
    // The soap is switched by its flag alone, so the particles follow the flag.
    void Update() override {
        if (!workParticles || workParticles->isEmitting() == IsOn) return;
        if (IsOn)
            workParticles->Play();
        else
            workParticles->Stop();
    }
    void FixedUpdate() override {
        if (!IsOn) return;
        for (int k = 0; k < N; ++k) {
            if (!contact[k] || done[k]) continue;
            const bool finished = carwash::FadeStep(alpha[k], rule_.step, rule_.end);
            Stepped(k);
            if (finished) {
                done[k] = true;
                Done(k);
            }
            carwash::ShowAlpha(image[k], alpha[k]);
        }
    }

protected:
    explicit FadeTool(FadeRule rule) : rule_(rule) { alpha.fill(rule.start); }
    // The first contact with target k.
    virtual void Met(int, platform::Collider2D&) {}
    // After every step of target k.
    virtual void Stepped(int) {}
    // Target k has just finished; its alpha may still be changed here before it is shown.
    virtual void Done(int k) = 0;

private:
    FadeRule rule_;
};

}  // namespace game
