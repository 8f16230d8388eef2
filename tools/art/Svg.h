// Small helpers for writing SVG text: numbers, colours and the house style (thick dark outlines).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace art {

inline constexpr const char* kInk = "#2b2340"; // outline colour of every picture
inline constexpr double kLine = 3.5;           // outline width in SVG units (7 px at scale 2)

// Rounds to two decimals and trims: 3.50 becomes "3.5" and 100.00 becomes "100", since trimming
// stops at the point. A tiny negative such as -0.001 would print as "-0" and is turned into "0".
inline std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s = b;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Accepts the seven-character #rrggbb form and returns channels from 0 to 1; a short form such as
// #fff throws.
inline Rgb rgb(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error("bad colour " + hex);
    auto h = [&](int i) { return std::stoi(hex.substr(i, 2), nullptr, 16) / 255.0; };
    return {h(1), h(3), h(5)};
}

// Clamping keeps each channel to two hex digits, so the '#', six digits and terminator exactly
// fill the buffer.
inline std::string hex(Rgb c) {
    auto q = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", q(c.r), q(c.g), q(c.b));
    return b;
}

// t = 0 gives a and t = 1 gives b. Black and white at 0.5 give 127.5, rounded to 128, so #808080.
inline std::string mix(const std::string& a, const std::string& b, double t) {
    Rgb x = rgb(a), y = rgb(b);
    return hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}
inline std::string lighter(const std::string& c, double t = 0.35) { return mix(c, "#ffffff", t); }
// Darkens towards a deep violet instead of black, so shadows keep some colour.
inline std::string darker(const std::string& c, double t = 0.25) { return mix(c, "#1a1030", t); }

// The weights add up to 1, so white gives 1 and black 0.
inline double luminance(const std::string& c) {
    Rgb x = rgb(c);
    return 0.299 * x.r + 0.587 * x.g + 0.114 * x.b;
}

// Fill + house outline.
inline std::string paint(const std::string& fill, double width = kLine) {
    return "fill=\"" + fill + "\" stroke=\"" + kInk + "\" stroke-width=\"" + num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}
inline std::string line(double width = kLine, const std::string& colour = kInk) {
    return "fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

// attrs goes into the tag as it stands, so it must already be well-formed attribute text, such as
// paint or line returns.
inline std::string rect(double x, double y, double w, double h, double r, const std::string& attrs) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" rx=\"" + num(r) + "\" " + attrs + "/>\n";
}
inline std::string circle(double cx, double cy, double r, const std::string& attrs) {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" " + attrs + "/>\n";
}
inline std::string ellipse(double cx, double cy, double rx, double ry, const std::string& attrs) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\" " +
           attrs + "/>\n";
}
inline std::string path(const std::string& d, const std::string& attrs) {
    return "<path d=\"" + d + "\" " + attrs + "/>\n";
}

// A five-pointed star (or n-pointed with inner ratio k) as path data.
inline std::string starPath(double cx, double cy, double r, int points = 5, double k = 0.45, double rot = -90) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius, 36 degrees apart for five points. As y
        // runs down, -90 puts the first tip at the top.
        double a = (rot + i * 180.0 / points) * M_PI / 180.0;
        double rr = (i % 2) ? r * k : r;
        d += (i ? " L" : "M") + num(cx + rr * std::cos(a)) + " " + num(cy + rr * std::sin(a));
    }
    return d + " Z";
}

// Two mirrored cubic curves run from the bottom point up to the notch and back.
inline std::string heartPath(double cx, double cy, double s) {
    // s = half width; the point is at the bottom.
    return "M" + num(cx) + " " + num(cy + s * 0.9) + " C" + num(cx - s * 1.3) + " " + num(cy + s * 0.1) + " " +
           num(cx - s * 0.9) + " " + num(cy - s * 1.05) + " " + num(cx) + " " + num(cy - s * 0.45) + " C" +
           num(cx + s * 0.9) + " " + num(cy - s * 1.05) + " " + num(cx + s * 1.3) + " " + num(cy + s * 0.1) + " " +
           num(cx) + " " + num(cy + s * 0.9) + " Z";
}

// Leaves the root element open, so the caller must append the closing tag. The data attributes
// carry the sprite facts along with the picture.
inline std::string svgOpen(double w, double h, const std::string& pivot, double ppu = 100, double scale = 2) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" viewBox=\"0 0 " + num(w) + " " + num(h) + "\" data-pivot=\"" + pivot + "\" data-ppu=\"" + num(ppu) +
           "\" data-scale=\"" + num(scale) + "\">\n";
}

// Deterministic small hash for picking variations.
inline uint32_t mixHash(uint32_t x) {
    // Unsigned overflow wraps by definition, so results are the same on every platform. Zero maps
    // to zero.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace art
