#pragma once
// Pieces of screen the memory eggs and the jigsaw share: the timer bar at the top, the finish
// panel with "PlayAgain" and "Leave", the back button, and the labels the games write in.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game {

class TimerBar;

namespace minigame {

// A group over the whole screen, hidden until a game starts, holding the timer bar at the top:
// child 0 the bar, 1 the clock ("Clock"), 2 the best time ("Best"), 3 the record trophy.
TimerBar& MakeTimerBar(platform::GameObject& canvasRoot);

// Where the finish panel stands: wide under the middle with the buttons side by side, or tall
// beside a picture worth seeing, with the buttons one above the other.
enum class PanelPlace { Middle, Right };

// The finish panel ("FinishScreen", hidden): "PlayAgain" and "Leave" call `go` with the scene.
// It keeps fingers off what lies behind; in the middle it also dims it.
platform::GameObject& MakeFinishPanel(platform::GameObject& canvasRoot, const std::string& replayScene,
                                      const std::function<void(std::string)>& go, PanelPlace place);

// "Back", top left, to the hub.
platform::GameObject& MakeBackButton(platform::GameObject& canvasRoot,
                                     const std::function<void(std::string)>& go);

// A bold outlined label that reads over pictures.
platform::Text& Label(platform::GameObject& parent, const std::string& name, const std::string& text,
                      platform::Vec2 pos, platform::Vec2 size, int fontSize);

// The screen's backdrop picture, stretched over the screen.
void Backdrop(platform::GameObject& canvasRoot, const std::string& sprite);

}  // namespace minigame
}  // namespace game
