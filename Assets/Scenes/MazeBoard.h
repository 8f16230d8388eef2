#pragma once
// The maze drop's board in the world, in metres (the camera shows 10.8 m of height, so one metre
// is 100 canvas units): the walls with the dome on top, the launch lane on the right with its
// "WallClose" trigger and the lane wall that closes behind the ball, the pegs, the bumpers named
// "AddPoints", the five slots with their "EndCollider1" … "EndCollider5" triggers, and the ball.
// The board's picture (maze/board) is drawn to the same measures.
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Scene;
class GameObject;
class Rigidbody2D;
}  // namespace platform

namespace game {

class MazeBall;

namespace maze_board {
inline constexpr float kLeft = -4.2f;       // inside of the left wall
inline constexpr float kRight = 4.2f;       // inside of the lane's outer wall
inline constexpr float kLaneInner = 3.5f;   // the wall between the lane and the board
inline constexpr float kFloor = -4.0f;      // the slots' floor
inline constexpr float kLaneFloor = -2.4f;  // the ball's rest in the lane stands on this
inline constexpr float kShoulder = 2.6f;    // where the side walls meet the dome
inline constexpr float kDomeHeight = 1.9f;  // the dome's top is this far above the shoulder
inline constexpr float kLaneTop = 1.8f;     // top of the lane's inner wall
inline constexpr float kBallRadius = 0.25f;
inline constexpr float kPegRadius = 0.1f;
inline constexpr float kBumperRadius = 0.35f;
inline constexpr float kSlotWallTop = -3.0f;
inline constexpr float kBallGravityScale = 1.5f;
inline constexpr platform::Vec2 kBallStart{(kLaneInner + kRight) / 2, kLaneFloor + kBallRadius + 0.01f};
}  // namespace maze_board

struct MazeBoardParts {
    platform::GameObject* ball = nullptr;
    platform::Rigidbody2D* ballBody = nullptr;
    MazeBall* mazeBall = nullptr;
    platform::GameObject* wallReset = nullptr;
    std::vector<platform::GameObject*> bumpers;
    std::vector<platform::Vec2> slotCentres;  // world x of each slot's middle, at the floor
};

// Peg and bumper centres, in world metres (pegs too near a bumper are left out).
std::vector<platform::Vec2> MazePegs();
std::vector<platform::Vec2> MazeBumpers();
// The wedges on the side walls, each a line of points from the wall and back to it.
std::vector<std::vector<platform::Vec2>> MazeDeflectors();

// Builds the board's bodies and pictures under `parent` (the scene root when null).
MazeBoardParts BuildMazeBoard(platform::Scene& scene);

}  // namespace game
