// The truck catalogue's looks (written into Assets/Data/Cars.json by `artgen gencars`, by hand)
// and the dispatch from a family name to its pictures.
#include "tools/art/Families.h"
#include "tools/art/Svg.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>
#include <stdexcept>

namespace art {
namespace {

// The name becomes the first word of the truck's name, so two rows with the same name could make
// two trucks of one family clash in the duplicate check.
struct Colour {
    const char* name;
    const char* hex;
    const char* accent;
};

// Bright body colours, each with an accent that stands out on it.
const Colour kPalette[] = {
    {"Cherry", "#ff4d4d", "#ffe14d"},    {"Tangerine", "#ff9233", "#ffffff"}, {"Sunny", "#ffd23f", "#ff5a5f"},
    {"Lime", "#9be04f", "#3a86ff"},      {"Clover", "#36c46f", "#fff1a6"},    {"Lagoon", "#25c2b4", "#ffd23f"},
    {"Sky", "#4cc9f0", "#ffffff"},       {"Blueberry", "#4a7dff", "#ffd23f"}, {"Grape", "#9b5de5", "#7de2d1"},
    {"Bubblegum", "#ff7eb6", "#ffffff"}, {"Berry", "#e0457b", "#ffe14d"},     {"Cocoa", "#c98b58", "#fff1c1"},
    {"Snowy", "#f2f4fa", "#ff4d6d"},     {"Pebble", "#a4adbd", "#ff9233"},    {"Midnight", "#4b4f7c", "#7de2d1"},
    {"Minty", "#8ee8c8", "#ff70a6"},
};
constexpr int kColours = sizeof(kPalette) / sizeof(kPalette[0]);

struct FamilyInfo {
    const char* id;
    const char* title;
    int firstColour; // the family's classic colour comes first
};

// A truck's family is its index modulo the row count, so adding, removing or moving a row
// reassigns families, and with them the names and looks of existing trucks.
const FamilyInfo kFamilies[] = {
    {"pickup", "Pickup", 7},       {"fire", "Fire Engine", 0},    {"police", "Police Car", 14}, {"monster", "Monster Truck", 3},
    {"bus", "Bus", 2},             {"tractor", "Tractor", 4},     {"dump", "Dump Truck", 1},   {"icecream", "Ice-Cream Van", 9},
    {"racer", "Racer", 10},        {"tow", "Tow Truck", 13},      {"garbage", "Bin Lorry", 4}, {"camper", "Camper", 6},
    {"mixer", "Cement Mixer", 1},  {"ambulance", "Ambulance", 12},
};
constexpr int kFamilyCount = sizeof(kFamilies) / sizeof(kFamilies[0]);

const char* kDecos[] = {"stripes", "stars", "flames", "dots", "bolt", "hearts", "number", "checker", "zigzag", "swoosh", "spots", "none"};
constexpr int kDecoCount = sizeof(kDecos) / sizeof(kDecos[0]);

// Pads with zeros: ("truck", 7, 3) gives "truck_007". Text beyond 63 characters would be cut off.
std::string numbered(const char* prefix, int i, int width) {
    char b[64];
    std::snprintf(b, sizeof b, "%s_%0*d", prefix, width, i);
    return b;
}

} // namespace

// Builds the trucks in index order, because each colour choice depends on the two trucks before it
// and on the earlier ones of the same family. The JSON type keeps insertion order, so the order of
// assignments here is the order of keys in the result.
nlohmann::ordered_json generateCatalogue() {
    nlohmann::ordered_json cars = nlohmann::ordered_json::array();
    std::set<std::string> names;
    std::vector<std::set<int>> usedByFamily(kFamilyCount);
    int prev1 = -1, prev2 = -1;
    for (int i = 0; i < kTruckCount; ++i) {
        nlohmann::ordered_json c;
        nlohmann::ordered_json look;
        if (i == kPrizeTruck) {
            c["name"] = "Golden Champion";
            c["family"] = "prize";
            look = {{"body", "#ffcc33"}, {"accent", "#ff4d8b"}, {"deco", "rainbow"}, {"eyes", 2}, {"mouth", 2}, {"blink", "wink"}};
        } else {
            // Families take turns so that every stretch of the catalogue is varied.
            const FamilyInfo& f = kFamilies[i % kFamilyCount];
            // The last round is short: 174 ordinary trucks fill 12 rounds of 14 and leave 6 over,
            // so the first six families get 13 trucks and the others 12.
            int round = i / kFamilyCount; // 0..12, so 13 different colours per family
            uint32_t h = mixHash(static_cast<uint32_t>(i) * 2654435761u + 17u);
            // A colour the family has not had yet, and not the colour of either truck before it,
            // so that neighbours on the selection screen never look alike.
            int pick = f.firstColour;
            auto& used = usedByFamily[i % kFamilyCount];
            if (round > 0 || pick == prev1 || pick == prev2) {
                // Steps of 7 share no factor with the 16 colours, so 16 tries visit each colour
                // once from a hashed start: from 3 they go 3, 10, 1, 8 and so on. In the last
                // round 12 colours are used and two more may be barred by neighbours, which still
                // leaves at least two. Recheck both sums when changing the palette or the truck
                // count.
                for (int k = 0; k < kColours; ++k) {
                    int cand = static_cast<int>((h >> 12) + k * 7) % kColours;
                    if (!used.count(cand) && cand != prev1 && cand != prev2) {
                        pick = cand;
                        break;
                    }
                }
            }
            // Reached with a used colour only if the search found nothing and pick is still the
            // family's first colour.
            if (used.count(pick)) throw std::runtime_error("ran out of colours for a family");
            used.insert(pick);
            prev2 = prev1;
            prev1 = pick;
            const Colour& col = kPalette[pick];
            // One round adds 14 * 5 + 3 = 73 to the sum, which is 1 modulo 12, so a family moves
            // on by one decoration per round. Pickups get stripes at truck 0 and stars at truck 14
            // (70 + 3 = 73).
            std::string deco = kDecos[(i * 5 + round * 3) % kDecoCount];
            if (round == 0 && deco == "none") deco = "stripes";
            c["name"] = std::string(col.name) + " " + f.title;
            c["family"] = f.id;
            look = {{"body", col.hex},
                    {"accent", col.accent},
                    {"deco", deco},
                    {"eyes", static_cast<int>(h % 4)},
                    {"mouth", static_cast<int>((h >> 4) % 4)},
                    {"blink", ((h >> 8) % 3 == 0) ? "wink" : "shut"}};
        }
        if (!names.insert(c["name"].get<std::string>()).second) throw std::runtime_error("duplicate truck name");
        c["spriteA"] = "trucks/" + numbered("truck", i, 3) + "_a";
        c["spriteB"] = "trucks/" + numbered("truck", i, 3) + "_b";
        // At this point c holds the name, family and sprite names but no look yet, so the mount
        // has to be worked out without it.
        auto [mx, my] = truckMount(c);
        c["antennaPos"] = {std::round(mx * 100) / 100, std::round(my * 100) / 100};
        c["look"] = look;
        cars.push_back(c);
    }
    nlohmann::ordered_json out;
    out["cars"] = cars;
    nlohmann::ordered_json wheels = nlohmann::ordered_json::array(), antennas = nlohmann::ordered_json::array();
    // The position in the list is the index that familySprites later hands to the drawing
    // function, so the order must stay as it is.
    for (int i = 0; i < kWheelCount; ++i) wheels.push_back("wheels/" + numbered("wheel", i, 2));
    for (int i = 0; i < kAntennaCount; ++i) antennas.push_back("antennas/" + numbered("antenna", i, 2));
    out["wheels"] = wheels;
    out["antennas"] = antennas;
    out["bodySize"] = {3.2, 1.7};
    out["wheelOffset"] = {{-1.05, -0.75}, {1.05, -0.75}};
    out["wheelRadius"] = 0.5;
    return out;
}

std::vector<std::pair<std::string, std::string>> familySprites(const std::string& kind, const nlohmann::json& cars,
                                                                int index) {
    if (kind == "trucks") {
        const auto& list = cars.at("cars");
        // Checked by hand because operator[] on a const JSON array does no bounds check; the wheel
        // and antenna branches use at(), which throws.
        if (index < 0 || index >= static_cast<int>(list.size())) throw std::runtime_error("no truck " + std::to_string(index));
        const auto& car = list[index];
        auto [mx, my] = truckMount(car);
        double cx = car.at("antennaPos")[0].get<double>(), cy = car.at("antennaPos")[1].get<double>();
        // The catalogue stores the mount rounded to two decimals, so up to 0.005 of difference is
        // expected: 1.234 is stored as 1.23 and passes, while 1.25 would be refused.
        if (std::abs(cx - mx) > 0.005 || std::abs(cy - my) > 0.005)
            throw std::runtime_error("truck " + std::to_string(index) +
                                     ": antennaPos in the catalogue is not where the drawing puts the mount; run artgen gencars");
        return {{car.at("spriteA").get<std::string>(), truckSvg(car, index, false)},
                {car.at("spriteB").get<std::string>(), truckSvg(car, index, true)}};
    }
    if (kind == "wheels") {
        const auto& list = cars.at("wheels");
        return {{list.at(index).get<std::string>(), wheelSvg(index)}};
    }
    if (kind == "antennas") {
        const auto& list = cars.at("antennas");
        return {{list.at(index).get<std::string>(), antennaSvg(index)}};
    }
    throw std::runtime_error("unknown family kind '" + kind + "'");
}

} // namespace art
