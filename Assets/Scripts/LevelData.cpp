/*
 * Reads a track from JSON and answers how high its ground is at a given x. ParseLevel is strict
 * about the ground and lenient about the rest: a bad ground point rejects the whole level, while a
 * bad star, prop or decoration is dropped and other bad fields keep a default. The left-to-right
 * order it enforces is what GroundY relies on.
 */
#include "Scripts/LevelData.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

using platform::Vec2;
using nlohmann::json;

// Finds the first segment that spans x and interpolates along it: between (0,0) and (10,5), x = 4
// gives 2. Beyond either end the height of the nearest end point carries on level.
float LevelData::GroundY(float x) const {
    if (ground.empty()) return 0;
    for (size_t i = 0; i + 1 < ground.size(); ++i) {
        Vec2 a = ground[i], b = ground[i + 1];
        if (x < a.x || x > b.x) continue;
        // Near-vertical segments are kept out of this division, with the same 0.05 limit the
        // ground picture uses.
        if (b.x - a.x > 0.05f) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        // Inside a straight drop or a wall: the foot of it.
        return std::min(a.y, b.y);
    }
    return x < ground.front().x ? ground.front().y : ground.back().y;
}

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Accepts an array of at least two numbers and ignores extra ones. Finiteness is tested after the
// conversion, since 1e300 is valid JSON but does not fit a float.
std::optional<Vec2> Point(const json& j) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
    Vec2 p{j[0].get<float>(), j[1].get<float>()};
    if (!Finite(p.x) || !Finite(p.y)) return std::nullopt;
    return p;
}

// A value of the wrong type counts as missing: "theme": "3" gives the fallback, not 3.
template <class T>
T Field(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->get<std::string>() : fallback;
    } else {
        if (!it->is_number()) return fallback;
        T v = it->get<T>();
        if constexpr (std::is_floating_point_v<T>)
            if (!Finite(v)) return fallback;
        return v;
    }
}

}  // namespace

std::optional<LevelData> ParseLevel(const std::string& jsonText) {
    // The false turns exceptions off, so broken text comes back as a discarded value, tested next.
    json j = json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    LevelData level;
    level.name = Field<std::string>(j, "name", "");
    level.theme = Field<int>(j, "theme", 0);
    auto g = j.find("ground");
    if (g == j.end() || !g->is_array()) return std::nullopt;
    for (const json& p : *g) {
        auto v = Point(p);
        if (!v) return std::nullopt;
        // The ground runs left to right; a point going back would fold the chain over itself.
        if (!level.ground.empty() && v->x < level.ground.back().x) return std::nullopt;
        // Distance is measured from the last point kept, so tiny steps still add up: at 0, 0.004,
        // 0.008 and 0.012 the first and last stay.
        if (!level.ground.empty() && Vec2::Distance(*v, level.ground.back()) < 0.01f) continue;
        level.ground.push_back(*v);
    }
    // Checked after near-duplicates are dropped, because those can leave a single point and no
    // segment.
    if (level.ground.size() < 2) return std::nullopt;
    level.groundBottom = Field<float>(j, "groundBottom", -20.f);
    if (auto it = j.find("start"); it != j.end())
        if (auto v = Point(*it)) level.start = *v;
    // Needs the finished ground list, so it must follow the loop above. It stands unless the file
    // gives a valid finish.
    level.finish = {900, level.GroundY(900)};
    if (auto it = j.find("finish"); it != j.end())
        if (auto v = Point(*it)) level.finish = *v;
    if (auto it = j.find("stars"); it != j.end() && it->is_array())
        for (const json& s : *it)
            if (auto v = Point(s)) level.stars.push_back(*v);
    if (auto it = j.find("props"); it != j.end() && it->is_array())
        for (const json& p : *it) {
            if (!p.is_object()) continue;
            LevelProp prop;
            prop.type = Field<std::string>(p, "type", "");
            // NAN marks a missing coordinate so the check below can skip the prop; a fallback of 0
            // would place it at the origin.
            float x = Field<float>(p, "x", NAN), y = Field<float>(p, "y", NAN);
            if (prop.type.empty() || !Finite(x) || !Finite(y)) continue;
            prop.at = {x, y};
            prop.kind = Field<int>(p, "kind", 0);
            prop.bird = Field<bool>(p, "bird", false);
            prop.rot = Field<float>(p, "rot", 0.f);
            // Out-of-range sizes are pulled in, not rejected: a length of 50 becomes 20, and 0
            // becomes 1.
            prop.length = std::clamp(Field<float>(p, "length", 6.f), 1.f, 20.f);
            prop.width = std::clamp(Field<float>(p, "width", 6.f), 2.f, 20.f);
            prop.lift = std::clamp(Field<float>(p, "lift", 1.8f), 0.f, 10.f);
            level.props.push_back(prop);
        }
    if (auto it = j.find("decorations"); it != j.end() && it->is_array())
        for (const json& d : *it) {
            if (!d.is_object()) continue;
            LevelDecoration dec;
            dec.sprite = Field<std::string>(d, "sprite", "");
            float x = Field<float>(d, "x", NAN), y = Field<float>(d, "y", NAN);
            if (dec.sprite.empty() || !Finite(x) || !Finite(y)) continue;
            dec.at = {x, y};
            // The lower limit keeps a zero or negative scale from hiding or mirroring the sprite.
            dec.scale = std::clamp(Field<float>(d, "scale", 1.f), 0.1f, 10.f);
            level.decorations.push_back(dec);
        }
    return level;
}

}  // namespace game
