#pragma once
// Particles on a canvas: drawn in their place in the tree (over what comes before them, under what
// comes after) and faded with their groups, instead of under the canvas by the world pass. The
// simulation is the ParticleSystem on the same object; unless told otherwise its particles are left
// behind in the root canvas's space, in canvas units, so drops thrown from a moving tool stay where
// they were thrown.
#include "platform/ui/Graphic.h"

namespace platform {

class ParticleSystem;

class UiParticles : public Graphic {
public:
    UiParticles() { raycastTarget = false; }
    ParticleSystem* system() const;

    void Awake() override;
    void Draw(render::DrawContext& dc, float groupAlpha) override;
    bool Raycast(Vec2) const override { return false; }
};

}  // namespace platform
