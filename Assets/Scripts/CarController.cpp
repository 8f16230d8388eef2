/*
 * Turns the gas value into wheel spin on each physics step and runs the truck's blinking,
 * righting, nitro and smoke beside it. Other code sets GiveGas and isFinished and calls the jump
 * and nitro methods; FixedUpdate acts on the result. _speed is shared: both kinds of nitro change
 * it, and the drive step multiplies it by the gas. CarID splits the last part of the step, with
 * smoke for truck 0 and the nitro countdown for the others.
 */
#include "Scripts/CarController.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace game {

using platform::Vec2;
using platform::Vec3;

void CarController::Start() {
    BlinkRate = platform::Random::Range(90, 140);
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    _rb = gameObject().GetComponent<platform::Rigidbody2D>();
}

void CarController::SetCarSprites(const platform::Sprite* Car0, const platform::Sprite* Car1, Vec2 AntenaPos,
                                  const platform::Sprite* WheelSprite, const platform::Sprite* AntenaSprite) {
    // Kept for ShowBody, which swaps between the two while blinking and expects an index of 0 or
    // 1.
    CarSprites = {Car0, Car1};
    if (spriteRenderer[0]) spriteRenderer[0]->sprite = Car0;
    if (spriteRenderer[1]) spriteRenderer[1]->sprite = WheelSprite;
    if (spriteRenderer[2]) spriteRenderer[2]->sprite = WheelSprite;
    if (spriteRenderer[3]) spriteRenderer[3]->sprite = AntenaSprite;
    if (_antena) _antena->SetLocalPosition({AntenaPos.x, AntenaPos.y, 0});
}

void CarController::JumpCar() {
    if (_rb) _rb->AddForceAtPosition({0, kJumpForce}, transform().position().xy());
}

// Has no timer: the countdown in FixedUpdate skips truck 0, so the caller must pass false to end
// it. At gas 1 the wheels turn at 1500 during nitro and 1250 afterwards, not at the scene-set
// speed again.
void CarController::ApplyNos(bool setit) {
    if (setit) {
        if (nosAnim) nosAnim->Play("NosOn");
        _speed = kNitroSpeed;
        if (_rb) _rb->AddForce({kNitroForce, 0});
    } else {
        if (nosAnim) nosAnim->Play("NosOff");
        _speed = kAfterNitroSpeed;
    }
}

void CarController::RunNitro() {
    // A call during a running nitro is ignored, so it neither refills the counter nor pushes the
    // truck again.
    if (NitroRunning) return;
    NitroRunning = true;
    NitroCounter = 1;
    if (nosAnim) nosAnim->Play("NosOn");
    _speed = kNitroSpeed;
    if (_rb) _rb->AddForce({kNitroForce, 0});
}

void CarController::ShowBody(int which) {
    if (spriteRenderer[0]) spriteRenderer[0]->sprite = CarSprites[which];
}

void CarController::FixedUpdate() {
    // Blink: body B for 20 steps in every BlinkRate + 1.
    ++BlinkCounter;
    if (BlinkCounter > BlinkRate) {
        ShowBody(1);
        BlinkCounter = 0;
    }
    if (BlinkCounter == kBlinkSteps) ShowBody(0);

    // Upright: turn back slowly once tilted past 45°, whichever way is shorter.
    if (_rb) {
        // The comparisons take the angle as 0 to 360: at 60° the body is turned by -100, at 300°
        // by +100. Within 45° of level it is left alone.
        float a = transform().localRotation();
        if (a > 45 && a < 180) _rb->SetAngularVelocity(-100);
        else if (a < 315 && a > 180) _rb->SetAngularVelocity(100);
    }

    // Drive: negative turns the wheels so that the truck goes right.
    if (GiveGas != 0) {
        // -100 is a marker, not an amount of gas; multiplied by the speed it would spin the wheels
        // wildly. Gas 1 at speed 1000 gives -1000, brake gives +1000, and gas 0 skips this block
        // so the wheels roll freely.
        float w = GiveGas == -100 ? 0.f : -(GiveGas * _speed);
        if (_wheelF) _wheelF->SetAngularVelocity(w);
        if (_wheelR) _wheelR->SetAngularVelocity(w);
    }

    if (CarID == 0) {
        // Compares with the last step so that holding the gas down starts the smoke once, not on
        // every step.
        if (GiveGas != PrevGas) {
            if (GiveGas == 1) RunSmoke();
            PrevGas = GiveGas;
        }
    } else if (isFinished && NitroRunning) {
        if (nosAnim) nosAnim->Play("NosOff");
        NitroRunning = false;
        _speed = kAfterNitroSpeed;
    } else if (NitroRunning) {
        if (NitroCounter > 0) {
            // From 1 this takes 134 steps to fall to zero or below; the step after that switches
            // the nitro off.
            NitroCounter -= 0.0075f;
        } else {
            if (nosAnim) nosAnim->Play("NosOff");
            NitroRunning = false;
            _speed = kAfterNitroSpeed;
        }
    }
}

void CarController::RunSmoke() {
    if (SmokeRunning || !_smoke) return;
    if (audioSource) audioSource->Play();
    SmokeRunning = true;
    _smoke->gameObject().SetActive(true);
    Vec3 at = _wheelR ? _wheelR->transform().position() : transform().position();
    _smoke->SetPosition({at.x, at.y - 1, 0});
    for (platform::Transform* puff : _smoke->children()) {
        // Gathers the puffs at the wheel again before TyreSmoke reads their start positions;
        // otherwise they would set off from where the last run left them.
        puff->SetPosition(_smoke->position());
        puff->SetLocalScale({0.5f, 0.5f, 1});
        if (auto* r = puff->gameObject().GetComponent<platform::SpriteRenderer>()) r->color = {1, 1, 1, 0.75f};
    }
    StartRoutine(TyreSmoke());
}

platform::Routine CarController::TyreSmoke() {
    struct Puff {
        platform::Transform* t;
        Vec3 start, end;
    };
    std::vector<Puff> puffs;
    for (platform::Transform* p : _smoke->children()) {
        Vec3 s = p->localPosition();
        float u = platform::Random::Range(0.f, 2.f);
        float v = platform::Random::Range(-2.f, 5.f);
        puffs.push_back({p, s, {s.x - u, s.y + v, s.z}});
    }
    float t = 0;
    while (t < 1) {
        // Runs from 0 to 1 in about a second. The cap makes the last frame land exactly on scale 2
        // and full transparency; halfway it is scale 1.25 and alpha 0.375.
        t = std::min(1.f, t + platform::Time::deltaTime());
        for (auto& p : puffs) {
            p.t->SetLocalPosition(Vec3::Lerp(p.start, p.end, t));
            p.t->SetLocalScale({0.5f + 1.5f * t, 0.5f + 1.5f * t, 1});
            if (auto* r = p.t->gameObject().GetComponent<platform::SpriteRenderer>()) r->color = {1, 1, 1, 0.75f - 0.75f * t};
        }
        co_await platform::NextFrame();
    }
    // Lets RunSmoke start again; until here it turns down new requests, so two routines never move
    // the same puffs.
    SmokeRunning = false;
}

}  // namespace game
