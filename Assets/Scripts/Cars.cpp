/*
 * Builds the truck catalogue from JSON and keeps one copy for the whole program. Get loads it on
 * first use through LoadDefault, which reads the file and passes its text to FromJson together
 * with a sprite lookup. Bad entries do not stop the loading: they become empty names, null sprites
 * or default values, and the first problem noted is logged as a warning. Callers must therefore
 * cope with empty lists and null sprites.
 */
#include "Scripts/Cars.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace game {

namespace {

using nlohmann::json;

std::string Str(const json& j, const char* key) {
    // The contains check has to come first, since reading a missing key from a const json object
    // is undefined.
    if (j.is_object() && j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return {};
}

// Writes to out only when both numbers are usable, so the caller's default survives a bad value.
bool Point(const json& j, platform::Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

void Note(std::string* error, const std::string& what) {
    // Keeps the first problem only; later ones are dropped.
    if (error && error->empty()) *error = what;
}

}  // namespace

Cars Cars::FromJson(const std::string& text, const SpriteLookup& lookup, std::string* error) {
    Cars c;
    // The false turns parse exceptions off; broken text comes back as a discarded value, tested
    // next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Note(error, "the catalogue is not a JSON object");
        return c;
    }
    auto find = [&](const std::string& name) -> const platform::Sprite* {
        return lookup && !name.empty() ? lookup(name) : nullptr;
    };
    if (root.contains("cars") && root["cars"].is_array()) {
        for (const json& car : root["cars"]) {
            platform::Vec2 mount{};
            if (!Point(car.is_object() && car.contains("antennaPos") ? car["antennaPos"] : json(), mount))
                Note(error, "a truck without a usable antennaPos");
            // Every truck adds one entry to each of the seven lists, even when its data is
            // missing, so one index means the same truck in all of them.
            c.carNames.push_back(Str(car, "name"));
            c.carFamilies.push_back(Str(car, "family"));
            c.carSpriteNamesA.push_back(Str(car, "spriteA"));
            c.carSpriteNamesB.push_back(Str(car, "spriteB"));
            c.carSpritesA.push_back(find(c.carSpriteNamesA.back()));
            c.carSpritesB.push_back(find(c.carSpriteNamesB.back()));
            c.AntenaPos.push_back(mount);
        }
    } else {
        Note(error, "no \"cars\" list");
    }
    auto names = [&](const char* key, std::vector<std::string>& out, std::vector<const platform::Sprite*>& sprites) {
        if (!root.contains(key) || !root[key].is_array()) {
            Note(error, std::string("no \"") + key + "\" list");
            return;
        }
        for (const json& n : root[key]) {
            // An entry that is not text still takes its place, as an empty name with a null
            // sprite, so later wheels and antennas keep their index.
            out.push_back(n.is_string() ? n.get<std::string>() : std::string());
            sprites.push_back(find(out.back()));
        }
    };
    names("wheels", c.wheelNames, c.Wheels);
    names("antennas", c.antennaNames, c.Antenas);
    if (root.contains("bodySize")) Point(root["bodySize"], c.bodySize);
    if (root.contains("wheelOffset") && root["wheelOffset"].is_array() && root["wheelOffset"].size() == 2) {
        Point(root["wheelOffset"][0], c.wheelOffset[0]);
        Point(root["wheelOffset"][1], c.wheelOffset[1]);
    }
    if (root.contains("wheelRadius") && root["wheelRadius"].is_number()) {
        float r = root["wheelRadius"].get<float>();
        // A radius outside these limits, such as 0 or 12, is ignored without a note and the
        // default stays.
        if (r > 0.01f && r < 10) c.wheelRadius = r;
    }
    return c;
}

Cars::SpriteLookup Cars::DefaultLookup() {
    return [](const std::string& name) { return platform::Sprite::Find(name); };
}

Cars Cars::LoadDefault() {
    auto path = platform::AssetPath("data/Cars.json");
    std::ifstream in(path);
    if (!in) {
        platform::Log::Warning("truck catalogue missing: " + path.string());
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    Cars c = FromJson(ss.str(), DefaultLookup(), &error);
    if (!error.empty()) platform::Log::Warning("truck catalogue: " + error);
    return c;
}

const Cars& Cars::Get() {
    // Loaded on the first call only, so later changes to the file are not seen until the program
    // restarts.
    static const Cars cars = LoadDefault();
    return cars;
}

}  // namespace game
