#pragma once
// A clip: key tracks on the animated object or on objects below it (by path "Child/Sub", "" = itself),
// built in code by scene builders:
//   AnimationClip pulse{"Pulse", true};
//   pulse.Scale("", {{0, {1, 1}}, {0.5f, {1.2f, 1.2f}}, {1, {1, 1}}}).Alpha("Glow", {{0, 1}, {1, 0}});
// Position keys move a UI object's anchoredPosition, any other object's local position.
// Colour and alpha keys go to the object's Image/Text, else its SpriteRenderer; alpha goes to its
// CanvasGroup first when it has one. Sprite keys go to the Image, else the SpriteRenderer.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class AnimProperty { PositionX, PositionY, PositionZ, Rotation, ScaleX, ScaleY, ColorR, ColorG, ColorB, Alpha,
                          Active, Sprite, FillAmount };
enum class Interpolation { Linear, Step, Smooth };

struct Keyframe {
    float time = 0;
    float value = 0;
};
struct SpriteKeyframe {
    float time = 0;
    const platform::Sprite* sprite = nullptr;
};

struct AnimationTrack {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;          // sorted by time
    std::vector<SpriteKeyframe> sprites; // for AnimProperty::Sprite
    float Evaluate(float t) const;
    const platform::Sprite* EvaluateSprite(float t) const;
    float lastTime() const;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    float length = 0;  // seconds; 0 means the time of the last key
    std::vector<AnimationTrack> tracks;

    AnimationClip() = default;
    AnimationClip(std::string n, bool looped, float len = 0) : name(std::move(n)), loop(looped), length(len) {}

    float duration() const;
    AnimationClip& Track(AnimationTrack t);
    AnimationClip& Float(const std::string& path, AnimProperty p, std::vector<Keyframe> keys,
                         Interpolation i = Interpolation::Linear);
    AnimationClip& Position(const std::string& path, const std::vector<std::pair<float, Vec2>>& keys);
    AnimationClip& Rotation(const std::string& path, std::vector<Keyframe> keys);  // degrees, not wrapped
    AnimationClip& Scale(const std::string& path, const std::vector<std::pair<float, Vec2>>& keys);
    AnimationClip& Tint(const std::string& path, const std::vector<std::pair<float, Color>>& keys);  // r, g, b, a
    AnimationClip& Alpha(const std::string& path, std::vector<Keyframe> keys);
    AnimationClip& Active(const std::string& path, const std::vector<std::pair<float, bool>>& keys);
    AnimationClip& Sprites(const std::string& path, std::vector<SpriteKeyframe> keys);
};

}  // namespace platform
