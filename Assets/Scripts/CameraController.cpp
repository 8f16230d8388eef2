/*
 * Eases the camera towards the target every frame, then shifts the backdrop by the target's own
 * movement and eases the zoom towards toZoom. The value 6 in toZoom also acts as a switch that
 * stops sideways following and the backdrop. ShakeIt runs beside this and touches only the
 * rotation.
 */
#include "Scripts/CameraController.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"

namespace game {

using namespace platform;

void CameraController::Start() {
    VibeOn = PlayerPrefs::GetInt("VibeOn", 1);
    _camera = gameObject().GetComponent<Camera>();
    StartRoutine(ZoomCam());
    if (target) prevXY = {target->position().x, target->position().y};
}

Routine CameraController::ZoomCam() {
    co_await WaitForSeconds(2);
    AllowZoom = true;
}

void CameraController::LateUpdate() {
    if (!target) return;
    // Share of the gap closed this frame: 0.25 at 60 frames a second. The clamp keeps a slow frame
    // from overshooting the target.
    const float f = mathf::Clamp01(Time::deltaTime() * 15);
    const Vec3 cam = transform().position();
    const Vec3 t = target->position();
    // After the finish (zoom 6) the camera only follows up and down.
    const Vec3 goal = toZoom != 6 ? Vec3{t.x + 4.5f, t.y, -10} : Vec3{cam.x, t.y, -10};
    const Vec3 moved{cam.x + (goal.x - cam.x) * f, cam.y + (goal.y - cam.y) * f, cam.z + (goal.z - cam.z) * f};
    transform().SetPosition(moved);
    if (toZoom != 6) {
        const float dx = t.x - prevXY[0];
        const float dy = t.y - prevXY[1];
        for (size_t i = 0; i < _bg.size(); ++i) {
            Transform* layer = _bg[i];
            if (!layer) continue;
            Vec3 p = layer->position();
            if (i == 3) {
                p = {moved.x, moved.y, 0};
            } else {
                // If the target moves 2 units right, layer 0 moves 0.4 and layer 1 moves 0.8;
                // layer 3 sits on the camera instead.
                const float k = static_cast<float>(i + 1);
                p = {p.x + k * 0.2f * dx, p.y + k * 0.05f * dy, 0};
            }
            layer->SetPosition(p);
        }
        prevXY = {t.x, t.y};
    }
    if (AllowZoom && _camera) {
        const float size = _camera->orthographicSize;
        _camera->orthographicSize = size + (toZoom - size) * mathf::Clamp01(Time::deltaTime() * 5);
    }
}

void CameraController::ShakeIt() {
    if (VibeOn == 1) Vibration::Vibrate();
    StartRoutine(ShakeCamera());
}

Routine CameraController::ShakeCamera() {
    constexpr float kSegment = 0.075f;
    for (float goal : {3.f, -3.f, 3.f, -3.f, 0.f}) {
        const float from = mathf::DeltaAngle(0, transform().localRotation());  // signed, so −3° stays −3°
        float elapsed = 0;
        while (elapsed < kSegment) {
            transform().SetLocalRotation(from + (goal - from) * (elapsed / kSegment));
            co_await NextFrame();
            elapsed += Time::deltaTime();
        }
    }
    // The loop leaves each segment without setting its exact goal, so this removes the last bit of
    // tilt.
    transform().SetLocalRotation(0);
}

}  // namespace game
