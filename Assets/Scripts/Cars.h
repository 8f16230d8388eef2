#pragma once
// The truck catalogue: per truck two body pictures and the antenna mount, plus the wheel-set and
// antenna pictures. Ids kept in the saved progress are indexes into these lists; antenna 0 is the
// "no antenna" icon. Read from data/Cars.json in the asset folder.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Sprite;
}

namespace game {

class Cars {
public:
    // Finds a picture by its sprite name ("trucks/truck_000_a"); may return null (a placeholder
    // is shown then).
    using SpriteLookup = std::function<const platform::Sprite*(const std::string& name)>;

    std::vector<const platform::Sprite*> carSpritesA;  // one per truck; index 174 is the event prize truck
    std::vector<const platform::Sprite*> carSpritesB;  // blink picture, and the truck's icon in the race
    std::vector<platform::Vec2> AntenaPos;             // antenna mount on each body, local units
    std::vector<const platform::Sprite*> Wheels;       // 64, by "WheelID"
    std::vector<const platform::Sprite*> Antenas;      // 64, by "AntenaID"

    // The names behind the pictures, same order.
    std::vector<std::string> carNames, carFamilies, carSpriteNamesA, carSpriteNamesB;
    std::vector<std::string> wheelNames, antennaNames;
    platform::Vec2 bodySize{3.2f, 1.7f};                              // body picture, world units
    platform::Vec2 wheelOffset[2] = {{-1.05f, -0.75f}, {1.05f, -0.75f}};  // rear, front
    float wheelRadius = 0.5f;

    int Count() const { return static_cast<int>(carSpritesA.size()); }
    bool Empty() const { return carSpritesA.empty(); }

    // Parses the catalogue text. Bad or missing entries never throw: a truck without a mount gets
    // (0, 0), missing names resolve to null pictures; `error` says what was wrong.
    static Cars FromJson(const std::string& text, const SpriteLookup& lookup, std::string* error = nullptr);
    // data/Cars.json under the asset root, through the presentation layer's sprite lookup.
    static Cars LoadDefault();
    // The catalogue of the game, read once.
    static const Cars& Get();
    // The sprite lookup used by LoadDefault (the presentation layer's, once it exists).
    static SpriteLookup DefaultLookup();
};

}  // namespace game
