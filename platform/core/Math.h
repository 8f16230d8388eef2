/*
 * Plain value arithmetic with no shared state: operators return new values, apart from the
 * compound assignments, and equality compares the floats exactly. Interpolation comes in two
 * kinds: the vector and colour versions follow t beyond 0 … 1, while the scalar ones in mathf
 * clamp it first.
 */
#pragma once
// Small value types shared by every facility: 2D/3D vectors, colours and a few float helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // A vector too short to have a dependable direction gives (0, 0) instead of a division by
    // nearly zero, so the result is not always of length 1.
    Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at depth 0
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Colour components 0 … 1; Color32(r, g, b, a) takes 8-bit components (value ÷ 255).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with no alpha, so a fade from White to Clear changes only the alpha: halfway is (1, 1,
    // 1, 0.5), with no darkening towards black.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Components are not clamped: 255 gives 1, and 510 would give 2.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

namespace mathf {
constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;
// The lower bound is applied last, so it wins if lo is greater than hi.
inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Never overshoots: from 2 towards 10 by 3 gives 5, then 8, then exactly 10, because the last gap
// of 2 is within maxDelta. A negative maxDelta moves away from the target.
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Wraps t into [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
// Angle in degrees brought into [0, 360).
inline float WrapAngle(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360 in a float; it is returned as 0 to
    // keep the range half open.
    return r >= 360.f ? 0.f : r;
}
// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference of -340 wraps to 20. From 10 to 350 it is 340, which the
    // next line turns into -20; exactly 180 stays positive.
    float d = Repeat(target - current, 360.f);
    return d > 180.f ? d - 360.f : d;
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}
}  // namespace mathf

}  // namespace platform
