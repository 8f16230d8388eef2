// The truck bodies. Every truck is one silhouette (a top profile per family plus the shared bottom
// with two wheel wells), filled, decorated inside a clip, outlined once, then windows with the
// face, lights and the family's own gear on top. Canvas 320x170 SVG units = 3.2x1.7 world units,
// y down, body centre (160, 85); wheels at (55, 160) and (265, 160), radius 50.
#include "tools/art/Families.h"
#include "tools/art/Svg.h"

#include <map>
#include <stdexcept>

namespace art {
namespace {

// Canvas size and body centre. truckMount measures from this centre, which is also the pivot
// written into the SVG.
constexpr double kW = 320, kH = 170, kCx = 160, kCy = 85;
// The well radius of 57 leaves a gap of 7 around a wheel of radius 50. The body's bottom edge at
// 126 lies 34 above the wheel centres, so just the upper part of each well circle cuts into the
// body.
constexpr double kRearX = 55, kFrontX = 265, kWheelY = 160, kArch = 57, kBottom = 126;
const char* kGlass = "#bfeaff";
const char* kChrome = "#dfe4ee";

// One corner of an outline. r is the rounding radius, 0 for a sharp corner, and arcNext describes
// the edge leaving this vertex, not the one arriving.
struct V {
    double x, y, r = 0;
    bool arcNext = false;
};

// Closed path through the vertices with rounded corners; a vertex with arcNext joins the next one
// with a wheel-well arc instead of a line.
std::string roundedPath(const std::vector<V>& v) {
    size_t n = v.size();
    // Divides by the length, so two neighbouring vertices must not coincide.
    auto unit = [](double dx, double dy) {
        double l = std::hypot(dx, dy);
        return std::pair<double, double>{dx / l, dy / l};
    };
    std::vector<std::pair<double, double>> in(n), out(n);
    for (size_t i = 0; i < n; ++i) {
        const V& p = v[(i + n - 1) % n];
        const V& c = v[i];
        const V& q = v[(i + 1) % n];
        double r = c.r;
        double lin = std::hypot(c.x - p.x, c.y - p.y), lout = std::hypot(q.x - c.x, q.y - c.y);
        // A corner may use up to half of each adjoining edge, so two roundings on one edge can't
        // overlap. In the pickup's nose, the edge from (306, 68) to (316, 84) is 18.9 long, which
        // cuts the requested radius of 12 to about 9.4.
        r = std::min({r, lin / 2, lout / 2});
        auto [ux, uy] = unit(c.x - p.x, c.y - p.y);
        auto [wx, wy] = unit(q.x - c.x, q.y - c.y);
        // The rounding begins at in and ends at out, each r away from the vertex along its edge.
        // With r = 0 both fall on the vertex itself.
        in[i] = {c.x - ux * r, c.y - uy * r};
        out[i] = {c.x + wx * r, c.y + wy * r};
    }
    // Starting after corner 0 lets the loop finish with that corner: at k = n the index wraps to 0
    // and the path ends where it began.
    std::string d = "M" + num(out[0].first) + " " + num(out[0].second);
    for (size_t k = 1; k <= n; ++k) {
        size_t i = k % n, prev = k - 1;
        // The flag is read from the vertex being left. The arc flags choose the short way round,
        // counter-clockwise on screen, so travelling right to left it bulges up into the body. Its
        // end points must have radius 0, or the arc would no longer be centred on the wheel.
        if (v[prev].arcNext)
            d += " A" + num(kArch) + " " + num(kArch) + " 0 0 0 " + num(in[i].first) + " " + num(in[i].second);
        else
            d += " L" + num(in[i].first) + " " + num(in[i].second);
        // The vertex serves as the control point, so the curve leaves and joins the two edges
        // without a kink.
        if (v[i].r > 0)
            d += " Q" + num(v[i].x) + " " + num(v[i].y) + " " + num(out[i].first) + " " + num(out[i].second);
    }
    return d + " Z";
}

// The profile runs from the rear bottom corner up, over the top, to the front bottom corner.
std::string silhouette(std::vector<V> profile) {
    // Half the width of a well where its circle crosses the bottom edge: sqrt(57² - 34²) is about
    // 45.75, so the front well spans 219.25 to 310.75.
    double dx = std::sqrt(kArch * kArch - (kWheelY - kBottom) * (kWheelY - kBottom));
    // The bottom runs from front to rear, continuing the direction of the profile; another order
    // would make the outline cross itself. The profile is a copy, so the family table isn't
    // changed. A front corner at x = 316 is just 5.25 from the well, which limits its rounding to
    // about 2.6.
    profile.push_back({kFrontX + dx, kBottom, 0, true});
    profile.push_back({kFrontX - dx, kBottom, 0});
    profile.push_back({kRearX + dx, kBottom, 0, true});
    profile.push_back({kRearX - dx, kBottom, 0});
    return roundedPath(profile);
}

// The looks of one truck, copied out of its catalogue entry. index also drives the variations:
// iris colour, flame lengths, race number, spots and ice cream order.
struct Look {
    std::string body, accent, deco, family;
    int eyes = 0, mouth = 0;
    bool wink = false;
    int index = 0;
};

// A rectangle given by its top left corner and size, in SVG units with y down.
struct Zone {
    double x, y, w, h;
};

// The profile holds the upper outline alone, from rear bottom corner to front bottom corner;
// silhouette adds the underside.
struct Family {
    std::vector<V> profile;
    Zone deco;          // where the decoration goes (clipped to the silhouette)
    double mountX, mountY; // antenna mount on the roof line, SVG units
};

// Mount points are on the roof's outline, where nothing else stands.
const std::map<std::string, Family>& families() {
    // Built once on the first call and kept, so references into it stay valid. A family added here
    // also needs an entry in faceOf, which throws for names it doesn't know, while the two gear
    // functions just draw nothing for them.
    static const std::map<std::string, Family> f = {
        {"pickup", {{{6, 126, 6}, {6, 60, 6}, {150, 60, 3}, {154, 22, 12}, {216, 22, 14}, {250, 64, 8}, {306, 68, 12}, {316, 84, 6}, {316, 126, 6}},
                    {6, 62, 144, 40}, 172, 22}},
        {"monster", {{{6, 126, 6}, {6, 54, 8}, {142, 54, 4}, {148, 16, 12}, {216, 16, 14}, {250, 58, 8}, {306, 62, 12}, {316, 80, 6}, {316, 126, 6}},
                     {6, 56, 140, 46}, 20, 54}},
        {"fire", {{{4, 126, 6}, {4, 46, 8}, {228, 46, 0}, {232, 20, 12}, {298, 20, 16}, {316, 52, 10}, {316, 126, 6}},
                  {4, 100, 226, 12}, 244, 20}},
        {"police", {{{4, 126, 6}, {4, 72, 10}, {60, 66, 8}, {94, 26, 14}, {220, 26, 14}, {254, 64, 8}, {308, 70, 12}, {316, 86, 6}, {316, 126, 6}},
                    {4, 74, 312, 26}, 206, 26}},
        {"tractor", {{{8, 126, 6}, {8, 80, 6}, {30, 80, 0}, {30, 14, 8}, {132, 14, 8}, {136, 60, 0}, {292, 60, 10}, {312, 72, 8}, {312, 126, 6}},
                     {136, 62, 176, 34}, 50, 6}},
        {"bus", {{{4, 126, 6}, {4, 14, 14}, {300, 14, 16}, {316, 36, 10}, {316, 126, 6}},
                 {4, 70, 312, 28}, 40, 14}},
        {"dump", {{{4, 126, 6}, {4, 92, 6}, {214, 92, 0}, {218, 26, 12}, {296, 26, 14}, {316, 60, 10}, {316, 126, 6}},
                  {218, 74, 98, 22}, 238, 26}},
        {"icecream", {{{4, 126, 6}, {4, 38, 14}, {218, 38, 10}, {256, 76, 8}, {308, 78, 10}, {316, 90, 6}, {316, 126, 6}},
                      {4, 96, 230, 20}, 30, 38}},
        {"racer", {{{4, 126, 6}, {4, 66, 6}, {40, 62, 6}, {118, 36, 18}, {200, 34, 16}, {250, 62, 8}, {310, 74, 12}, {316, 90, 6}, {316, 126, 6}},
                   {4, 70, 312, 30}, 160, 35}},
        {"tow", {{{4, 126, 6}, {4, 86, 6}, {150, 86, 0}, {152, 30, 12}, {212, 30, 12}, {240, 64, 8}, {300, 68, 12}, {316, 84, 6}, {316, 126, 6}},
                 {150, 72, 166, 26}, 168, 30}},
        {"garbage", {{{4, 126, 6}, {4, 22, 22}, {224, 22, 4}, {228, 34, 0}, {298, 34, 14}, {316, 62, 10}, {316, 126, 6}},
                     {4, 24, 222, 76}, 60, 22}},
        {"camper", {{{4, 126, 6}, {4, 24, 14}, {288, 24, 20}, {316, 56, 10}, {316, 126, 6}},
                    {4, 78, 312, 22}, 40, 24}},
        {"mixer", {{{4, 126, 6}, {4, 92, 6}, {222, 92, 0}, {226, 30, 12}, {296, 30, 14}, {316, 62, 10}, {316, 126, 6}},
                   {226, 76, 90, 20}, 240, 30}},
        {"ambulance", {{{4, 126, 6}, {4, 22, 14}, {224, 22, 12}, {266, 66, 8}, {308, 70, 10}, {316, 84, 6}, {316, 126, 6}},
                       {4, 80, 312, 12}, 40, 22}},
        {"prize", {{{4, 126, 6}, {4, 66, 6}, {40, 62, 6}, {118, 36, 18}, {200, 34, 16}, {250, 62, 8}, {310, 74, 12}, {316, 90, 6}, {316, 126, 6}},
                   {4, 72, 312, 26}, 132, 37}},
    };
    return f;
}

// An unknown family throws here instead of inserting an empty entry, as operator[] would on a
// changeable map.
const Family& familyOf(const std::string& name) {
    auto it = families().find(name);
    if (it == families().end()) throw std::runtime_error("unknown truck family '" + name + "'");
    return it->second;
}

// Each of these keys is required: a missing one, or a value of the wrong type, throws.
Look lookOf(const nlohmann::json& car, int index) {
    Look l;
    l.family = car.at("family").get<std::string>();
    const auto& k = car.at("look");
    l.body = k.at("body").get<std::string>();
    l.accent = k.at("accent").get<std::string>();
    l.deco = k.at("deco").get<std::string>();
    l.eyes = k.at("eyes").get<int>();
    l.mouth = k.at("mouth").get<int>();
    l.wink = k.at("blink").get<std::string>() == "wink";
    l.index = index;
    return l;
}

// Builds one picture by appending elements to s. SVG paints in document order, so the order of
// calls is the stacking order: what is appended later covers what came before. blink selects the
// second picture of the truck.
struct Painter {
    Look L;
    bool blink;
    std::string s;
    int ids = 0;
    std::string outlineColour = kInk;

