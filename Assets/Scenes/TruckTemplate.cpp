/*
 * Assembles a race truck from physics bodies, joints and sprite renderers, and fills in the
 * CarController that drives them. The body object is the root; the wheels, picture holder and
 * nitro flame hang under it, while the smoke is a sibling. Sizes and forces come from the
 * TruckTuning in the options, and CarID decides the object names and the drawing order. The body
 * and wheel renderers get no sprite here, only their slots in the controller.
 */
#include "Scenes/TruckTemplate.h"

#include "Scripts/CarController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using platform::GameObject;
using platform::Vec2;

const TruckTuning& DefaultTruckTuning() {
    static const TruckTuning t{};
    return t;
}

void SetupTruckLayers() {
    platform::Physics2D::IgnoreLayerCollision(kTruckLayer, kSmashedPropLayer, true);
    // This also keeps a truck's wheels from hitting its own hull. With the default tuning a wheel
    // reaches up to -0.75 + 0.5 = -0.25, above the hull's bottom at -0.45.
    platform::Physics2D::IgnoreLayerCollision(kTruckLayer, kTruckLayer, true);
}

// Opponents 1 and 2 get the same names, so a lookup by name can tell the child's truck from an
// opponent but not one opponent from the other.
std::string TruckBodyName(int CarID) { return CarID == 0 ? "CarBody" : "opCarBody"; }
std::string TruckWheelName(int CarID, bool front) {
    std::string n = front ? "WheelFront" : "WheelBack";
    return CarID == 0 ? n : "op" + n;
}

namespace {

// The nitro flame behind the truck: hidden until "NosOn", flickering while it burns.
platform::Animator& MakeNitroFlame(platform::Scene& scene, GameObject& truck, int orderLift) {
    GameObject& holder = scene.CreateObject("NosAnim", &truck);
    // The position is in the truck's local units, so the default scale of 1.4 puts the flame 2.45
    // behind the body's centre. The clips animate the child "Flame" and leave this offset alone.
    holder.transform().SetLocalPosition({-1.75f, -0.25f, 0});
    GameObject& flame = scene.CreateObject("Flame", &holder);
    auto& r = flame.AddComponent<platform::SpriteRenderer>(platform::Sprite::Dot());
    r.color = {1, 0.55f, 0.1f, 0};
    r.sortingOrder = 9 + orderLift;
    flame.transform().SetLocalScale({1.4f, 0.7f, 1});
    auto& anim = holder.AddComponent<platform::Animator>();
    platform::AnimationClip off{"NosOff", false};
    off.Alpha("Flame", {{0, 0}});
    // Alpha stays at 1 for the whole clip; the flicker is the scale swelling from 1.2 to 1.7 and
    // back within 0.2 seconds. First and last keys are equal, so the loop has no jump.
    platform::AnimationClip on{"NosOn", true};
    on.Alpha("Flame", {{0, 1}, {0.2f, 1}})
        .Scale("Flame", {{0, {1.2f, 0.6f}}, {0.1f, {1.7f, 0.8f}}, {0.2f, {1.2f, 0.6f}}});
    anim.AddState("NosOff", off);
    anim.AddState("NosOn", on);
    return anim;
}

// Seven puffs, shown once the child presses gas; they live beside the truck, not on it, so they
// stay where they were puffed.
platform::Transform& MakeSmoke(platform::Scene& scene, GameObject* parent, int CarID, int orderLift) {
    GameObject& smoke = scene.CreateObject(CarID == 0 ? "TyreSmoke" : "opTyreSmoke", parent);
    for (int i = 0; i < 7; ++i) {
        GameObject& puff = scene.CreateObject("Puff" + std::to_string(i), &smoke);
        auto& r = puff.AddComponent<platform::SpriteRenderer>(platform::Sprite::Dot());
        // The puffs start fully transparent and their holder is switched off below, so showing
        // smoke takes both an active holder and a raised alpha.
        r.color = {1, 1, 1, 0};
        r.sortingOrder = 12 + orderLift;
    }
    smoke.SetActive(false);
    return smoke.transform();
}

}  // namespace

