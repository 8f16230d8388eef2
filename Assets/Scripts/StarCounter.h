#pragma once
// One per level: flies star icons from a point of the track into the race's star counter and pays
// the race controller when each lands. A single star sounds a little higher each time in a row.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
class AudioSource;
}  // namespace platform

namespace game {

class GameController;
class QuestController;

class StarCounter : public platform::Behaviour {
public:
    platform::Camera* cam = nullptr;
    int iconID = 0;  // next icon, cycling 0 … 5
    GameController* gameController = nullptr;
    std::vector<platform::RectTransform*> starIcon;  // 6, taken from the race controller
    std::vector<platform::AudioSource*> starAudio;
    platform::RectTransform* starTarget = nullptr;
    platform::Canvas* myCanvas = nullptr;
    float myPitch = 1;
    QuestController* questController = nullptr;  // the level's counter, set by the track

    // Pays StarsAmt icons' worth from a world point: 1 for a star, 3 (10 stars) for a crushed car.
    void RunStar(platform::Vec3 GetPos, int StarsAmt);

protected:
    void Start() override;

private:
    platform::Routine MoveStar(platform::RectTransform* myStar, float delay, int Amt);
};

}  // namespace game
