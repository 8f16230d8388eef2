/*
 * Lets a canvas draw a ParticleSystem: Awake takes the system out of world drawing and settles its
 * simulation space, and Draw passes the particles on in the graphic's colour, multiplied by the
 * tint and the group's alpha.
 */
#include "platform/ui/UiParticles.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleDraw.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"

namespace platform {

ParticleSystem* UiParticles::system() const { return gameObject().GetComponent<ParticleSystem>(); }

void UiParticles::Awake() {
    ParticleSystem* ps = system();
    if (!ps) return;
    ps->drawnInWorld = false;
    // A simulation space that is already set is kept; the canvas is used when there is none.
    if (ps->simulateInWorld && !ps->simulationSpace)
        if (Canvas* c = canvas()) ps->simulationSpace = &c->transform();
}

void UiParticles::Draw(render::DrawContext& dc, float groupAlpha) {
    ParticleSystem* ps = system();
    if (!ps || !ps->enabled() || ps->particleCount() == 0) return;
    Color c = color * tint;
    c.a *= groupAlpha;
    if (c.a <= 0) return;
    // A canvas's tree is laid out in screen pixels, so world positions are screen positions.
    const Transform* space = ps->Space();
    render::DrawParticles(
        dc, *ps,
        {[](Vec2 p) { return p; }, space ? space->lossyScale().x : 1.f, space ? space->rotation() : 0.f, c});
}

}  // namespace platform
