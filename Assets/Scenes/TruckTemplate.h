#pragma once
// The race truck: a body with two wheels on sprung wheel joints, its CarController, sprites,
// nitro flame and tyre smoke. The physics tuning lives in TruckTuning.
//
// Layers: every part of a truck is on kTruckLayer; trucks pass through each other (so the
// opponents never shove the child off the track) and do not touch kSmashedPropLayer, where a
// smashed prop goes.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace game {

class CarController;

constexpr int kTruckLayer = 8;
// Children of the truck body: the holder of its picture and antenna, and on it the happy face
// the finish shows (a renderer left off until then).
inline constexpr const char* kTruckPictureName = "BodyPicture";
inline constexpr const char* kTruckCheerFaceName = "CheerFace";
constexpr int kSmashedPropLayer = 9;

struct TruckTuning {
    float scale = 1.4f;                  // the whole truck, over the 3.2 × 1.7 picture
    float bodyMassKg = 6.0f;
    float wheelMassKg = 1.0f;            // each
    float bodyFriction = 0.3f;
    float wheelFriction = 0.9f;
    float bodyBounciness = 0.0f;
    float bodyAngularDragPerSec = 0.5f;
    float suspensionHz = 4.0f;
    float suspensionDampingRatio = 0.7f;
    float suspensionTravelM = 0.25f;     // ± along the axis, before scale
    float wheelRadiusM = 0.5f;           // before scale
    platform::Vec2 bodySizeM{3.2f, 1.7f};  // picture size, before scale
    // The body's collider is a rounded hull over the picture, before scale (local units).
    float bodyColliderBottomM = -0.45f;
    float bodyColliderTopM = 0.8f;
    platform::Vec2 wheelOffsetM[2] = {{-1.05f, -0.75f}, {1.05f, -0.75f}};  // rear, front
    float speedDegPerSec = 1000;         // CarController::_speed
};

const TruckTuning& DefaultTruckTuning();

struct TruckOptions {
    int CarID = 0;  // 0 the child's truck ("CarBody", "WheelBack", "WheelFront"), 1 and 2 opponents
    TruckTuning tuning = DefaultTruckTuning();
};

// Makes one truck under `parent` (or at the scene root); the root object is the body and carries
// the CarController. Sprites are left empty until SetCarSprites dresses it.
platform::GameObject& MakeTruck(platform::Scene& scene, platform::GameObject* parent, const TruckOptions& options);
platform::Template TruckTemplate(TruckOptions options);

// The layer matrix the trucks need; MakeTruck applies it, and it is safe to call again.
void SetupTruckLayers();

// The object names of truck CarID's parts.
std::string TruckBodyName(int CarID);
std::string TruckWheelName(int CarID, bool front);

}  // namespace game
