#pragma once

namespace game {
// "MazeDrop" (after the bonus round, spends maze balls, pays stars) and "MiniMaze" (the hub's free
// variant with animal pictures).
void RegisterMazeDropScenes();
}  // namespace game
