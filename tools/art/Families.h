// The parametric families: trucks, wheel sets and antennas, drawn as SVG text from a few templates
// and palettes. The truck catalogue (Assets/Data/Cars.json) says which family and colours each truck
// has; the drawing code says where its roof mount is, and the two must agree.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace art {

inline constexpr int kTruckCount = 175;
inline constexpr int kPrizeTruck = 174;
inline constexpr int kWheelCount = 64;
inline constexpr int kAntennaCount = 64;

// Sprite name -> SVG text for item `index` of a family ("trucks": two pictures, A then B;
// "wheels", "antennas": one each). Throws if the catalogue disagrees with the drawing.
std::vector<std::pair<std::string, std::string>> familySprites(const std::string& kind, const nlohmann::json& cars,
                                                                int index);

std::string truckSvg(const nlohmann::json& car, int index, bool blink);
std::string wheelSvg(int index);
std::string antennaSvg(int index);

// The antenna mount of a truck as drawn, in world units from the body centre.
std::pair<double, double> truckMount(const nlohmann::json& car);
std::pair<double, double> truckMount(const nlohmann::ordered_json& car);

// A fresh catalogue: names, families, looks and mounts of all trucks plus the sprite lists.
nlohmann::ordered_json generateCatalogue();

} // namespace art
