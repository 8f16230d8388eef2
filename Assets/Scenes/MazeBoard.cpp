#include "Scenes/MazeBoard.h"

#include <cmath>
#include <string>

#include "Mazedrop/Scripts/MazeBall.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;
using namespace maze_board;

namespace {

// Surfaces: the ball is light and lively, the walls take some of its speed, bumpers kick back.
constexpr PhysicsMaterial2D kBallSurface{0.2f, 0.35f};
constexpr PhysicsMaterial2D kWallSurface{0.1f, 0.3f};
constexpr PhysicsMaterial2D kPegSurface{0.1f, 0.45f};
constexpr PhysicsMaterial2D kBumperSurface{0.0f, 0.95f};
constexpr float kBallDrag = 0.15f;  // 1/s: a wild launch calms down on its way to the slots

constexpr float kSlotWidth = (kLaneInner - kLeft) / 5;

// A picture at a world place: `metres` across (the picture keeps its shape).
SpriteRenderer& Picture(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                        Vec2 at, float metres, int order) {
    GameObject& g = scene.CreateObject(name, parent);
    g.transform().SetLocalPosition({at.x, at.y, 0});
    const Sprite* s = Sprite::Find(sprite);
    SpriteRenderer& r = g.AddComponent<SpriteRenderer>(s);
    r.sortingOrder = order;
    if (s && s->width() > 0) {
        const float w = static_cast<float>(s->width()) / s->pixelsPerUnit();
        g.transform().SetLocalScale({metres / w, metres / w, 1});
    }
    return r;
}

GameObject& Walls(Scene& scene, GameObject& board, const std::string& name, std::vector<Vec2> points) {
    GameObject& g = scene.CreateObject(name, &board);
    g.AddComponent<EdgeCollider2D>(std::move(points), false).SetMaterial(kWallSurface);
    return g;
}

std::vector<Vec2> Outline() {
    // Floor, left wall, dome, lane's outer wall, lane floor.
    std::vector<Vec2> p{{kLaneInner, kFloor}, {kLeft, kFloor}, {kLeft, kShoulder}};
    constexpr int kDomeSteps = 48;
    for (int i = kDomeSteps - 1; i > 0; --i) {
        const float a = 3.14159265f * static_cast<float>(i) / kDomeSteps;
        p.push_back({kRight * std::cos(a), kShoulder + kDomeHeight * std::sin(a)});
    }
    p.push_back({kRight, kShoulder});
    p.push_back({kRight, kLaneFloor});
    p.push_back({kLaneInner, kLaneFloor});
    return p;
}

}  // namespace

std::vector<Vec2> MazeBumpers() {
    // Two under the dome knock a fast ball off it into the pegs; four among the pegs.
    return {{-1.4f, 3.85f}, {-2.0f, 0.45f}, {1.0f, 0.45f}, {-0.5f, -0.95f}, {2.5f, -0.95f}};
}

std::vector<std::vector<Vec2>> MazeDeflectors() {
    return {{{kLeft, 2.3f}, {-3.6f, 1.6f}, {kLeft, 1.3f}},
            {{kLaneInner, 0.9f}, {2.9f, 0.2f}, {kLaneInner, -0.1f}}};
}

namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = mathf::Clamp01(Vec2::Dot(p - a, ab) / Vec2::Dot(ab, ab));
    return Vec2::Distance(p, a + ab * t);
}

}  // namespace

std::vector<Vec2> MazePegs() {
    // Staggered rows; a peg leaves a ball's width free around every bumper and the deflector, so
    // nothing can wedge.
    const std::vector<Vec2> bumpers = MazeBumpers();
    const std::vector<std::vector<Vec2>> deflectors = MazeDeflectors();
    constexpr float kClear = kBumperRadius + kPegRadius + 2 * kBallRadius + 0.05f;
    constexpr float kClearOfWall = kPegRadius + 2 * kBallRadius + 0.05f;
    std::vector<Vec2> pegs;
    for (int row = 0; row < 6; ++row) {
        const float y = 1.5f - 0.7f * static_cast<float>(row);
        const bool even = row % 2 == 0;
        const int count = even ? 7 : 6;
        for (int j = 0; j < count; ++j) {
            const Vec2 p{(even ? -3.5f : -3.0f) + static_cast<float>(j), y};
            bool free = true;
            for (Vec2 b : bumpers) free = free && Vec2::Distance(p, b) >= kClear;
            for (const std::vector<Vec2>& d : deflectors)
                for (size_t k = 0; k + 1 < d.size(); ++k)
                    free = free && DistanceToSegment(p, d[k], d[k + 1]) >= kClearOfWall;
            if (free) pegs.push_back(p);
        }
    }
    return pegs;
}

