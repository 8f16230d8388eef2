#pragma once
// The timer bar of the memory eggs and the jigsaw: a running clock against the best time saved
// under its key (hundredths of a second, 0 = none yet). The bar fills as the clock nears the record
// and stays full past it; a game quicker than the record (or the first one) becomes the record.
// Children the scene gives it: 0 the bar (hidden while there is no record), 2 the best-time text.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class Image;
class Text;
}  // namespace platform

namespace game {

class TimerBar : public platform::Behaviour {
public:
    float minutes = 0;
    float seconds = 0;      // 0 … 59
    float miliseconds = 0;  // hundredths within the current second
    float miliCounter = 0;  // elapsed hundredths
    float miliBest = 0;     // saved record in hundredths; 0 = none
    platform::Text* Timer = nullptr;
    platform::Animator* NewBest = nullptr;
    bool GameStarted = false;
    bool doBar = false;
    std::string TimerType = "Puzzle";
    platform::Image* TimerVal = nullptr;

    void StartCount(std::string timerType, std::string BestTxt);
    void StopCount();
    // Seconds as "mm:ss:hh" (minutes, seconds, hundredths).
    static std::string FormatTime(float time);

protected:
    void Update() override;

private:
    void ShowClock();
};

}  // namespace game
