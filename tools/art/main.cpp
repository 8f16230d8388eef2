// artgen: the build-time art tool. See Assets/Art/README.md for the conventions.
//   artgen raster IN.svg OUT.png FRAG.json FILE     rasterise one SVG, write its manifest fragment
//   artgen manifest OUT.json LIST                    merge fragments ("name fragment-path" lines)
//   artgen family KIND CARS.json OUTDIR FRAGDIR FIRST COUNT
//                                                    draw trucks|wheels|antennas FIRST..FIRST+COUNT-1
//   artgen svg KIND CARS.json INDEX [b]              print one generated SVG (for looking at by hand)
//   artgen sheet OUT.png MANIFEST PATTERN...         contact sheet of sprites matching the patterns
//   artgen trucksheet OUT.png MANIFEST CARS.json [FIRST COUNT]  the dressed truck review sheet
//   artgen gencars CARS.json                         rewrite the truck catalogue (run by hand)
#include "tools/art/Families.h"
#include "tools/art/Raster.h"
#include "tools/art/Sheet.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

int usage() {
    std::cerr << "usage: artgen raster|manifest|family|svg|sheet|trucksheet|gencars ... (see Assets/Art/README.md)\n";
    return 2;
}

int toInt(const std::string& s) {
    size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size()) throw std::runtime_error("not a number: " + s);
    return v;
}

void mergeManifest(const std::string& out, const std::string& listPath) {
    std::istringstream list(art::readTextFile(listPath));
    nlohmann::json sprites = nlohmann::json::object();
    std::string name, frag;
    while (list >> name >> frag) {
        if (sprites.contains(name)) throw std::runtime_error("two sprites named " + name);
        sprites[name] = nlohmann::json::parse(art::readTextFile(frag));
    }
    nlohmann::json m;
    m["sprites"] = sprites;
    art::writeTextFile(out, m.dump(1) + "\n");
}

void drawFamily(const std::string& kind, const std::string& carsPath, const std::string& outDir,
                const std::string& fragDir, int first, int count) {
    nlohmann::json cars = nlohmann::json::parse(art::readTextFile(carsPath));
    for (int i = first; i < first + count; ++i) {
        for (const auto& [name, svg] : art::familySprites(kind, cars, i)) {
            art::rasteriseToFiles(svg, outDir + "/" + name + ".png", fragDir + "/" + name + ".json", name + ".png");
        }
    }
}

// One truck per line keeps the catalogue readable and its diffs small.
std::string catalogueText(const nlohmann::ordered_json& c) {
    std::string out = "{\n";
    bool firstKey = true;
    for (auto it = c.begin(); it != c.end(); ++it) {
        out += firstKey ? "" : ",\n";
        firstKey = false;
        out += " " + nlohmann::json(it.key()).dump() + ": ";
        if (it.value().is_array() && !it.value().empty() && (it.value()[0].is_object() || it.value()[0].is_string())) {
            out += "[\n";
            for (size_t i = 0; i < it.value().size(); ++i)
                out += "  " + it.value()[i].dump() + (i + 1 < it.value().size() ? ",\n" : "\n");
            out += " ]";
        } else {
            out += it.value().dump();
        }
    }
    return out + "\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.empty()) return usage();
    try {
        const std::string& mode = a[0];
        if (mode == "raster" && a.size() == 5) {
            art::rasteriseToFiles(art::readTextFile(a[1]), a[2], a[3], a[4]);
        } else if (mode == "manifest" && a.size() == 3) {
            mergeManifest(a[1], a[2]);
        } else if (mode == "family" && a.size() == 7) {
            drawFamily(a[1], a[2], a[3], a[4], toInt(a[5]), toInt(a[6]));
        } else if (mode == "svg" && (a.size() == 4 || a.size() == 5)) {
            nlohmann::json cars = nlohmann::json::parse(art::readTextFile(a[2]));
            auto sprites = art::familySprites(a[1], cars, toInt(a[3]));
            bool second = a.size() == 5 && a[4] == "b";
            if (second && sprites.size() < 2) throw std::runtime_error("this kind has one picture only");
            std::cout << sprites.at(second ? 1 : 0).second;
        } else if (mode == "sheet" && a.size() >= 4) {
            art::writeSheet(a[1], a[2], std::vector<std::string>(a.begin() + 3, a.end()));
        } else if (mode == "trucksheet" && (a.size() == 4 || a.size() == 6)) {
            if (a.size() == 6) art::writeTruckSheet(a[1], a[2], a[3], toInt(a[4]), toInt(a[5]));
            else art::writeTruckSheet(a[1], a[2], a[3]);
        } else if (mode == "gencars" && a.size() == 2) {
            art::writeTextFile(a[1], catalogueText(art::generateCatalogue()));
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
