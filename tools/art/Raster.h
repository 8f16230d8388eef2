// Rasterising one SVG into a PNG plus the sprite facts the game needs (pivot, pixels per unit,
// 9-slice borders), read from data-* attributes on the root <svg> element.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace art {

struct SpriteFacts {
    std::array<double, 2> pivot{0.5, 0.5}; // fractions, (0,0) = bottom-left
    double ppu = 100;                       // pixels per world unit in the SVG's own units
    double scale = 2;                       // raster scale; the PNG is (w*scale) x (h*scale)
    std::optional<std::array<double, 4>> border; // l,b,r,t in SVG units
};

// Reads the data-* attributes of the root <svg> element; throws std::runtime_error on a
// malformed value so that a typo in an asset fails the build instead of shipping a wrong pivot.
SpriteFacts readFacts(std::string_view svgText);

struct RasterResult {
    int w = 0;
    int h = 0;
    SpriteFacts facts;
};

// Renders svgText to pngPath (ARGB32 with alpha). Throws on any failure.
RasterResult rasterise(std::string_view svgText, const std::string& pngPath, const std::string& what);

// The manifest entry of one sprite, as JSON text: {"file":..,"w":..,"h":..,"pivot":..,"ppu":..,"border":..}.
// ppu and border are in PNG pixels (already multiplied by the raster scale).
std::string fragmentJson(const std::string& file, const RasterResult& r);

// Rasterise, then write the PNG and the fragment file (name.json) side by side with the outputs.
void rasteriseToFiles(std::string_view svgText, const std::string& pngPath, const std::string& fragPath,
                      const std::string& relFile);

std::string readTextFile(const std::string& path);
void writeTextFile(const std::string& path, const std::string& text); // creates parent folders

} // namespace art
