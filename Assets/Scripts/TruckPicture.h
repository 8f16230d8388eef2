#pragma once
// The pictures of the large truck on the truck screens, taken from the catalogue. Odd saved ids
// show what the race would race: an unknown truck as the first one, an unknown wheel set as the
// nearest one, an unknown antenna as none.
#include <array>

#include "platform/core/Math.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

namespace game {

class Cars;

// How the catalogue's antenna mounts (world units from the body centre) land on a screen's truck
// picture: x × unitsX, y × unitsY + lift. The screens set it for the size they draw the truck at.
struct AntennaMountScale {
    float unitsX = 80;
    float unitsY = 55;
    float lift = 20;
};

class TruckPicture {
public:
    static std::array<const platform::Sprite*, 2> Pair(const Cars& cars, int truck);
    static const platform::Sprite* Wheel(const Cars& cars, int wheel);
    // The antenna's own picture (the "none" icon for 0); null for an id outside the catalogue.
    static const platform::Sprite* Antenna(const Cars& cars, int antenna);
    // What stands on the truck: `noAntena` for 0 or an unknown id.
    static const platform::Sprite* OnTruck(const Cars& cars, int antenna, const platform::Sprite* noAntena);
    static platform::Vec2 MountPosition(const Cars& cars, int truck, const AntennaMountScale& scale);
    static void PlaceMount(platform::RectTransform* mount, const Cars& cars, int truck,
                           const AntennaMountScale& scale);
    static void Show(platform::Image* image, const platform::Sprite* sprite);
};

}  // namespace game
