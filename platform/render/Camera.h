#pragma once
// An orthographic camera: it looks at its transform's x, y (z only orders), turned by its z rotation.
// orthographicSize is half the view height in world units; the width follows the screen's shape.
// Screen points are pixels of the game area, origin bottom-left, y up.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;
    Color backgroundColor = Color::Bytes(49, 77, 121);
    int depth = 0;  // with several cameras, the highest depth that is live is main

    // The camera tagged "MainCamera", else the live camera with the highest depth; null when none.
    static Camera* main();
    static const std::vector<Camera*>& All();

    float aspect() const;
    float pixelsPerUnit() const;  // screen pixels per world unit
    // x, y in screen pixels; z is the distance in front of the camera (world z − camera z).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The inverse; z of the input is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The world box the camera sees (ignoring rotation: the box around the rotated view).
    Vec2 viewSize() const { return {orthographicSize * 2 * aspect(), orthographicSize * 2}; }
};

}  // namespace platform