    // Clip paths and masks are referred to by id, so ids must be unique within the picture.
    // Counting up from c1 ensures that, however many the gear takes.
    std::string newId() { return "c" + std::to_string(++ids); }

    std::string accentInk() const { return luminance(L.accent) > 0.8 ? darker(L.accent, 0.2) : L.accent; }

    // --- the face -------------------------------------------------------------------------
    void openEye(double cx, double cy, double rx, double ry) {
        s += ellipse(cx, cy, rx, ry, paint("#ffffff", 3));
        // Iris and pupil sit off centre to give the eye its direction. They still fit inside the
        // white: an offset of 0.32 plus an iris radius of 0.62 reaches 0.94 of rx.
        double px = cx + rx * 0.32, py = cy + ry * 0.12;
        // Style 1 puts a coloured iris under the pupil, so it has to be drawn before it. The
        // colour repeats every four trucks.
        if (L.eyes == 1) {
            static const char* iris[] = {"#3a86ff", "#2ec27e", "#9b5de5", "#a0612b"};
            s += ellipse(px, py, rx * 0.62, ry * 0.6, "fill=\"" + std::string(iris[L.index % 4]) + "\"");
        }
        s += ellipse(px, py, rx * 0.42, ry * 0.44, "fill=\"" + std::string(kInk) + "\"");
        s += circle(px - rx * 0.18, py - ry * 0.22, rx * 0.18, "fill=\"#ffffff\"");
        if (L.eyes == 2) { // lashes
            for (int i = 0; i < 3; ++i) {
                // Angles are -140, -112 and -84 degrees, which with y down lie along the upper
                // left of the eye. Each lash starts on the rim and sticks out 5 units.
                double a = (-140 + i * 28) * M_PI / 180;
                double x0 = cx + rx * std::cos(a), y0 = cy + ry * std::sin(a);
                s += path("M" + num(x0) + " " + num(y0) + " L" + num(x0 + 5 * std::cos(a)) + " " + num(y0 + 5 * std::sin(a)),
                          line(2.6));
            }
        }
        if (L.eyes == 3) { // happy brows
            s += path("M" + num(cx - rx * 0.8) + " " + num(cy - ry - 3) + " Q" + num(cx) + " " + num(cy - ry - 8) + " " +
                          num(cx + rx * 0.8) + " " + num(cy - ry - 3),
                      line(3));
        }
    }

    // A happy shut eye, as in a wink: an arch curving up, so the face smiles rather than sleeps.
    void winkEye(double cx, double cy, double rx, double ry) {
        // A quadratic curve gets halfway to its control point, so the arch rises 0.6 of ry. With
        // ry = 14 the ends are 3.5 below cy and the top is 4.9 above it.
        double y = cy + ry * 0.25;
        s += path("M" + num(cx - rx * 0.9) + " " + num(y) + " Q" + num(cx) + " " + num(y - ry * 1.2) + " " + num(cx + rx * 0.9) +
                      " " + num(y),
                  line(4.5));
    }

    // Two eyes side by side, looking ahead (to the right). The second picture winks: it is the
    // truck's icon in the race as well as its blink, so it must read as a happy face.
    void eyes(double cx, double cy, double rx, double ry) {
        // Spacing of the eye centres. At rx = 12 they are 27 apart, which leaves 3 units between
        // the whites.
        double gap = rx * 2.25;
        std::string lid = lighter(L.body, 0.25);
        for (int i = 0; i < 2; ++i) {
            double x = cx + (i ? gap / 2 : -gap / 2);
            // In the second picture the right-hand eye, the one nearer the front, closes while the
            // other stays open.
            if (blink && i == 1) {
                winkEye(x, cy, rx, ry);
            } else {
                openEye(x, cy, rx, ry);
            }
        }
    }

