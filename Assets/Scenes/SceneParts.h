#pragma once
// Small building blocks every screen's builder uses: pictures that take no taps, bold labels, the
// dark number plate, the breathing pulse on the button to press next, a button that leaves.
// Scene data only: layout and pictures, no rules.
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {
class Camera;
class Canvas;
class GameObject;
class Image;
class Scene;
}  // namespace platform

namespace game::scene_parts {

// The scene's main camera ("Main Camera", tagged MainCamera): orthographic, `size` world units
// from the middle to the top, looking from `at`.
platform::Camera& MainCamera(platform::Scene& scene, platform::Vec3 at, float size, platform::Color background);

// The dark ink the menu and its windows write in.
inline const platform::Color kInk = platform::Color::Bytes(43, 35, 64);

// A picture that keeps its shape and lets taps through.
platform::Image& Picture(platform::GameObject& parent, const std::string& name, const std::string& sprite,
                         platform::Vec2 pos, platform::Vec2 size);
// Bold white-on-outline text, for numbers and words over pictures.
platform::Text& Label(platform::GameObject& parent, const std::string& name, const std::string& s,
                      platform::Vec2 pos, platform::Vec2 size, int fontSize,
                      platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// Bold text in the windows' ink.
platform::Text& InkLabel(platform::GameObject& parent, const std::string& name, const std::string& s,
                         platform::Vec2 pos, platform::Vec2 size, int fontSize);
// An ink label in the selected language that follows a language switch.
platform::Text& Words(platform::GameObject& parent, const std::string& name, const std::string& entry,
                      platform::Vec2 pos, platform::Vec2 size, int fontSize);
// A dark rounded plate that a white number reads well on.
platform::Image& Plate(platform::GameObject& parent, const std::string& name, platform::Vec2 pos,
                       platform::Vec2 size);
// A slow breathing scale, so the button a child should press next catches the eye.
void Pulse(platform::GameObject& g, float amount, float seconds);
// The menu truck "MenuCar", parked bottom left on its wheels (truck pictures come without them).
platform::Image& ParkedTruck(platform::GameObject& root);
// The top banner advert takes the middle of the top edge. A top-corner control reaching `reach`
// units in from its side edge would pass under it on a narrow screen: this is how much further down
// it goes to sit just below the banner (0 where it fits beside it).
float BannerDrop(platform::Canvas& canvas, float reach);
// A picture button (shape kept); its onClick is the caller's.
platform::Button& PictureButton(platform::GameObject& parent, const std::string& name,
                                const std::string& sprite, platform::Vec2 pos, platform::Vec2 size);

// A picture button that leaves for `target` through the screen's own GoToScene.
template <class Screen>
platform::Button& SceneButton(platform::GameObject& parent, Screen& screen, const std::string& name,
                              const std::string& sprite, platform::Vec2 pos, platform::Vec2 size,
                              const std::string& target) {
    platform::Button& b = PictureButton(parent, name, sprite, pos, size);
    b.onClick = [&screen, target] { screen.GoToScene(target); };
    return b;
}

}  // namespace game::scene_parts