GameObject& MakeTruck(platform::Scene& scene, GameObject* parent, const TruckOptions& options) {
    SetupTruckLayers();
    const TruckTuning& t = options.tuning;
    const int id = options.CarID;
    // The opponents are drawn wholly behind the child's truck (and still over the props and stars).
    const int lift = id == 0 ? 0 : -5;

    GameObject& truck = scene.CreateObject(TruckBodyName(id), parent);
    truck.SetLayer(kTruckLayer);
    truck.transform().SetLocalScale({t.scale, t.scale, 1});
    auto& body = truck.AddComponent<platform::Rigidbody2D>();
    body.SetMass(t.bodyMassKg);
    body.SetAngularDrag(t.bodyAngularDragPerSec);
    // A rounded hull over the picture; the wheels hang below it.
    const float hw = t.bodySizeM.x * 0.5f, lo = t.bodyColliderBottomM, hi = t.bodyColliderTopM, cut = 0.25f;
    auto& hull = truck.AddComponent<platform::PolygonCollider2D>(std::vector<Vec2>{
        {-hw + cut, lo}, {hw - cut, lo}, {hw, lo + cut}, {hw, hi - cut},
        {hw - cut, hi}, {-hw + cut, hi}, {-hw, hi - cut}, {-hw, lo + cut}});
    hull.SetMaterial({t.bodyFriction, t.bodyBounciness});
    // The picture rides on a holder of its own, so the finish can bounce it on its springs without
    // moving the body; the antenna rides with it, and the finish's happy face lies over it.
    GameObject& picture = scene.CreateObject(kTruckPictureName, &truck);
    auto& bodyRenderer = picture.AddComponent<platform::SpriteRenderer>();
    bodyRenderer.sortingOrder = 10 + lift;
    GameObject& face = scene.CreateObject(kTruckCheerFaceName, &picture);
    auto& faceRenderer = face.AddComponent<platform::SpriteRenderer>();
    faceRenderer.sortingOrder = 10 + lift;
    faceRenderer.SetEnabled(false);
    auto& screech = truck.AddComponent<platform::AudioSource>(platform::AudioClip::Load("race/screech"));
    screech.volume = 0.8f;

    auto& car = truck.AddComponent<CarController>();
    car.CarID = id;
    car._speed = t.speedDegPerSec;
    car._rb = &body;
    car.spriteRenderer[0] = &bodyRenderer;

    platform::Rigidbody2D* wheels[2] = {};
    for (int i = 0; i < 2; ++i) {
        bool front = i == 1;
        GameObject& w = scene.CreateObject(TruckWheelName(id, front), &truck);
        // The layer is set on the wheel as well as on the body, since each carries a collider of
        // its own.
        w.SetLayer(kTruckLayer);
        w.transform().SetLocalPosition({t.wheelOffsetM[i].x, t.wheelOffsetM[i].y, 0});
        auto& rb = w.AddComponent<platform::Rigidbody2D>();
        rb.SetMass(t.wheelMassKg);
        auto& col = w.AddComponent<platform::CircleCollider2D>(t.wheelRadiusM);
        col.SetMaterial({t.wheelFriction, 0});
        auto& r = w.AddComponent<platform::SpriteRenderer>();
        r.sortingOrder = 11 + lift;
        // The renderer slots have a fixed order: 0 body, 1 rear wheel, 2 front wheel, 3 antenna.
        // Code that dresses the truck has to follow it.
        car.spriteRenderer[1 + i] = &r;
        wheels[i] = &rb;

        auto& joint = truck.AddComponent<platform::WheelJoint2D>();
        joint.SetConnectedBody(&rb);
        joint.SetAnchor(t.wheelOffsetM[i]);
        joint.SetSuspension({t.suspensionHz, t.suspensionDampingRatio, 90});
        // The travel is multiplied by the scale here, while the anchor above stays in the body's
        // local units. By default 0.25 * 1.4 allows 0.35 either way.
        joint.SetLimits(true, -t.suspensionTravelM * t.scale, t.suspensionTravelM * t.scale);
    }
    // Index 0 is the rear wheel and 1 the front, the order of wheelOffsetM; swapping the offsets
    // would swap which wheel the controller takes for which.
    car._wheelR = wheels[0];
    car._wheelF = wheels[1];

    GameObject& antenna = scene.CreateObject("Antena", &picture);
    auto& ar = antenna.AddComponent<platform::SpriteRenderer>();
    ar.sortingOrder = 9 + lift;
    car._antena = &antenna.transform();
    car.spriteRenderer[3] = &ar;

    car.nosAnim = &MakeNitroFlame(scene, truck, lift);
    car._smoke = &MakeSmoke(scene, parent, id, lift);
    return truck;
}

// The options are copied into the returned function, so the template can be kept and run after the
// caller's own options are gone.
platform::Template TruckTemplate(TruckOptions options) {
    return [options](platform::Scene& scene, GameObject* parent) -> GameObject& {
        return MakeTruck(scene, parent, options);
    };
}

}  // namespace game