    void mouth(double cx, double cy, double w) {
        // Cheeks first so the smile sits over them.
        // Nearly opaque: a see-through blush turns grey on a green or blue body.
        std::string cheek = "fill=\"#ff9ab8\" opacity=\"0.9\"";
        // The blush reaches from 0.82 to 0.42 of w left of the centre, so it runs under the
        // mouth's corner at 0.5.
        s += ellipse(cx - w * 0.62, cy - 3, w * 0.2, w * 0.13, cheek);
        // In the second picture the plain smile, style 0, becomes the open mouth of style 1; the
        // other styles stay as they are.
        int style = blink ? (L.mouth == 0 ? 1 : L.mouth) : L.mouth;  // the winking face grins
        double l = cx - w / 2, r = cx + w / 2;
        if (style == 0) {
            // Style 0 is a single stroke with nothing inside, so it returns before a clip path is
            // made.
            s += path("M" + num(l) + " " + num(cy - 2) + " Q" + num(cx) + " " + num(cy + w * 0.5) + " " + num(r) + " " +
                          num(cy - 2),
                      line(4.5));
            return;
        }
        // The upper lip runs left to right with a slight sag and the lower lip comes back deeper.
        // At w = 30 the lower lip gets about 9 units below cy.
        std::string d = "M" + num(l) + " " + num(cy - 3) + " Q" + num(cx) + " " + num(cy + 1) + " " + num(r) + " " + num(cy - 3) +
                        " Q" + num(cx + w * 0.15) + " " + num(cy + w * 0.7) + " " + num(l) + " " + num(cy - 3) + " Z";
        std::string id = newId();
        s += "<clipPath id=\"" + id + "\"><path d=\"" + d + "\"/></clipPath>\n";
        s += path(d, "fill=\"#8a1f45\"");
        // Tongue and teeth are simple shapes larger than the mouth, and this group trims them to
        // it. The outline is drawn after the group closes so that it hides the cut edges.
        s += "<g clip-path=\"url(#" + id + ")\">\n";
        // Style 1 has a tongue, style 2 upper teeth, style 3 both, with the teeth over the tongue.
        // Another value would leave the mouth plain dark red.
        if (style == 1) s += ellipse(cx + w * 0.05, cy + w * 0.42, w * 0.3, w * 0.2, "fill=\"#ff6b8b\"");
        if (style == 2) s += rect(l, cy - 8, w, 9, 0, "fill=\"#ffffff\"");
        if (style == 3) {
            s += ellipse(cx + w * 0.05, cy + w * 0.42, w * 0.3, w * 0.2, "fill=\"#ff6b8b\"");
            s += rect(l, cy - 8, w, 8, 0, "fill=\"#ffffff\"");
        }
        s += "</g>\n";
        s += path(d, line(3.2));
    }

    // A glass window; eyes go inside it.
    void window(const std::vector<V>& pts, bool face, double ex = 0, double ey = 0, double erx = 0, double ery = 0) {
        std::string d = roundedPathOpen(pts);
        std::string id = newId();
        // The same outline is used three times: as the clip, as the glass and as the frame.
        s += "<clipPath id=\"" + id + "\"><path d=\"" + d + "\"/></clipPath>\n";
        s += path(d, "fill=\"" + std::string(kGlass) + "\"");
        s += "<g clip-path=\"url(#" + id + ")\">\n";
        // Starting from opposite extremes makes the first point set all four bounds of the box.
        double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
        for (auto& p : pts) {
            minx = std::min(minx, p.x), maxx = std::max(maxx, p.x), miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
        }
        // A slanted gleam, placed by fractions of the window's width so that it suits every shape.
        // It runs 2 units past the top and bottom, where the clip cuts it flush with the glass.
        s += path("M" + num(minx + (maxx - minx) * 0.55) + " " + num(miny - 2) + " L" + num(minx + (maxx - minx) * 0.72) +
                      " " + num(miny - 2) + " L" + num(minx + (maxx - minx) * 0.3) + " " + num(maxy + 2) + " L" +
                      num(minx + (maxx - minx) * 0.13) + " " + num(maxy + 2) + " Z",
                  "fill=\"#ffffff\" opacity=\"0.45\"");
        // A band along the lower edge. It is 8 high but starts 6 above the bottom, so the clip
        // removes the rest.
        s += rect(minx - 2, maxy - 6, maxx - minx + 4, 8, 0, "fill=\"#9fd8f5\"");
        s += "</g>\n";
        s += path(d, line(3.2));
        // The eyes come after the clip group and the frame, so a large eye may overlap the frame
        // without being cut off.
        if (face) eyes(ex, ey, erx, ery);
    }

    static std::string roundedPathOpen(const std::vector<V>& pts) { return roundedPath(pts); }

    // --- lights ---------------------------------------------------------------------------
    void rays(double cx, double cy, double r0, double r1, double a0, double a1, int n, const std::string& colour) {
        for (int i = 0; i < n; ++i) {
            // Spreads the rays evenly with both end angles included: -30 to 30 with three rays
            // gives -30, 0 and 30. A single ray goes in the middle, which also avoids dividing by
            // n - 1 = 0.
            double a = (a0 + (a1 - a0) * (n == 1 ? 0.5 : static_cast<double>(i) / (n - 1))) * M_PI / 180;
            s += path("M" + num(cx + r0 * std::cos(a)) + " " + num(cy + r0 * std::sin(a)) + " L" + num(cx + r1 * std::cos(a)) +
                          " " + num(cy + r1 * std::sin(a)),
                      line(3, colour));
        }
    }

    void headlight(double x, double y) {
        // The glow goes under the lamp and the rays go over it, both in the second picture alone.
        if (blink) s += circle(x, y, 11, "fill=\"#fff6a8\" opacity=\"0.7\"");
        s += ellipse(x, y, 4.5, 6.5, paint(blink ? "#fffbe0" : "#ffe066", 2.8));
        if (blink) rays(x, y, 9, 14, -30, 30, 3, "#ffc93c");
    }

    void taillight(double x, double y) { s += rect(x - 3, y - 6, 7, 12, 3, paint(blink ? "#ff8080" : "#ff3b3b", 2.6)); }

    // A roof beacon; `lit` decides which of two pictures glows.
    void beacon(double x, double y, const std::string& colour, bool lit) {
        // (x, y) is the spot on the roof: the chrome base covers it and the dome rises to y - 15.
        // An unlit beacon is a darker shade of its colour, without halo or rays.
        std::string c = lit ? lighter(colour, 0.25) : darker(colour, 0.35);
        if (lit) s += circle(x, y - 7, 14, "fill=\"" + lighter(colour, 0.5) + "\" opacity=\"0.55\"");
        s += rect(x - 9, y - 3, 18, 5, 2, paint(kChrome, 2.6));
        s += path("M" + num(x - 7) + " " + num(y - 3) + " L" + num(x - 7) + " " + num(y - 9) + " Q" + num(x - 7) + " " +
                      num(y - 15) + " " + num(x) + " " + num(y - 15) + " Q" + num(x + 7) + " " + num(y - 15) + " " + num(x + 7) +
                      " " + num(y - 9) + " L" + num(x + 7) + " " + num(y - 3) + " Z",
                  paint(c, 2.8));
        s += ellipse(x - 2.5, y - 10, 1.8, 2.6, "fill=\"#ffffff\" opacity=\"0.8\"");
        if (lit) rays(x, y - 9, 12, 18, -160, -20, 4, colour);
    }

    void bumpers(double frontY, double rearY) {
        // The heights are the bumpers' top edges. Their x positions are fixed because the bodies
        // end at nearly the same place in every family.
        s += rect(306, frontY, 13, 13, 5, paint(kChrome, 3));
        s += rect(1, rearY, 11, 13, 5, paint(kChrome, 3));
    }

