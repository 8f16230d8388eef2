/*
 * Builds keyframe clips and samples their tracks at a given time. The builder methods all end in
 * Track, which sorts the keys by time before storing them, and the sampling code depends on that
 * order. Vector and colour keys are split into one float track per component, so sampling handles
 * plain floats or sprites. Builders return the clip itself, so calls can be chained.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

// Reads only the last key of each list, which is the latest one only while the lists are sorted. A
// track without keys gives 0.
float AnimationTrack::lastTime() const {
    float t = 0;
    if (!keys.empty()) t = std::max(t, keys.back().time);
    if (!sprites.empty()) t = std::max(t, sprites.back().time);
    return t;
}

float AnimationTrack::Evaluate(float t) const {
    if (keys.empty()) return 0;
    // Times outside the keys hold the end values. These two returns also guarantee that the search
    // below finds a key with another one before it.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than t. With keys at 0, 1 and 3, t = 1 gives b at 3 and a
    // at 1, so u is 0 and the value is exactly that of the key at 1.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (interpolation == Interpolation::Step || b.time <= a.time) return a.value;
    float u = (t - a.time) / (b.time - a.time);
    // Eases in and out with zero slope at both keys: u = 0.25 becomes 0.15625, while 0.5 stays
    // 0.5.
    if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

const platform::Sprite* AnimationTrack::EvaluateSprite(float t) const {
    // Before the first key its sprite already shows; null comes back for an empty list or a key
    // that holds null.
    const platform::Sprite* out = sprites.empty() ? nullptr : sprites.front().sprite;
    for (const SpriteKeyframe& k : sprites) {
        if (k.time > t) break;
        out = k.sprite;
    }
    return out;
}

float AnimationClip::duration() const {
    // A positive length overrides the keys, even when they run longer; otherwise the latest key of
    // any track decides.
    if (length > 0) return length;
    float d = 0;
    for (const AnimationTrack& t : tracks) d = std::max(d, t.lastTime());
    return d;
}

AnimationClip& AnimationClip::Track(AnimationTrack t) {
    // Stable, so keys sharing a time keep the order they were given in, and a jump can be written
    // as two keys at one time.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    std::stable_sort(t.sprites.begin(), t.sprites.end(),
                     [](const SpriteKeyframe& a, const SpriteKeyframe& b) { return a.time < b.time; });
    tracks.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::Float(const std::string& path, AnimProperty p, std::vector<Keyframe> keys, Interpolation i) {
    AnimationTrack t;
    t.path = path;
    t.property = p;
    t.interpolation = i;
    t.keys = std::move(keys);
    return Track(std::move(t));
}

namespace {
std::vector<Keyframe> Axis(const std::vector<std::pair<float, Vec2>>& keys, bool x) {
    std::vector<Keyframe> out;
    for (auto& [t, v] : keys) out.push_back({t, x ? v.x : v.y});
    return out;
}
}  // namespace

AnimationClip& AnimationClip::Position(const std::string& path, const std::vector<std::pair<float, Vec2>>& keys) {
    Float(path, AnimProperty::PositionX, Axis(keys, true));
    return Float(path, AnimProperty::PositionY, Axis(keys, false));
}

AnimationClip& AnimationClip::Rotation(const std::string& path, std::vector<Keyframe> keys) {
    return Float(path, AnimProperty::Rotation, std::move(keys));
}

AnimationClip& AnimationClip::Scale(const std::string& path, const std::vector<std::pair<float, Vec2>>& keys) {
    Float(path, AnimProperty::ScaleX, Axis(keys, true));
    return Float(path, AnimProperty::ScaleY, Axis(keys, false));
}

AnimationClip& AnimationClip::Tint(const std::string& path, const std::vector<std::pair<float, Color>>& keys) {
    std::vector<Keyframe> r, g, b, a;
    for (auto& [t, c] : keys) {
        r.push_back({t, c.r});
        g.push_back({t, c.g});
        b.push_back({t, c.b});
        a.push_back({t, c.a});
    }
    Float(path, AnimProperty::ColorR, std::move(r));
    Float(path, AnimProperty::ColorG, std::move(g));
    Float(path, AnimProperty::ColorB, std::move(b));
    // The fourth track drives the same property as Alpha, so using both on one path gives two
    // tracks for it.
    return Float(path, AnimProperty::Alpha, std::move(a));
}

AnimationClip& AnimationClip::Alpha(const std::string& path, std::vector<Keyframe> keys) {
    return Float(path, AnimProperty::Alpha, std::move(keys));
}

AnimationClip& AnimationClip::Active(const std::string& path, const std::vector<std::pair<float, bool>>& keys) {
    std::vector<Keyframe> k;
    for (auto& [t, on] : keys) k.push_back({t, on ? 1.f : 0.f});
    // Step keeps the value at exactly 0 or 1; blending would produce fractions between keys.
    return Float(path, AnimProperty::Active, std::move(k), Interpolation::Step);
}

AnimationClip& AnimationClip::Sprites(const std::string& path, std::vector<SpriteKeyframe> keys) {
    AnimationTrack t;
    t.path = path;
    t.property = AnimProperty::Sprite;
    t.interpolation = Interpolation::Step;
    t.sprites = std::move(keys);
    return Track(std::move(t));
}

}  // namespace platform
