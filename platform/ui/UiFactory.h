#pragma once
// Short helpers for scene builders. Positions and sizes are canvas units on the 1920 × 1080
// reference, relative to the parent's centre (anchors and pivot at the middle).
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {
class Scene;
class GameObject;
class Canvas;
class Image;
class Text;
class Button;
class CanvasGroup;
class ScrollRect;
class RectTransform;
class ParticleSystem;
}  // namespace platform

namespace platform::ui {

// A full-screen canvas object named "Canvas" (sortingOrder orders several).
Canvas& MakeCanvas(Scene& scene, const std::string& name = "Canvas", int sortingOrder = 0);
// An empty UI box (a panel, a group root).
RectTransform& MakeRect(GameObject& parent, const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100});
RectTransform& MakeRect(Canvas& parent, const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100});
// Size {0,0}: the sprite's own size.
Image& MakeImage(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos = {}, Vec2 size = {});
Image& MakeImage(Canvas& parent, const std::string& name, const Sprite* sprite, Vec2 pos = {}, Vec2 size = {});
Text& MakeText(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos = {},
               Vec2 size = {600, 100}, int fontSize = 48);
Text& MakeText(Canvas& parent, const std::string& name, const std::string& text, Vec2 pos = {},
               Vec2 size = {600, 100}, int fontSize = 48);
// An Image with a Button on the same object; the image is its target graphic.
Button& MakeButton(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos = {}, Vec2 size = {});
Button& MakeButton(Canvas& parent, const std::string& name, const Sprite* sprite, Vec2 pos = {}, Vec2 size = {});
// A box with a CanvasGroup (a window that fades or locks as one).
CanvasGroup& MakeGroup(GameObject& parent, const std::string& name, Vec2 pos = {}, Vec2 size = {1920, 1080});
CanvasGroup& MakeGroup(Canvas& parent, const std::string& name, Vec2 pos = {}, Vec2 size = {1920, 1080});
// Particles drawn by the canvas (UiParticles) from a point at `pos`; they wait for Play, and every
// setting of the returned system is in canvas units.
ParticleSystem& MakeParticles(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos = {});
// A horizontal scroll area with a "Content" child of contentSize; drags move the content.
ScrollRect& MakeScrollArea(GameObject& parent, const std::string& name, Vec2 pos, Vec2 viewSize, Vec2 contentSize);
ScrollRect& MakeScrollArea(Canvas& parent, const std::string& name, Vec2 pos, Vec2 viewSize, Vec2 contentSize);

}  // namespace platform::ui
