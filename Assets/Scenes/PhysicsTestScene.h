#pragma once
// "PhysicsTest": a flat and hilly test track with one truck that drives itself with gas held and a
// camera that follows it. Also the ground helpers the truck tests drive on.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace game {

void RegisterPhysicsTestScene();
void BuildPhysicsTestScene(platform::Scene& scene);

// The test track's surface, left to right: 300 units flat, then rolling hills to x = 1000.
std::vector<platform::Vec2> TestTrackSurface();
// A static ground object whose top surface is `leftToRight` (friction 0.6, as the tracks use).
platform::GameObject& MakeGround(platform::Scene& scene, const std::vector<platform::Vec2>& leftToRight,
                                 const char* name = "Ground");

}  // namespace game
