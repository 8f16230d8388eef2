// The truck catalogue as the art pipeline writes it, and what odd files do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "Scripts/Cars.h"

namespace {

// Parses the truck catalogue file and a few malformed texts, and checks the lists that come out.
// The JSON text goes in together with a lookup that turns sprite names into made-up pointers, so
// no image is loaded and the tests compare only names, counts and pointer identity. Problems in
// the text come back through the error string, which must stay empty for a good file.
std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Stands in for the sprite library: every name gets its own distinct pointer.
struct NameSprites {
    std::map<std::string, int> seen;
    game::Cars::SpriteLookup lookup() {
        return [this](const std::string& n) {
            // A name seen before keeps its number, because emplace does nothing for a known key.
            // The first name gets 1 and so the address 16, the second 32; none is null, and none
            // may be dereferenced.
            seen.emplace(n, static_cast<int>(seen.size()) + 1);
            return reinterpret_cast<const platform::Sprite*>(static_cast<uintptr_t>(seen[n]) * 16);
        };
    }
};

TEST(Cars, TheCatalogueHas175TrucksWith64WheelsAndAntennas) {
    NameSprites sprites;
    std::string error;
    auto cars = game::Cars::FromJson(ReadAll(CARS_JSON), sprites.lookup(), &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(cars.Count(), 175);
    EXPECT_EQ(cars.carSpritesB.size(), 175u);
    EXPECT_EQ(cars.AntenaPos.size(), 175u);
    EXPECT_EQ(cars.Wheels.size(), 64u);
    EXPECT_EQ(cars.Antenas.size(), 64u);
    // Numbering starts at 0, so the last of the 175 trucks is 174.
    EXPECT_EQ(cars.carSpriteNamesA[174], "trucks/truck_174_a");
    EXPECT_EQ(cars.carSpriteNamesB[0], "trucks/truck_000_b");
    EXPECT_EQ(cars.antennaNames[0], "antennas/antenna_00");
    EXPECT_NE(cars.carSpritesA[3], cars.carSpritesB[3]);
    for (auto p : cars.AntenaPos) {  // mounts sit on the body
        EXPECT_LE(std::fabs(p.x), cars.bodySize.x / 2);
        EXPECT_LE(std::fabs(p.y), cars.bodySize.y / 2 + 0.1f);
    }
    EXPECT_FLOAT_EQ(cars.wheelRadius, 0.5f);
}

TEST(Cars, OddFilesGiveWhatCanBeReadAndSaySoWithoutThrowing) {
    struct Case { const char* text; int trucks; int wheels; bool error; };
    // The third text is readable JSON with single bad entries. Both trucks and both wheels must
    // remain, and the error must still be reported. Empty lists, by contrast, are no error.
    for (Case c : {Case{"not json", 0, 0, true}, Case{"[1,2]", 0, 0, true},
                   Case{R"({"cars":[{"spriteA":"a","antennaPos":"x"},{"spriteA":"b","antennaPos":[1,2]}],"wheels":["w",3]})", 2, 2, true},
                   Case{R"({"cars":[],"wheels":[],"antennas":[]})", 0, 0, false}}) {
        NameSprites sprites;
        std::string error;
        auto cars = game::Cars::FromJson(c.text, sprites.lookup(), &error);
        EXPECT_EQ(cars.Count(), c.trucks) << c.text;
        EXPECT_EQ(static_cast<int>(cars.Wheels.size()), c.wheels) << c.text;
        EXPECT_EQ(!error.empty(), c.error) << c.text;
        if (c.trucks == 2) {
            // An unreadable mount falls back to the origin and does not drop the truck, so the
            // lists keep matching by index.
            EXPECT_EQ(cars.AntenaPos[0], (platform::Vec2{0, 0}));
            EXPECT_EQ(cars.AntenaPos[1], (platform::Vec2{1, 2}));
            EXPECT_EQ(cars.Wheels[1], nullptr);  // a number is no sprite name
        }
    }
}

}  // namespace
