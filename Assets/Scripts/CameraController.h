#pragma once
// The race camera: follows the child's truck with a lead to the right, moves the backdrop layers
// at their own rates, zooms out while gassing, holds sideways after the finish, and shakes.
#include <array>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace game {

class CameraController : public platform::Behaviour {
public:
    platform::Transform* target = nullptr;  // the child's truck
    platform::Camera* _camera = nullptr;
    std::vector<platform::Transform*> _bg;  // backdrop layers, in order
    float toZoom = 5;                       // 5 normal, 7 gassing, 6 after the finish
    bool AllowZoom = false;
    std::array<float, 2> prevXY{};
    int VibeOn = 1;

    void ShakeIt();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    platform::Routine ZoomCam();
    platform::Routine ShakeCamera();
};

}  // namespace game
