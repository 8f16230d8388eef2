/*
 * Builds a drivable test track with a truck on it and a camera that trails the truck. The list of
 * surface points is the single source of the track: the collider and the green strips are both
 * made from it, so what is seen matches what is driven on. The truck is created before the camera,
 * because the follower needs its transform.
 */
#include "Scenes/PhysicsTestScene.h"

#include <cmath>

#include "Scenes/TruckTemplate.h"
#include "Scripts/CarController.h"
#include "Scripts/Cars.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace game {

using platform::Vec2;

namespace {

// Keeps the camera on the truck with a little lead, as the race camera does.
class FollowTruck : public platform::Behaviour {
public:
    platform::Transform* target = nullptr;
    // Late update runs after the ordinary updates, so the camera reacts to where the truck is in
    // this frame.
    void LateUpdate() override {
        if (!target) return;
        platform::Vec3 p = transform().position(), t = target->position();
        // At 60 frames a second the camera covers 15 / 60 = a quarter of the remaining distance
        // per frame. The clamp stops it from overshooting when a frame lasts longer than 1/15
        // second.
        float f = platform::mathf::Clamp01(platform::Time::deltaTime() * 15);
        transform().SetPosition({p.x + (t.x + 4.5f - p.x) * f, p.y + (t.y - p.y) * f, -10});
    }
};

}  // namespace

std::vector<Vec2> TestTrackSurface() {
    std::vector<Vec2> p;
    // Steps are whole numbers, which a float holds exactly, so the point at x = 300 is surely
    // included.
    for (float x = -20; x <= 300; x += 10) p.push_back({x, 0});
    for (float x = 302; x <= 1000; x += 2) {
        float u = x - 300;
        // Each wave is faded in, over 40 and 60 units. The second has a phase of 1, so without the
        // fade the track would jump by about 1 unit where the flat part ends.
        float y = 2.5f * std::sin(u * 0.05f) * std::min(1.f, u / 40) + 1.2f * std::sin(u * 0.13f + 1) * std::min(1.f, u / 60);
        p.push_back({x, y});
    }
    return p;
}

platform::GameObject& MakeGround(platform::Scene& scene, const std::vector<Vec2>& leftToRight, const char* name) {
    auto& g = scene.CreateObject(name);
    auto& edge = g.AddComponent<platform::EdgeCollider2D>();
    edge.SetGroundPoints(leftToRight);
    edge.SetMaterial({0.6f, 0});
    return g;
}

void BuildPhysicsTestScene(platform::Scene& scene) {
    auto surface = TestTrackSurface();
    auto& ground = MakeGround(scene, surface);
    // Ground pictures: one white strip per segment, tinted grass green.
    for (size_t i = 0; i + 1 < surface.size(); ++i) {
        Vec2 a = surface[i], b = surface[i + 1];
        auto& strip = scene.CreateObject("Strip", &ground);
        auto& r = strip.AddComponent<platform::SpriteRenderer>(platform::Sprite::White());
        r.color = platform::Color::Bytes(88, 170, 60);
        float len = Vec2::Distance(a, b);
        // The strip is 2 units thick and its centre is lowered by 1, which puts its top edge on
        // the surface.
        strip.transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2 - 1, 0});
        strip.transform().SetRotation(std::atan2(b.y - a.y, b.x - a.x) * platform::mathf::kRad2Deg);
        float ppu = platform::Sprite::White()->pixelsPerUnit();
        float w = platform::Sprite::White()->width() / ppu, h = platform::Sprite::White()->height() / ppu;
        // Scale is the wanted size divided by the sprite's own size in units. The extra 0.05 makes
        // neighbours overlap and hides the seams.
        strip.transform().SetLocalScale({(len + 0.05f) / w, 2 / h, 1});
    }

    auto& truck = MakeTruck(scene, nullptr, TruckOptions{});
    truck.transform().SetPosition({0, 2.5f, 0});
    auto* car = truck.GetComponent<CarController>();
    const Cars& cars = Cars::Get();
    // Antenna 1 is used below, so at least two are needed; otherwise the truck keeps the look
    // MakeTruck gave it.
    if (!cars.Empty() && !cars.Wheels.empty() && cars.Antenas.size() > 1)
        car->SetCarSprites(cars.carSpritesA[0], cars.carSpritesB[0], cars.AntenaPos[0], cars.Wheels[0], cars.Antenas[1]);
    car->GiveGas = 1;

    auto& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    auto& c = cam.AddComponent<platform::Camera>();
    c.orthographicSize = 7;
    c.backgroundColor = platform::Color::Bytes(150, 210, 255);
    // This is already the spot the follower aims for, so the view does not slide at the start.
    cam.transform().SetPosition({4.5f, 2.5f, -10});
    cam.AddComponent<FollowTruck>().target = &truck.transform();
}

void RegisterPhysicsTestScene() { platform::SceneManager::Register("PhysicsTest", BuildPhysicsTestScene); }

}  // namespace game
