/*
 * Lists the cameras that exist, picks the main one and converts points between world units and
 * screen pixels. Constructor and destructor keep the list, so it holds no destroyed camera. The
 * two conversions undo each other's steps in reverse order and must change together.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"

namespace platform {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Camera*>& Camera::All() { return Registry(); }

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry()) {
        if (!c->isActiveAndEnabled() || c->gameObject().IsPendingDestroy()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // Strictly greater, so among equal depths the camera registered first wins.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

float Camera::pixelsPerUnit() const {
    // The floor keeps the division finite for a zero or negative size; size 5 on a 1080-pixel-high
    // screen gives 108.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return static_cast<float>(Screen::height()) / (2.f * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 cam = transform().position();
    // Minus the camera's rotation: when the camera turns counter-clockwise, the picture turns
    // clockwise.
    float a = -transform().rotation() * mathf::kDeg2Rad;
    Vec2 d = world.xy() - cam.xy();
    Vec2 r{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    float ppu = pixelsPerUnit();
    return {r.x * ppu + Screen::width() * 0.5f, r.y * ppu + Screen::height() * 0.5f, world.z - cam.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 cam = transform().position();
    float ppu = pixelsPerUnit();
    Vec2 r{(screen.x - Screen::width() * 0.5f) / ppu, (screen.y - Screen::height() * 0.5f) / ppu};
    float a = transform().rotation() * mathf::kDeg2Rad;
    Vec2 d{r.x * std::cos(a) - r.y * std::sin(a), r.x * std::sin(a) + r.y * std::cos(a)};
    return {cam.x + d.x, cam.y + d.y, cam.z + screen.z};
}

}  // namespace platform
