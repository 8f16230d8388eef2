#pragma once
// The picture of a track's ground: earth filled down from the ground line, and a surface strip
// (grass, snow, sand …) laid along it. Built from plain sprites: upright columns for the earth,
// one turned strip per ground segment for the surface.
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace game {

struct GroundColumn {
    float x0, x1;  // left and right edge
    float top;     // up to here; the ground line is never below it over [x0, x1]
};

// Upright columns from `bottom` up to the ground line, narrow enough on slopes that the notch
// left between a column's top and the line is at most `maxNotch` high (the surface strip covers
// it). Straight drops give no column.
std::vector<GroundColumn> GroundColumns(const std::vector<platform::Vec2>& leftToRight, float maxNotch);

struct GroundColors {
    platform::Color earth;
    platform::Color surface;
};
GroundColors ThemeGroundColors(int theme);

// Adds the ground picture under `parent`.
void BuildGroundPicture(platform::Scene& scene, platform::GameObject& parent,
                        const std::vector<platform::Vec2>& leftToRight, float bottom, int theme);

}  // namespace game
