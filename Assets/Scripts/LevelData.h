#pragma once
// One race track as its data file holds it: the ground line, the start and finish, stars, props
// and scenery. Read from levels/track_NN.json.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace game {

struct LevelProp {
    std::string type;     // the prop's class name: "Crate", "SpringIt", …
    platform::Vec2 at;    // on the ground: x, and the ground's height there
    int kind = 0;         // Destructables: the placed type
    bool bird = false;    // ufo: a bird rather than a saucer
    float rot = 0;        // BeamRot: degrees
    float length = 6;     // BeamRot: plank length
    float width = 6;      // ShippingContainer: length of the table top it sits in
    float lift = 1.8f;    // BallonGame: height above the ground
};

struct LevelDecoration {
    std::string sprite;
    platform::Vec2 at;
    float scale = 1;
};

struct LevelData {
    std::string name;
    int theme = 0;
    std::vector<platform::Vec2> ground;  // the ground's top, left to right, walls included
    float groundBottom = -20;            // where the ground picture ends below
    platform::Vec2 start;
    platform::Vec2 finish{900, 0};
    std::vector<platform::Vec2> stars;
    std::vector<LevelProp> props;
    std::vector<LevelDecoration> decorations;

    // Height of the ground's top at x (the lower side of a straight drop).
    float GroundY(float x) const;
};

// Parses one track file's text; nothing when it is not a usable track (too few ground points,
// wrong shapes). Unknown fields are ignored; a bad prop or star entry is skipped.
std::optional<LevelData> ParseLevel(const std::string& jsonText);

}  // namespace game
