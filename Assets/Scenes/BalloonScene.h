#pragma once

namespace game {
// "Balloon": the balloon pop bonus round after a race.
void RegisterBalloonScene();
}
