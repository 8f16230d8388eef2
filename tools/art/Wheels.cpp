// Wheel sets: one wheel picture each, 1.0 world unit across, pivot at the hub. Eight rim designs
// times eight colour schemes, on four kinds of tyre, so that every set is told apart at a glance
// and the spokes show the wheel turning.
#include "tools/art/Families.h"
#include "tools/art/Svg.h"

namespace art {
namespace {

// Base colours only. The dark shade behind the spokes and the sidewall highlight are derived from
// rim and tyre while drawing, so a new scheme needs no extra shades.
struct Scheme {
    const char* rim;
    const char* hub;
    const char* tyre;
};

// wheelSvg() picks an entry with a literal % 8, so the table must hold at least eight, and any
// beyond the eighth would not be used. Reordering entries recolours existing wheels.
const Scheme kSchemes[] = {
    {"#dfe4ee", "#9aa5b8", "#3d3552"}, // silver
    {"#ffd23f", "#e59400", "#3d3552"}, // gold
    {"#ff4d4d", "#ffe14d", "#3d3552"}, // red
    {"#4a7dff", "#bfeaff", "#2f2a45"}, // blue
    {"#5bd86b", "#fff1a6", "#3d3552"}, // green
    {"#ff7eb6", "#ffffff", "#5a3d62"}, // pink
    {"#9b5de5", "#7de2d1", "#2f2a45"}, // purple
    {"#ff9233", "#3d3552", "#2f2a45"}, // orange
};

// Centre of the 100 by 100 canvas on both axes. The rotate() strings spell it out as 50 50, so
// they must change along with it.
constexpr double C = 50;

// Gives an "x y" pair for path data. SVG's y axis points down, so angles run clockwise: 0 is
// right, -90 is the top, and 200 to 250 is the upper left.
std::string polar(double r, double deg) {
    double a = deg * M_PI / 180;
    return num(C + r * std::cos(a)) + " " + num(C + r * std::sin(a));
}

void tyre(std::string& s, int kind, const Scheme& sc) {
    const std::string t = sc.tyre;
    if (kind == 1 || kind == 2) {
        // Knobbly treads: lugs around the edge, fewer and bigger on the chunky kind.
        int n = kind == 1 ? 16 : 10;
        double w = kind == 1 ? 9 : 14;
        for (int i = 0; i < n; ++i) {
            // 360.0 keeps the division fractional: 16 lugs sit 22.5 degrees apart, which integer
            // maths would cut to 22 for the first step.
            double a = i * 360.0 / n;
            // Each lug is drawn at the top, from radius 48.5 in to 36.5, then turned about the
            // hub.
            s += "<rect x=\"" + num(C - w / 2) + "\" y=\"1.5\" width=\"" + num(w) + "\" height=\"12\" rx=\"3\" transform=\"rotate(" +
                 num(a) + " 50 50)\" " + paint(t, 3) + "/>\n";
        }
        // Drawn after the lugs to hide their inner ends, leaving those beyond radius 43 showing as
        // tread.
        s += circle(C, C, 43, paint(t, 3.5));
    } else {
        s += circle(C, C, 46.5, paint(t, 3.5));
    }
    // The 5 wide stroke covers radius 35.5 to 40.5, clear of the rim disc at 31.
    if (kind == 3) s += circle(C, C, 38, "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\"");
    // Sidewall highlight.
    s += path("M" + polar(39, 200) + " A39 39 0 0 1 " + polar(39, 250), line(3.5, lighter(t, 0.25)));
}

// Paints a backing disc, then the design, hub and gloss, later shapes covering earlier ones.
// Spokes and petals start at radius 6 to 8 so that the hub, radius 9, hides their inner ends.
void rim(std::string& s, int design, const Scheme& sc) {
    const std::string r = sc.rim, h = sc.hub, dark = darker(sc.rim, 0.35);
    double R = 31;
    switch (design) {
    case 0: { // five spokes
        s += circle(C, C, R, paint(dark, 3));
        for (int i = 0; i < 5; ++i) {
            double a = i * 72 - 90;
            s += path("M" + polar(8, a - 22) + " L" + polar(R - 3, a - 9) + " L" + polar(R - 3, a + 9) + " L" + polar(8, a + 22) + " Z",
                      paint(r, 2.6));
        }
        break;
    }
    case 1: { // disc with round holes
        s += circle(C, C, R, paint(r, 3));
        for (int i = 0; i < 6; ++i) s += circle(C + 19 * std::cos(i * M_PI / 3), C + 19 * std::sin(i * M_PI / 3), 5.5, paint(dark, 2.4));
        break;
    }
    case 2: { // star
        s += circle(C, C, R, paint(dark, 3));
        s += path(starPath(C, C, R - 2, 5, 0.5), paint(r, 2.8));
        break;
    }
    case 3: { // turbine swirl
        s += circle(C, C, R, paint(r, 3));
        for (int i = 0; i < 6; ++i) {
            double a = i * 60;
            // The blade sweeps from angle a at the hub to a + 48 at the edge, then returns through
            // a + 30. With blades 60 degrees apart, 12 degrees of rim stay clear between
            // neighbours at the edge.
            s += path("M" + polar(9, a) + " Q" + polar(24, a + 10) + " " + polar(R - 2, a + 48) + " L" + polar(R - 2, a + 30) + " Q" +
                          polar(20, a + 4) + " " + polar(9, a + 30) + " Z",
                      paint(dark, 2.2));
        }
        break;
    }
    case 4: { // flower petals
        s += circle(C, C, R, paint(dark, 3));
        for (int i = 0; i < 6; ++i) {
            double a = i * 60;
            s += "<ellipse cx=\"50\" cy=\"30\" rx=\"8.5\" ry=\"12\" transform=\"rotate(" + num(a) + " 50 50)\" " + paint(r, 2.6) + "/>\n";
        }
        break;
    }
    case 5: { // eight thin spokes with a ring
        s += circle(C, C, R, paint(dark, 3));
        s += circle(C, C, R - 5, "fill=\"none\" stroke=\"" + r + "\" stroke-width=\"4\"");
        // The outer end is 12 degrees ahead of the inner one, so the spokes slant. They stop at
        // radius 27, within the ring's stroke of 24 to 28.
        for (int i = 0; i < 8; ++i) s += path("M" + polar(7, i * 45) + " L" + polar(R - 4, i * 45 + 12), line(3.4, r));
        break;
    }
    case 6: { // smiley hubcap: it rolls with a grin
        s += circle(C, C, R, paint(r, 3));
        s += circle(C - 9, C - 7, 3.6, "fill=\"" + std::string(kInk) + "\"");
        s += circle(C + 9, C - 7, 3.6, "fill=\"" + std::string(kInk) + "\"");
        s += path("M" + num(C - 14) + " " + num(C + 5) + " Q" + num(C) + " " + num(C + 20) + " " + num(C + 14) + " " + num(C + 5), line(3.4));
        s += circle(C, C - 22, 3, paint(dark, 2));
        break;
    }
    case 7: { // three chunky spokes
        s += circle(C, C, R, paint(dark, 3));
        for (int i = 0; i < 3; ++i) {
            double a = i * 120 - 90;
            s += path("M" + polar(6, a - 40) + " L" + polar(R - 2, a - 18) + " A" + num(R - 2) + " " + num(R - 2) + " 0 0 1 " +
                          polar(R - 2, a + 18) + " L" + polar(6, a + 40) + " Z",
                      paint(r, 2.6));
        }
        break;
    }
    }
    // The smiley goes without a hub, which would overlap its eyes.
    if (design != 6) {
        s += circle(C, C, 9, paint(h, 2.8));
        for (int i = 0; i < 4; ++i) s += circle(C + 4.5 * std::cos(i * M_PI / 2 + 0.4), C + 4.5 * std::sin(i * M_PI / 2 + 0.4), 1.3,
                                                "fill=\"" + std::string(kInk) + "\"");
    }
    s += path("M" + polar(R - 6, 205) + " A" + num(R - 6) + " " + num(R - 6) + " 0 0 1 " + polar(R - 6, 245),
              "fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"3\" stroke-linecap=\"round\"");
}

} // namespace

std::string wheelSvg(int index) {
    if (index < 0 || index >= kWheelCount) throw std::runtime_error("no wheel " + std::to_string(index));
    int design = index % 8;
    // Adding index / 8 shifts the colours by one for each run of eight designs: index 1 is design
    // 1 in scheme 1, index 9 is design 1 in scheme 2. A design and scheme pair first repeats after
    // 64 wheels.
    const Scheme& sc = kSchemes[(index / 8 + index) % 8];
    int kind = (index / 8 + index / 3) % 4;
    std::string s = svgOpen(100, 100, "0.5,0.5");
    // The tyre is a filled disc reaching the centre, so it must come before the rim.
    tyre(s, kind, sc);
    rim(s, design, sc);
    s += "</svg>\n";
    return s;
}

} // namespace art
