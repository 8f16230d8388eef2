#pragma once
// The look the four truck and level screens share: the backdrop, the star counter, the big round
// buttons, the paged grid with its arrows, the large truck on its wheels, and the unlock panel.
// Scene data only: layout and pictures, no rules.
#include <string>

#include "Scenes/SceneParts.h"
#include "Scripts/TruckPicture.h"
#include "platform/core/Math.h"

namespace platform {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

namespace game::garage_look {

inline constexpr float kRoundButton = 170;  // big round buttons, well over a child's fingertip
inline constexpr float kCornerButton = 160;

// The screen's middle: the 1920 x 1080 layout, scaled down as one to fit a screen of another shape
// (the corners, placed with the safe anchors, stay outside it). Its content keeps 30 units clear of
// the layout's edges and of the corner buttons.
platform::RectTransform& MakeStage(platform::Canvas& canvas);
// Corner controls, on the canvas itself: "Back" top left and, beside it, further round buttons
// numbered from 1.
platform::Button& CornerButton(platform::Canvas& canvas, const std::string& name, const std::string& base,
                               const std::string& icon, int place);

platform::Image& Backdrop(platform::Canvas& canvas, const std::string& sprite);
using scene_parts::Label;
using scene_parts::Picture;
// The star total top right: a star on a dark plate; returns the text.
platform::Text& StarCounter(platform::Canvas& canvas);
// A round button with an icon on it.
platform::Button& RoundButton(platform::GameObject& parent, const std::string& name, const std::string& base,
                              const std::string& icon, platform::Vec2 pos, float size = kRoundButton);

// The grid's scroll area "Grid" with its "Content"; the arrows "PrevPage" and "NextPage" beside it.
struct Grid {
    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* content = nullptr;
    platform::GameObject* prev = nullptr;
    platform::GameObject* next = nullptr;
    platform::Button* prevButton = nullptr;
    platform::Button* nextButton = nullptr;
};
Grid MakeGrid(platform::GameObject& root, platform::Vec2 pos, platform::Vec2 size, float arrowX);

// A truck picture: the body with two wheels and an antenna mount, drawn at `unitsPerMetre`.
struct TruckLook {
    platform::RectTransform* root = nullptr;
    platform::Image* body = nullptr;
    platform::Image* wheels[2] = {nullptr, nullptr};
    platform::RectTransform* mount = nullptr;
    platform::Image* antenna = nullptr;
    AntennaMountScale mountScale;
};
TruckLook MakeTruck(platform::GameObject& parent, const std::string& name, platform::Vec2 pos, float unitsPerMetre);

// The unlock panel "UnlockPanel": a card with a message, the watch-advert button "WatchAd" and the
// close button "CloseUnlock" (the car selection's star window has "CloseShop"); starts hidden and
// letting fingers through.
struct UnlockLook {
    platform::CanvasGroup* group = nullptr;
    platform::Text* message = nullptr;
    platform::Button* watchAd = nullptr;
    platform::Button* close = nullptr;
    platform::GameObject* adText = nullptr;
};
UnlockLook MakeUnlockPanel(platform::GameObject& root, const std::string& message);

}  // namespace game::garage_look