    // --- decoration -----------------------------------------------------------------------
    void decoration(const Zone& z) {
        // Fills the zone with the chosen motif. Several motifs run a few units past the zone, so
        // the caller must have the body's clip group open, or they could show outside the truck.
        const std::string& d = L.deco;
        std::string acc = L.accent;
        std::string thin = paint(acc, 2.6);
        double cx = z.x + z.w / 2, cy = z.y + z.h / 2;
        if (d == "stripes") {
            s += rect(z.x - 5, z.y + z.h * 0.45, z.w + 10, z.h * 0.2, 0, paint(acc, 2.6));
            s += rect(z.x - 5, z.y + z.h * 0.72, z.w + 10, z.h * 0.1, 0, paint(acc, 2.2));
        } else if (d == "flames") {
            // Tongues licking back from the front of the zone.
            double x1 = z.x + z.w, y0 = z.y + z.h * 0.2, y1 = z.y + z.h * 0.95;
            std::string f = "M" + num(x1 + 4) + " " + num(y0) + " ";
            int n = 4;
            for (int i = 0; i < n; ++i) {
                // Top, middle and bottom of tongue i. The height is split into four equal parts,
                // so each tongue starts where the one above ended.
                double ya = y0 + (y1 - y0) * i / n, yb = y0 + (y1 - y0) * (i + 0.5) / n, yc = y0 + (y1 - y0) * (i + 1) / n;
                // The remainder 0, 1 or 2 makes a tongue 0.55, 0.7 or 0.85 of the zone's width.
                // Adding the index shifts that pattern, so neighbouring trucks get different
                // flames.
                double len = z.w * (0.55 + 0.3 * ((i * 7 + L.index) % 3) / 2.0);
                f += "Q" + num(x1 - len * 0.5) + " " + num(ya - 4) + " " + num(x1 - len) + " " + num(yb - 6) + " Q" +
                     num(x1 - len * 0.6) + " " + num(yb + 2) + " " + num(x1 - len * 0.25) + " " + num(yc) + " ";
            }
            f += "L" + num(x1 + 4) + " " + num(y1) + " Z";
            s += path(f, paint("#ff7b2e", 2.6));
            // Inner yellow core.
            std::string g = "M" + num(x1 + 4) + " " + num(y0 + 6) + " ";
            for (int i = 0; i < n; ++i) {
                double ya = y0 + 6 + (y1 - y0 - 12) * i / n, yb = y0 + 6 + (y1 - y0 - 12) * (i + 0.5) / n,
                       yc = y0 + 6 + (y1 - y0 - 12) * (i + 1) / n;
                // All core tongues have one length, 0.35 of the width. That is shorter than the
                // shortest outer tongue at 0.55, so an orange edge remains.
                double len = z.w * 0.35;
                g += "Q" + num(x1 - len * 0.5) + " " + num(ya - 2) + " " + num(x1 - len) + " " + num(yb - 3) + " Q" +
                     num(x1 - len * 0.6) + " " + num(yb + 1) + " " + num(x1 - len * 0.2) + " " + num(yc) + " ";
            }
            g += "L" + num(x1 + 4) + " " + num(y1 - 6) + " Z";
            s += path(g, "fill=\"#ffd93d\"");
        } else if (d == "stars") {
            // One star per 45 units, but at least two. A zone 144 wide gets three, centred in
            // equal slots at 24, 72 and 120, and staggered up and down.
            int n = std::max(2, static_cast<int>(z.w / 45));
            for (int i = 0; i < n; ++i) {
                double x = z.x + z.w * (i + 0.5) / n, y = cy + ((i % 2) ? -z.h * 0.18 : z.h * 0.12);
                s += path(starPath(x, y, std::min(13.0, z.h * 0.38)), thin);
            }
        } else if (d == "dots") {
            // Rows are 16 apart and every second row is shifted by 10, half the spacing. A zone 40
            // high gets two rows, as the third would start exactly on its lower edge.
            for (double y = z.y + 8; y < z.y + z.h; y += 16)
                for (double x = z.x + 10 + (static_cast<int>((y - z.y) / 16) % 2) * 10; x < z.x + z.w; x += 20)
                    s += circle(x, y, 5, "fill=\"" + acc + "\"");
        } else if (d == "bolt") {
            // The width is capped at 120, otherwise a zone along the whole truck, 312 wide, would
            // stretch the bolt out of shape.
            double h = z.h * 0.9, w = std::min(z.w * 0.9, 120.0), x0 = cx - w / 2, y0 = cy - h / 2;
            s += path("M" + num(x0) + " " + num(y0 + h * 0.3) + " L" + num(x0 + w * 0.55) + " " + num(y0) + " L" + num(x0 + w * 0.5) + " " +
                          num(y0 + h * 0.35) + " L" + num(x0 + w) + " " + num(y0 + h * 0.25) + " L" + num(x0 + w * 0.4) + " " +
                          num(y0 + h) + " L" + num(x0 + w * 0.45) + " " + num(y0 + h * 0.6) + " Z",
                      thin);
        } else if (d == "hearts") {
            int n = std::max(2, static_cast<int>(z.w / 50));
            for (int i = 0; i < n; ++i) {
                double x = z.x + z.w * (i + 0.5) / n, y = cy + ((i % 2) ? -z.h * 0.12 : z.h * 0.12);
                s += path(heartPath(x, y, std::min(11.0, z.h * 0.33)), thin);
            }
        } else if (d == "number") {
            double r = std::min(15.0, z.h * 0.45);
            s += circle(cx, cy, r, paint("#ffffff", 3));
            // The text is placed by its baseline, so it is lowered by 0.45 of the radius to look
            // centred. The number runs from 1 to 99 and then starts over, which keeps it to two
            // digits that fit the disc.
            s += "<text x=\"" + num(cx) + "\" y=\"" + num(cy + r * 0.45) + "\" font-family=\"Andika, DejaVu Sans, sans-serif\" " +
                 "font-weight=\"bold\" font-size=\"" + num(r * 1.3) + "\" text-anchor=\"middle\" fill=\"" + std::string(kInk) +
                 "\">" + std::to_string(L.index % 99 + 1) + "</text>\n";
        } else if (d == "checker") {
            // Two rows meet at the middle of the zone. In a flat zone the squares shrink: a height
            // of 12 gives squares of 4, so both rows still fit.
            double sq = std::min(8.0, z.h / 3);
            for (int row = 0; row < 2; ++row)
                for (int col = 0; z.x + col * sq < z.x + z.w; ++col)
                    if ((row + col) % 2 == 0)
                        s += rect(z.x + col * sq, cy - sq + row * sq, sq, sq, 0, "fill=\"" + std::string(kInk) + "\"");
            s += rect(z.x - 4, cy - sq, z.w + 8, 2 * sq, 0, line(2.2));
        } else if (d == "zigzag") {
            std::string p = "M" + num(z.x - 4) + " " + num(cy);
            bool up = true;
            for (double x = z.x; x <= z.x + z.w + 12; x += 12, up = !up) p += " L" + num(x) + " " + num(cy + (up ? -z.h * 0.22 : z.h * 0.22));
            // Drawing the line twice gives it an outline: the dark stroke of 7 shows 1.5 units on
            // either side of the accent stroke of 4.
            s += path(p, line(7, kInk));
            s += path(p, line(4, acc));
        } else if (d == "swoosh") {
            s += path("M" + num(z.x - 4) + " " + num(z.y + z.h * 0.9) + " Q" + num(cx) + " " + num(z.y + z.h * 0.1) + " " +
                          num(z.x + z.w + 4) + " " + num(z.y + z.h * 0.25) + " L" + num(z.x + z.w + 4) + " " + num(z.y + z.h * 0.55) +
                          " Q" + num(cx) + " " + num(z.y + z.h * 0.45) + " " + num(z.x - 4) + " " + num(z.y + z.h * 1.1) + " Z",
                      thin);
        } else if (d == "spots") {
            // Seeding from the index gives both pictures of a truck the same spots. A source that
            // changed between calls would make them jump when it blinks.
            uint32_t h = mixHash(static_cast<uint32_t>(L.index) * 977u + 3u);
            int n = std::max(3, static_cast<int>(z.w / 35));
            for (int i = 0; i < n; ++i) {
                h = mixHash(h + i);
                // Different bits of the hash set position and size, so they vary independently.
                // Across, a spot lands between 0.3 and 0.69 of its slot, so the centres keep their
                // order and stay apart.
                double x = z.x + z.w * (i + 0.3 + (h % 40) / 100.0) / n, y = z.y + z.h * (0.25 + ((h >> 8) % 50) / 100.0);
                s += ellipse(x, y, 6 + (h >> 16) % 6, 4 + (h >> 20) % 5, "fill=\"" + acc + "\"");
            }
        } else if (d == "rainbow") {
            static const char* bands[] = {"#ff4d4d", "#ff9f1c", "#ffe14d", "#5bd86b", "#4cc9f0", "#9b5de5"};
            double bh = z.h / 6;
            // Each band is half a unit taller than its share, so the next one overlaps it and no
            // thin gap shows between colours.
            for (int i = 0; i < 6; ++i) s += rect(z.x - 5, z.y + i * bh, z.w + 10, bh + 0.5, 0, "fill=\"" + std::string(bands[i]) + "\"");
            s += rect(z.x - 5, z.y, z.w + 10, z.h, 0, line(2.6));
        } else if (d != "none") {
            // A misspelt decoration stops the drawing instead of giving a plain truck.
            throw std::runtime_error("unknown decoration '" + d + "'");
        }
    }
};

// Family gear drawn behind the body (so the body's outline covers its foot).
void gearBehind(Painter& p) {
    const std::string& f = p.L.family;
    if (f == "tow") {
        // Crane boom rising towards the rear, with the hook hanging from its tip.
        p.s += path("M118 88 L34 26", line(15, kInk));
        // The narrower stroke over the dark one leaves an outline of 3 units on both sides of the
        // boom.
        p.s += path("M118 88 L34 26", line(9, p.L.accent));
        p.s += path("M30 30 L30 56", line(3));
        p.s += path("M30 56 Q30 68 38 66 Q44 64 42 58", line(4.2, "#8891a5"));
        p.s += circle(34, 26, 6, paint(kChrome, 3));
    }
    if (f == "racer" || f == "prize") {
        // The wing's post goes down to y = 66, the height of the tail, where the body drawn later
        // hides its end.
        p.s += rect(16, 40, 8, 26, 2, paint(darker(p.L.body, 0.3), 3));
        p.s += rect(2, 32, 48, 10, 5, paint(p.L.accent, 3));
    }
    if (f == "mixer") {
        // Rotating drum, tilted up towards the rear.
        p.s += rect(180, 70, 30, 26, 6, paint(darker(p.L.body, 0.3), 3));
        std::string id = p.newId();
        // The tag is left unfinished so that the same tilted ellipse can serve as clip, fill and
        // outline. Each use adds its own attributes and closes it.
        std::string drum = "<ellipse cx=\"112\" cy=\"60\" rx=\"104\" ry=\"40\" transform=\"rotate(-10 112 60)\"";
        p.s += "<clipPath id=\"" + id + "\">" + drum + "/></clipPath>\n";
        // Width 0 leaves out the stroke here, because the bands would cover it; the outline
        // follows once the bands are done.
        p.s += drum + " " + paint(p.L.accent, 0) + "/>\n";
        p.s += "<g clip-path=\"url(#" + id + ")\">\n";
        for (int i = 0; i < 4; ++i) {
            // The bands are 50 apart and move 22 to the right in the second picture, nearly half a
            // step, so the drum seems to turn.
            double x = 30 + i * 50 + (p.blink ? 22 : 0);
            p.s += path("M" + num(x) + " 10 L" + num(x + 26) + " 10 L" + num(x - 4) + " 110 L" + num(x - 30) + " 110 Z",
                        paint(p.L.body, 2.6));
        }
        p.s += ellipse(60, 40, 40, 8, "fill=\"#ffffff\" opacity=\"0.35\" transform=\"rotate(-14 60 40)\"");
        p.s += "</g>\n";
        p.s += drum + " " + line() + "/>\n";
    }
}

void gearFront(Painter& p) {
    // Each branch paints over the finished body and its outline. truckSvg adds bumpers, lights,
    // window and face afterwards, so gear that reaches into those places ends up underneath them.
    const std::string& f = p.L.family;
    const std::string& b = p.L.body;
    if (f == "pickup" || f == "monster") {
        p.s += rect(6, 58, 144, 10, 4, paint(lighter(b, 0.3), 3)); // bed rail
        p.s += path("M154 70 L154 108", line(2.6));                 // cab/bed seam
        p.s += rect(166, 76, 14, 5, 2.5, paint(kChrome, 2.4));      // door handle
        if (f == "monster") {
            p.s += rect(158, 5, 50, 10, 5, paint("#3d3552", 3));
            for (int i = 0; i < 4; ++i) {
                // The lamps sit at 165, 177, 189 and 201, within the bar that spans 158 to 208.
                double x = 165 + i * 12;
                if (p.blink) p.s += circle(x, 10, 7, "fill=\"#fff6a8\" opacity=\"0.7\"");
                p.s += circle(x, 10, 3.6, "fill=\"" + std::string(p.blink ? "#fffbe0" : "#ffd23f") + "\"");
            }
            p.s += rect(150, 15, 6, 4, 1, "fill=\"" + std::string(kInk) + "\"");
            p.s += rect(208, 15, 6, 4, 1, "fill=\"" + std::string(kInk) + "\"");
        }
    } else if (f == "fire") {
        for (int i = 0; i < 2; ++i) {
            double x = 16 + i * 96;
            p.s += rect(x, 56, 82, 40, 6, paint(lighter(b, 0.15), 2.8));
            // Slats at 64, 72, 80 and 88 make each panel look like a roller shutter.
            for (double y = 64; y < 94; y += 8) p.s += path("M" + num(x + 5) + " " + num(y) + " L" + num(x + 77) + " " + num(y), line(2));
        }
        p.s += circle(212, 74, 13, paint("#ffd23f", 3)); // hose reel
        p.s += circle(212, 74, 5, paint(kChrome, 2.4));
        // The fire engine's own mark: its ladder raised towards the rear on a turntable.
        p.s += rect(196, 36, 30, 12, 4, paint("#8891a5", 2.6));
        p.s += "<g transform=\"rotate(-9 214 38)\">\n";
        p.s += rect(6, 28, 216, 13, 4, paint("#ffffff", 3));
        // The rungs are inside the rotated group, so they are placed as if the ladder lay level
        // and turn with it.
        for (double x = 20; x < 220; x += 16) p.s += path("M" + num(x) + " 30 L" + num(x) + " 39", line(3));
        p.s += "</g>\n";
        p.s += circle(214, 38, 6, paint(kChrome, 2.6));
        p.s += path("M232 36 L232 108", line(2.6));
        p.beacon(282, 20, "#ff3b3b", true);
        // Drawn on the same spot, the yellow beacon covers the red one, so the light glows in both
        // pictures and just changes colour.
        if (p.blink) p.beacon(282, 20, "#ffd23f", true);
    } else if (f == "police") {
        p.s += rect(98, 34, 54, 30, 8, paint(kGlass, 3.2));
        p.s += path("M156 28 L156 108", line(2.6));
        p.s += rect(166, 76, 14, 5, 2.5, paint(kChrome, 2.4));
        p.s += path(starPath(126, 88, 10), paint("#ffd23f", 2.6)); // badge
        // Light bar: red and blue take turns.
        double x = 110, y = 16;
        // The halo belongs to the lit half: red on the left in the first picture, blue on the
        // right in the second. The lamp colours and the rays below test the same flag and must
        // agree with it.
        if (!p.blink) p.s += circle(x + 14, y + 4, 16, "fill=\"#ff8080\" opacity=\"0.5\"");
        else p.s += circle(x + 42, y + 4, 16, "fill=\"#8fb8ff\" opacity=\"0.5\"");
        p.s += rect(x, y, 56, 11, 5, paint("#ffffff", 3));
        p.s += rect(x + 4, y + 2.5, 22, 6, 3, "fill=\"" + std::string(p.blink ? "#a82a2a" : "#ff3b3b") + "\"");
        p.s += rect(x + 30, y + 2.5, 22, 6, 3, "fill=\"" + std::string(p.blink ? "#3a86ff" : "#1f3f8a") + "\"");
        p.s += rect(x + 24, y + 11, 8, 4, 1, "fill=\"" + std::string(kInk) + "\"");
        if (!p.blink) p.rays(x + 14, y + 4, 14, 20, -160, -100, 3, "#ff3b3b");
        else p.rays(x + 42, y + 4, 14, 20, -80, -20, 3, "#3a86ff");
    } else if (f == "tractor") {
        p.s += rect(22, 6, 118, 10, 5, paint(p.L.accent, 3)); // roof board
        p.s += path("M30 16 L30 80 M132 16 L136 60", line(5));
        p.s += rect(226, 26, 10, 36, 3, paint("#5a5470", 3)); // exhaust
        p.s += rect(223, 22, 16, 7, 3, paint("#3d3552", 2.6));
        // Two puffs above the exhaust appear in the second picture alone.
        if (p.blink) {
            p.s += circle(238, 12, 7, paint("#eeeeee", 2.4));
            p.s += circle(250, 4, 5, paint("#eeeeee", 2.2));
        }
        for (double x = 296; x <= 308; x += 6) p.s += path("M" + num(x) + " 70 L" + num(x) + " 96", line(2.6));
        p.s += path("M150 64 L150 98", line(2.4));
    } else if (f == "bus") {
        // Windows start at 14, 64 and 114, each 42 wide, so the last ends at 156, clear of the
        // door at 170.
        for (int i = 0; i < 3; ++i) p.s += rect(14 + i * 50, 24, 42, 36, 8, paint(kGlass, 3.2));
        p.s += rect(170, 28, 40, 86, 6, paint(lighter(b, 0.2), 3.2));
        p.s += rect(175, 34, 13, 44, 4, paint(kGlass, 2.6));
        p.s += rect(192, 34, 13, 44, 4, paint(kGlass, 2.6));
        p.s += rect(60, 2, 100, 12, 5, paint("#ffffff", 3)); // destination sign
        p.s += "<text x=\"110\" y=\"12\" font-family=\"Andika, DejaVu Sans, sans-serif\" font-weight=\"bold\" font-size=\"10\" "
               "text-anchor=\"middle\" fill=\"#2b2340\">SCHOOL</text>\n";
        // This glow lies over the sign's lettering, so it has to stay see-through for the word to
        // be readable.
        if (p.blink) p.s += rect(64, 4, 92, 8, 4, "fill=\"#fff3a0\" opacity=\"0.5\"");
        // The school bus's own mark: the red stop sign folded out at its side.
        std::string oct;
        for (int k = 0; k < 8; ++k) {
            // Starting at 22.5 degrees puts flat edges at the top, bottom and sides; starting at 0
            // would stand the octagon on a corner.
            double a = (22.5 + 45 * k) * M_PI / 180;
            oct += (k ? " L" : "M") + num(150 + 15 * std::cos(a)) + " " + num(86 + 15 * std::sin(a));
        }
        p.s += rect(162, 84, 10, 5, 2, paint(kChrome, 2.2));
        p.s += path(oct + " Z", paint("#e8283c", 3));
        p.s += rect(141, 84, 18, 4, 1.5, "fill=\"#ffffff\"");
    } else if (f == "dump") {
        // The bin takes the accent colour, but never plain white (it would look unpainted).
        std::string binColour = luminance(p.L.accent) > 0.9 ? std::string("#ffd23f") : p.L.accent;
        // The bin narrows downwards and reaches y = 96, just past the bed at 92, so no gap shows
        // between them.
        std::string bin = roundedPath({{2, 28, 6}, {208, 28, 6}, {200, 96, 5}, {16, 96, 5}});
        p.s += path(bin, paint(binColour, 3.2));
        p.s += rect(0, 24, 212, 10, 4, paint(darker(binColour, 0.2), 3));
        for (double x = 46; x < 200; x += 40) p.s += path("M" + num(x) + " 38 L" + num(x - 2) + " 90", line(3, darker(binColour, 0.35)));
        p.s += path("M218 60 L218 100", line(2.6));
        p.beacon(286, 26, "#ff9f1c", p.blink);
    } else if (f == "icecream") {
        // Awning over the serving hatch, and the giant cone on the roof.
        p.s += rect(24, 54, 126, 40, 6, paint("#5a4a6e", 3));
        p.s += rect(24, 82, 126, 12, 3, paint("#ffffff", 2.8));
        for (int i = 0; i < 3; ++i) {
            static const char* scoop[] = {"#ff9ec4", "#fff1c1", "#8b5a3c"};
            // The order of flavours shifts with the index, so the next truck starts with the
            // second colour.
            p.s += circle(50 + i * 36, 76, 8, paint(scoop[(i + p.L.index) % 3], 2.6));
        }
        std::string aw = "M20 44 L154 44 L154 56";
        // The lower hem is drawn from right to left as eight scallops of 16.75, which together
        // make the awning's width of 134. The last one ends at x = 20, below the starting corner.
        for (int i = 7; i >= 0; --i) aw += " Q" + num(20 + i * 16.75 + 8.4) + " 66 " + num(20 + i * 16.75) + " 56";
        aw += " Z";
        std::string id = p.newId();
        p.s += "<clipPath id=\"" + id + "\"><path d=\"" + aw + "\"/></clipPath>\n";
        p.s += path(aw, "fill=\"#ffffff\"");
        p.s += "<g clip-path=\"url(#" + id + ")\">\n";
        // Just the even strips are painted; the white underneath forms the others. The strips are
        // plain rectangles, and the clip gives them the scalloped edge.
        for (int i = 0; i < 8; i += 2) p.s += rect(20 + i * 16.75, 40, 16.75, 30, 0, "fill=\"" + p.L.accent + "\"");
        p.s += "</g>\n";
        p.s += path(aw, line(3));
        double cx = 120;
        p.s += path("M" + num(cx - 11) + " 22 L" + num(cx + 11) + " 22 L" + num(cx) + " 40 Z", paint("#f4b860", 3));
        p.s += path("M" + num(cx - 6) + " 27 L" + num(cx + 4) + " 33 M" + num(cx + 6) + " 27 L" + num(cx - 3) + " 35", line(1.8, "#c98b3a"));
        p.s += circle(cx, 15, 12, paint(p.blink ? "#ffd1e6" : "#ff9ec4", 3));
        p.s += circle(cx - 4, 10, 3, "fill=\"#ffffff\" opacity=\"0.7\"");
        p.s += circle(cx + 1, 2, 4, paint("#ff3b5c", 2.4)); // cherry
        p.s += path("M196 80 L196 110", line(2.4));
    } else if (f == "racer" || f == "prize") {
        p.s += path("M120 68 L120 108", line(2.4));
        if (f == "prize") {
            // Crown on the roof and sparkles that twinkle in the second picture.
            p.s += path("M164 34 L160 14 L172 24 L180 8 L188 24 L200 14 L196 34 Z", paint("#ffd700", 3));
            p.s += circle(180, 26, 3, "fill=\"#ff3b8b\"");
            double sp[][3] = {{40, 20, 7}, {250, 24, 6}, {90, 50, 5}, {300, 50, 5}, {228, 10, 5}};
            for (int i = 0; i < 5; ++i) {
                // Odd sparkles are large in the first picture and even ones in the second. The
                // first, of size 7, goes from 6.3 to 10.5.
                double r = sp[i][2] * ((p.blink ? i + 1 : i) % 2 ? 1.5 : 0.9);
                p.s += path(starPath(sp[i][0], sp[i][1], r, 4, 0.3, -90), "fill=\"#ffffff\" stroke=\"#ffb700\" stroke-width=\"1.5\"");
            }
        }
    } else if (f == "tow") {
        p.s += rect(4, 82, 150, 10, 3, paint(darker(b, 0.3), 3));
        p.s += path("M158 70 L158 108", line(2.4));
        p.beacon(198, 30, "#ff9f1c", p.blink);
    } else if (f == "garbage") {
        for (double x = 44; x < 222; x += 36) p.s += path("M" + num(x) + " 30 L" + num(x) + " 96", line(3, darker(b, 0.3)));
        p.s += path("M226 34 L226 110", line(3));
        // A friendly leaf badge.
        p.s += path("M118 62 Q118 42 142 40 Q142 62 118 62 Z", paint("#5bd86b", 2.8));
        p.s += path("M118 62 Q128 52 136 46", line(2.2));
        // The bin lorry's own mark: a wheelie bin lifted on its arms over the tail, tipping in.
        p.s += path("M30 40 L22 20", line(6));
        // The bin is drawn upright and then turned as a whole about (22, 20), the end of the arm,
        // so it stays attached if the angle changes.
        p.s += "<g transform=\"rotate(28 22 20)\">\n";
        p.s += path("M8 -2 L36 -2 L33 34 L11 34 Z", paint("#4a6fa5", 3));
        p.s += rect(5, -8, 34, 8, 3, paint("#34507d", 2.8));
        p.s += path("M16 4 L16 28 M22 4 L22 28 M28 4 L28 28", line(2, "#34507d"));
        p.s += circle(14, 36, 4, paint("#3d3552", 2.2));
        p.s += "</g>\n";
        p.beacon(262, 34, "#ff9f1c", p.blink);
    } else if (f == "camper") {
        for (int i = 0; i < 2; ++i) {
            double x = 30 + i * 66;
            p.s += rect(x, 36, 52, 32, 8, paint(kGlass, 3));
            p.s += path("M" + num(x + 2) + " 38 Q" + num(x + 14) + " 52 " + num(x + 10) + " 66 L" + num(x + 2) + " 66 Z",
                        paint("#ff9ec4", 2));
            // Mirror image of the left curtain about the window's middle at x + 26; a change to
            // one needs the same change to the other.
            p.s += path("M" + num(x + 50) + " 38 Q" + num(x + 38) + " 52 " + num(x + 42) + " 66 L" + num(x + 50) + " 66 Z",
                        paint("#ff9ec4", 2));
        }
        p.s += rect(172, 34, 36, 80, 8, paint(lighter(b, 0.3), 3));
        p.s += rect(180, 42, 20, 20, 6, paint(kGlass, 2.6));
        p.s += circle(202, 84, 2.5, "fill=\"" + std::string(kInk) + "\"");
        p.s += rect(100, 16, 70, 8, 3, paint("#8891a5", 2.6)); // roof rack
        // The camper's own marks: a striped awning rolled over the windows, a surfboard on the rack.
        p.s += path("M98 12 Q150 -2 186 10 Q150 8 98 16 Z", paint("#ffd23f", 2.8));
        std::string aw = "M26 28 L164 28 L164 34";
        // As on the ice cream van, the hem runs right to left: six scallops of 23 span the 138
        // from 164 back to 26.
        for (int i = 5; i >= 0; --i) aw += " Q" + num(26 + i * 23 + 11.5) + " 42 " + num(26 + i * 23) + " 34";
        aw += " Z";
        std::string awId = p.newId();
        p.s += "<clipPath id=\"" + awId + "\"><path d=\"" + aw + "\"/></clipPath>\n";
        p.s += path(aw, "fill=\"#ffffff\"");
        p.s += "<g clip-path=\"url(#" + awId + ")\">\n";
        for (int i = 0; i < 6; i += 2) p.s += rect(26 + i * 23, 26, 23, 20, 0, "fill=\"" + p.L.accent + "\"");
        p.s += "</g>\n";
        p.s += path(aw, line(2.8));
        p.s += rect(10, 28, 10, 60, 2, line(2.4));               // rear ladder
        for (double y = 38; y < 88; y += 12) p.s += path("M10 " + num(y) + " L20 " + num(y), line(2.4));
    } else if (f == "mixer") {
        p.s += path("M226 60 L226 100", line(2.4));
        p.beacon(284, 30, "#ff9f1c", p.blink);
    } else if (f == "ambulance") {
        // a is half the thickness of an arm and w the full span, so the cross covers 92 to 128
        // across and 32 to 68 down.
        double cx = 110, cy = 50, a = 12, w = 36;
        std::string cross = "M" + num(cx - a) + " " + num(cy - w / 2) + " H" + num(cx + a) + " V" + num(cy - a) + " H" + num(cx + w / 2) +
                            " V" + num(cy + a) + " H" + num(cx + a) + " V" + num(cy + w / 2) + " H" + num(cx - a) + " V" + num(cy + a) +
                            " H" + num(cx - w / 2) + " V" + num(cy - a) + " H" + num(cx - a) + " Z";
        p.s += path(cross, paint("#ff3b3b", 3));
        p.s += path("M184 28 L184 110", line(2.6));
        // The two beacons take turns: blue glows in the first picture, red in the second.
        p.beacon(170, 22, "#3a86ff", !p.blink);
        p.beacon(210, 22, "#ff3b3b", p.blink);
    }
}

// Filled by position in faceOf, so the order of these fields matters: swapping two of them would
// compile and quietly move parts of the face.
struct FaceSpot {
    std::vector<V> window;
    double ex, ey, erx, ery; // eye pair centre and eye radii
    double mx, my, mw;       // mouth
    double lightY, tailY, frontBumperY;
};

FaceSpot faceOf(const std::string& f) {
    if (f == "pickup" || f == "monster") {
        // The monster truck's roof is higher, so its window starts at 24 instead of 30. The eyes
        // are put halfway down the glass, at 45 or 48.
        double t = f == "monster" ? 24 : 30;
        return {{{162, t, 7}, {214, t, 7}, {242, 66, 6}, {162, 66, 6}}, 196, (t + 66) / 2, 12, f == "monster" ? 15.0 : 14.0,
                288, 84, 30, f == "monster" ? 74.0 : 80.0, 72, 106};
    }
    if (f == "fire") return {{{240, 28, 8}, {296, 28, 10}, {306, 66, 6}, {240, 66, 6}}, 271, 47, 12, 14, 291, 86, 26, 96, 60, 106};
    if (f == "police") return {{{160, 34, 7}, {214, 34, 7}, {240, 64, 6}, {160, 64, 6}}, 194, 49, 11, 12, 288, 88, 26, 82, 80, 106};
    if (f == "tractor") return {{{40, 22, 6}, {124, 22, 6}, {126, 72, 6}, {40, 72, 6}}, 82, 46, 15, 18, 262, 80, 30, 78, 92, 104};
    if (f == "bus") return {{{236, 24, 8}, {298, 24, 12}, {306, 64, 6}, {236, 64, 6}}, 270, 44, 12, 14, 288, 86, 26, 96, 40, 106};
    if (f == "dump") return {{{228, 34, 7}, {292, 34, 10}, {304, 66, 6}, {228, 66, 6}}, 264, 50, 12, 13, 290, 88, 26, 96, 104, 106};
    if (f == "icecream") return {{{186, 46, 7}, {220, 46, 7}, {250, 78, 6}, {186, 78, 6}}, 211, 62, 10, 12, 288, 98, 24, 92, 100, 108};
    if (f == "racer" || f == "prize")
        return {{{128, 42, 8}, {198, 42, 8}, {232, 66, 6}, {128, 66, 6}}, 170, 54, 10, 11, 286, 92, 24, 88, 80, 108};
    if (f == "tow") return {{{162, 38, 7}, {208, 38, 7}, {230, 68, 6}, {162, 68, 6}}, 192, 53, 11, 13, 286, 86, 26, 80, 100, 106};
    if (f == "garbage") return {{{236, 42, 7}, {294, 42, 10}, {304, 70, 6}, {236, 70, 6}}, 268, 56, 12, 12, 290, 90, 26, 100, 104, 108};
    if (f == "camper") return {{{230, 34, 8}, {286, 34, 12}, {304, 70, 6}, {230, 70, 6}}, 264, 52, 12, 14, 288, 90, 26, 96, 104, 106};
    if (f == "mixer") return {{{234, 38, 7}, {292, 38, 10}, {304, 68, 6}, {234, 68, 6}}, 266, 53, 12, 12, 290, 88, 26, 96, 104, 106};
    if (f == "ambulance") return {{{194, 32, 7}, {224, 32, 7}, {258, 70, 6}, {194, 70, 6}}, 222, 51, 11, 13, 288, 88, 26, 80, 40, 106};
    // Reached by a family that has a body but no face layout.
    throw std::runtime_error("no face for family " + f);
}

} // namespace

namespace {
std::pair<double, double> mountOfFamily(const std::string& family) {
    const Family& f = familyOf(family);
    // Converts canvas coordinates to world units from the body centre, with y up. The pickup's
    // mount at (172, 22) becomes (0.12, 0.63). The divisor must match the pixels per unit that
    // svgOpen writes by default.
    return {(f.mountX - kCx) / 100.0, (kCy - f.mountY) / 100.0};
}
} // namespace

// The two JSON types are distinct, so each has an overload; both just read the family name.
std::pair<double, double> truckMount(const nlohmann::json& car) { return mountOfFamily(car.at("family").get<std::string>()); }
std::pair<double, double> truckMount(const nlohmann::ordered_json& car) {
    return mountOfFamily(car.at("family").get<std::string>());
}

// Returns the complete SVG text of one picture, building it from back to front: rear gear, body
// fill, clipped decoration, outline, front gear, then lights, window and mouth. All three lookups
// come first, so an unknown family throws before anything is drawn.
std::string truckSvg(const nlohmann::json& car, int index, bool blink) {
    Painter p{lookOf(car, index), blink, {}};
    const Family& fam = familyOf(p.L.family);
    FaceSpot face = faceOf(p.L.family);
    std::string body = silhouette(fam.profile);
    bool prize = p.L.family == "prize";

    // The pivot is the middle of the canvas, the same point truckMount measures from.
    p.s += svgOpen(kW, kH, "0.5,0.5");
    if (prize) {
        p.s += "<defs><linearGradient id=\"gold\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#fff1a6\"/>"
               "<stop offset=\"0.45\" stop-color=\"#ffcc33\"/><stop offset=\"1\" stop-color=\"#e59400\"/></linearGradient></defs>\n";
    }
    // Must come before the body is filled, since the body hides where this gear is attached.
    gearBehind(p);
    std::string id = p.newId();
    p.s += "<clipPath id=\"" + id + "\"><path d=\"" + body + "\"/></clipPath>\n";
    p.s += path(body, "fill=\"" + std::string(prize ? "url(#gold)" : p.L.body) + "\"");
    // Highlight, sill, decoration and well trims stay inside this group, so nothing of them shows
    // beyond the silhouette.
    p.s += "<g clip-path=\"url(#" + id + ")\">\n";
    // Soft highlight along the top and a darker sill along the bottom give the body some volume.
    p.s += path(body, "fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.35\" stroke-width=\"10\" transform=\"translate(3 5)\"");
    // Spans 112 to 132, but the body ends at 126, so at most 14 units of it show.
    p.s += rect(0, 112, kW, 20, 0, "fill=\"" + darker(prize ? std::string("#e59400") : p.L.body, 0.22) + "\"");
    // Decorations keep clear of the face: around the eyes and the mouth with its cheeks the body
    // shows plain, so a face never has stars or flames running across it.
    {
        // These repeat the position and width passed to mouth further down. If one changes the
        // other must too, or the decoration will run into the smile.
        const double w = face.mw * 1.25, mx = face.mx - 2;
        std::string mid = p.newId();
        // White parts of a mask show and black parts hide. For the pickup, w is 37.5 and the
        // mouth's gap is about 71 wide and 46 high. The eye gap reaches 4 eye radii to each side,
        // while the enlarged pair needs about 2.3.
        p.s += "<mask id=\"" + mid + "\">" + rect(0, 0, kW, kH, 0, "fill=\"#ffffff\"") +
               ellipse(mx - 0.15 * w, face.my + 0.1 * w, 0.95 * w, 0.62 * w, "fill=\"#000000\"") +
               ellipse(face.ex, face.ey, face.erx * 4.0, face.ery * 1.9, "fill=\"#000000\"") + "</mask>\n";
        p.s += "<g mask=\"url(#" + mid + ")\">\n";
        p.decoration(fam.deco);
        p.s += "</g>\n";
    }
    // Wheel-well trims.
    for (double x : {kRearX, kFrontX}) {
        // The dark ring covers radius 55 to 66 and the coloured one 58 to 63, but the clip shows
        // just what lies beyond the well's 57. The body outline later covers up to 59, which
        // leaves a coloured rim between two dark lines.
        p.s += circle(x, kWheelY, kArch + 3.5, "fill=\"none\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"11\"");
        p.s += circle(x, kWheelY, kArch + 3.5, "fill=\"none\" stroke=\"" + darker(p.L.body, 0.45) + "\" stroke-width=\"5\"");
    }
    p.s += "</g>\n";
    // Drawn after the clip group is closed, as the clip would cut away the outer half of the
    // stroke.
    p.s += path(body, line(kLine + 0.5));
    gearFront(p);
    p.bumpers(face.frontBumperY, face.frontBumperY);
    // The lamps sit at fixed x positions near the ends of the body; the family sets just their
    // height.
    p.headlight(311, face.lightY);
    p.taillight(6, face.tailY);
    // Faces are drawn a touch larger than the window layout needs: they must read on a phone.
    p.window(face.window, true, face.ex, face.ey, face.erx * 1.1, face.ery * 1.1);
    // Comes last so that no gear, light or glass covers the smile.
    p.mouth(face.mx - 2, face.my, face.mw * 1.25);
    p.s += "</svg>\n";
    return p.s;
}

} // namespace art