MazeBoardParts BuildMazeBoard(Scene& scene) {
    MazeBoardParts parts;
    GameObject& board = scene.CreateObject("Board");
    Picture(scene, &board, "BoardPicture", "maze/board", {0, 0.25f}, 8.8f, -5);

    Walls(scene, board, "Walls", Outline());
    Walls(scene, board, "LaneWall", {{kLaneInner, kFloor}, {kLaneInner, kLaneTop}});
    // Wedges on the side walls throw a ball coming down along a wall back across the pegs.
    for (const std::vector<Vec2>& d : MazeDeflectors()) Walls(scene, board, "Deflector", d);
    for (int i = 1; i < 5; ++i) {
        const float x = kLeft + kSlotWidth * static_cast<float>(i);
        Walls(scene, board, "SlotWall" + std::to_string(i), {{x, kFloor}, {x, kSlotWallTop}});
    }

    // The lane's gate: slants down into the board, so a ball on it rolls off to the pegs.
    const Vec2 gateA{kLaneInner, kLaneTop}, gateB{kRight, kLaneTop + 0.5f};
    GameObject& gate = Walls(scene, board, "WallReset", {gateA, gateB});
    {
        SpriteRenderer& r = Picture(scene, &gate, "GatePicture", "maze/lane_gate", (gateA + gateB) * 0.5f,
                                    Vec2::Distance(gateA, gateB) + 0.12f, 2);
        r.transform().SetLocalRotation(std::atan2(gateB.y - gateA.y, gateB.x - gateA.x) * 57.29578f);
    }
    gate.SetActive(false);
    parts.wallReset = &gate;

    // Passed once the ball is over the dome's shoulder, well clear of the lane.
    GameObject& close = scene.CreateObject("WallClose", &board);
    close.transform().SetLocalPosition({2.7f, 3.3f, 0});
    close.AddComponent<BoxCollider2D>(Vec2{1.2f, 2.4f}).SetTrigger(true);

    for (Vec2 p : MazePegs()) {
        GameObject& peg = scene.CreateObject("Peg", &board);
        peg.transform().SetLocalPosition({p.x, p.y, 0});
        peg.AddComponent<CircleCollider2D>(kPegRadius).SetMaterial(kPegSurface);
        Picture(scene, &peg, "PegPicture", "maze/peg", {}, 2 * kPegRadius + 0.08f, 0);
    }

    for (Vec2 p : MazeBumpers()) {
        GameObject& bumper = scene.CreateObject("AddPoints", &board);
        bumper.transform().SetLocalPosition({p.x, p.y, 0});
        bumper.AddComponent<CircleCollider2D>(kBumperRadius).SetMaterial(kBumperSurface);
        SpriteRenderer& flash = Picture(scene, &bumper, "Flash", "maze/bumper_flash", {}, 1.4f, 0);
        flash.color.a = 0;
        Picture(scene, &bumper, "Face", "maze/bumper", {}, 2 * kBumperRadius + 0.1f, 1);
        // A hit: the bumper swells and glows, then settles.
        Animator& anim = bumper.AddComponent<Animator>();
        AnimationClip idle{"Idle", false};
        idle.Alpha("Flash", {{0, 0}});
        anim.AddState("Idle", idle);
        AnimationClip hit{"Hit", false};
        const Vec2 face = bumper.transform().Find("Face")->localScale().xy();
        hit.Scale("Face", {{0, face}, {0.06f, face * 1.3f}, {0.2f, face * 0.92f}, {0.32f, face}})
            .Alpha("Flash", {{0, 1}, {0.3f, 0}});
        anim.AddState("Hit", hit);
        parts.bumpers.push_back(&bumper);
    }

    for (int i = 0; i < 5; ++i) {
        const float x = kLeft + kSlotWidth * (static_cast<float>(i) + 0.5f);
        // Low in the slot, so the ball stops where it lies.
        GameObject& end = scene.CreateObject("EndCollider" + std::to_string(i + 1), &board);
        end.transform().SetLocalPosition({x, kFloor + 0.1f, 0});
        end.AddComponent<BoxCollider2D>(Vec2{kSlotWidth - 0.2f, 0.2f}).SetTrigger(true);
        parts.slotCentres.push_back({x, kFloor});
    }

    // The ball waits in the lane, held until the plunger lets go.
    GameObject& ball = scene.CreateObject("Ball", &board);
    ball.transform().SetLocalPosition({kBallStart.x, kBallStart.y, 0});
    Rigidbody2D& body = ball.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    body.SetGravityScale(kBallGravityScale);
    body.SetDrag(kBallDrag);
    body.SetContinuous(true);
    ball.AddComponent<CircleCollider2D>(kBallRadius).SetMaterial(kBallSurface);
    Picture(scene, &ball, "BallPicture", "bonus/maze_ball", {}, 2 * kBallRadius + 0.04f, 5);
    MazeBall& mazeBall = ball.AddComponent<MazeBall>();
    mazeBall._rb = &body;
    mazeBall._rt = &ball.transform();
    mazeBall.WallReset = &gate;
    mazeBall.audioSource = &ball.AddComponent<AudioSource>(AudioClip::Load("maze/bounce"));
    parts.ball = &ball;
    parts.ballBody = &body;
    parts.mazeBall = &mazeBall;
    return parts;
}

}  // namespace game
