// Antennas: 0.5 x 1.0 world units, pivot at the bottom centre (the roof mount). A whip with a
// topper; antenna 0 is the "no antenna" icon.
#include "tools/art/Families.h"
#include "tools/art/Svg.h"

#include <functional>

namespace art {
namespace {

// The picture is 50 by 100 units with y growing downwards, so this is its midline. Many designs
// below write 25 and 26 out as plain numbers, so changing these constants alone would pull the
// drawings apart.
constexpr double X = 25;    // pole x
constexpr double TY = 26;   // topper centre y

// A fill with no outline, for details that sit on top of a shape already outlined by paint().
std::string fillOf(const std::string& c) { return "fill=\"" + c + "\""; }

// Draws the whip from the mount up to `top`; a smaller `top` means a taller pole. Later SVG shapes
// cover earlier ones, so each topper calls this first and then hides the upper end behind its own
// shape.
void pole(std::string& s, double top, bool spring = false) {
    if (spring) {
        std::string d = "M" + num(X) + " 96";
        bool left = true;
        // One corner every 6 units, swinging 7 to each side of the midline. With `top` at 36 this
        // gives nine corners, from y 90 to y 42, starting and ending on the left at x 18, and the
        // line then returns to the middle.
        for (double y = 90; y > top; y -= 6, left = !left) d += " L" + num(X + (left ? -7 : 7)) + " " + num(y);
        d += " L" + num(X) + " " + num(top);
        // The same path is stroked twice, wide and then narrow in a light colour, so the wide
        // stroke remains visible as an edge 1.75 units thick on both sides.
        s += path(d, line(6.5));
        s += path(d, line(3, "#dfe4ee"));
    } else {
        s += path("M" + num(X) + " 96 L" + num(X) + " " + num(top), line(6.5));
        s += path("M" + num(X) + " 96 L" + num(X) + " " + num(top), line(2.8, "#dfe4ee"));
    }
    // The mount runs from x 17 to 33 and stands on y 100, the bottom of the picture, where the
    // pivot is. It is drawn after the pole so that it covers the pole's foot at y 96.
    s += path("M" + num(X - 8) + " 100 L" + num(X - 8) + " 96 Q" + num(X - 8) + " 90 " + num(X) + " 90 Q" + num(X + 8) + " 90 " +
                  num(X + 8) + " 96 L" + num(X + 8) + " 100 Z",
              paint("#5a5470", 2.6));
}

// A white highlight that lets some of the colour below show through. It has to come after the
// shape it sits on.
void shine(std::string& s, double x, double y, double r) { s += circle(x, y, r, "fill=\"#ffffff\" opacity=\"0.7\""); }

void ball(std::string& s, const std::string& c) {
    // The pole runs to the centre of the ball, so its end is hidden behind the disc. The star and
    // the heart do the same.
    pole(s, TY);
    s += circle(X, TY, 13, paint(c, 3));
    shine(s, X - 4.5, TY - 4.5, 3.5);
}
void star(std::string& s, const std::string& c) {
    pole(s, TY);
    s += path(starPath(X, TY + 1, 19), paint(c, 3));
    shine(s, X - 3, TY - 3, 2.5);
}
void heart(std::string& s, const std::string& c) {
    pole(s, TY);
    s += path(heartPath(X, TY, 16), paint(c, 3));
    shine(s, X - 8, TY - 6, 2.8);
}
// `pattern` picks what is laid over the plain colour: 1 a stripe, 2 two dots, 3 a checkerboard.
// Any other value leaves the flag plain.
void flag(std::string& s, const std::string& c, int pattern) {
    pole(s, 8);
    std::string d = "M" + num(X) + " 8 L" + num(X + 22) + " 20 L" + num(X) + " 34 Z";
    // Pennants fly backwards from a truck facing right: the flag points left.
    d = "M" + num(X) + " 8 L" + num(X - 22) + " 20 L" + num(X) + " 34 Z";
    std::string id = "f";
    // The patterns are drawn larger than the flag and cut to its triangle by this clip. The id is
    // fixed, which works because a picture holds at most one flag.
    s += "<clipPath id=\"f\"><path d=\"" + d + "\"/></clipPath>\n";
    s += path(d, fillOf(c));
    s += "<g clip-path=\"url(#f)\">\n";
    // The stripe spans x 0 to 30 while the flag only covers 3 to 25; the clip trims the rest.
    if (pattern == 1) s += rect(0, 17, 30, 6, 0, fillOf("#ffffff"));
    if (pattern == 2) {
        s += circle(X - 8, 16, 2.5, fillOf("#ffffff"));
        s += circle(X - 6, 25, 2.5, fillOf("#ffffff"));
    }
    // Four by four cells of 6 by 6.5 units fill x 1 to 25 and y 8 to 34, the full height of the
    // flag. Only cells with an odd i + j are inked, which is eight of the sixteen.
    if (pattern == 3)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if ((i + j) % 2) s += rect(X - 24 + i * 6, 8 + j * 6.5, 6, 6.5, 0, fillOf(kInk));
    s += "</g>\n";
    // The outline comes last and outside the clipped group, so it covers the cut edges of the
    // pattern and keeps its full width.
    s += path(d, line(3));
    s += circle(X, 6, 3.5, paint("#ffd23f", 2.4));
}
void balloon(std::string& s, const std::string& c) {
    // The pole stops low and a thin curved string carries on from y 50 to y 38. The balloon's
    // lower edge is at 22 + 17 = 39, so the string's end is tucked behind it.
    pole(s, 50);
    s += path("M" + num(X) + " 50 Q" + num(X - 6) + " 44 " + num(X) + " 38", line(2));
    s += ellipse(X, 22, 14, 17, paint(c, 3));
    s += path("M" + num(X - 3) + " 41 L" + num(X + 3) + " 41 L" + num(X) + " 37 Z", paint(c, 2));
    shine(s, X - 5, 15, 3.5);
}
void springBall(std::string& s, const std::string& c, bool withStar) {
    // The spring ends at y 36, just inside the ball, whose lower edge is at 26 + 12 = 38.
    pole(s, 36, true);
    if (withStar) s += path(starPath(X, TY, 18), paint(c, 3));
    else s += circle(X, TY, 12, paint(c, 3));
    shine(s, X - 4, TY - 4, 3);
}
void flower(std::string& s, const std::string& petals, const std::string& centre) {
    pole(s, TY);
    s += path("M" + num(X) + " 60 Q" + num(X + 12) + " 52 " + num(X + 14) + " 60 Q" + num(X + 8) + " 64 " + num(X) + " 60 Z",
              paint("#5bd86b", 2.4));
    // One petal, centred 11 units above the middle, is repeated at steps of 60 degrees around it.
    // The inner ends come within 2 units of the middle, and the disc of radius 7 drawn afterwards
    // hides where they overlap.
    for (int i = 0; i < 6; ++i)
        s += "<ellipse cx=\"" + num(X) + "\" cy=\"" + num(TY - 11) + "\" rx=\"6\" ry=\"9\" transform=\"rotate(" + num(i * 60) + " " +
             num(X) + " " + num(TY) + ")\" " + paint(petals, 2.6) + "/>\n";
    s += circle(X, TY, 7, paint(centre, 2.6));
}
// Draws eyes, an optional nose, a mouth and cheeks around (cx, cy), with `spread` as the distance
// from the middle to each eye. The head must already be drawn. Both eye highlights are shifted to
// the right, so the light seems to come from one side.
void faceBits(std::string& s, double cx, double cy, double spread, bool nose = true) {
    s += circle(cx - spread, cy - 2, 2.6, fillOf(kInk));
    s += circle(cx + spread, cy - 2, 2.6, fillOf(kInk));
    s += circle(cx - spread + 0.8, cy - 2.8, 0.9, fillOf("#ffffff"));
    s += circle(cx + spread + 0.8, cy - 2.8, 0.9, fillOf("#ffffff"));
    if (nose) s += ellipse(cx, cy + 3, 2.2, 1.6, fillOf(kInk));
    s += path("M" + num(cx - 4) + " " + num(cy + 5) + " Q" + num(cx) + " " + num(cy + 9) + " " + num(cx + 4) + " " + num(cy + 5), line(1.8));
    s += circle(cx - spread - 3, cy + 4, 2.4, "fill=\"#ff7fa8\" opacity=\"0.6\"");
    s += circle(cx + spread + 3, cy + 4, 2.4, "fill=\"#ff7fa8\" opacity=\"0.6\"");
}
// Accepts kinds 0 to 9; any other value leaves a bare pole. Ears generally come before the head so
// that the head covers their bases, and the face comes last.
void animal(std::string& s, int kind) {
    pole(s, TY + 6);
    double cx = X, cy = TY;
    switch (kind) {
    case 0: // cat
        s += path("M11 20 L13 4 L22 14 Z M39 20 L37 4 L28 14 Z", paint("#ff9233", 3));
        s += circle(cx, cy, 15, paint("#ff9233", 3));
        faceBits(s, cx, cy, 6);
        s += path("M6 28 L14 29 M6 33 L14 31 M44 28 L36 29 M44 33 L36 31", line(1.5));
        break;
    case 1: // bear
        s += circle(12, 13, 6, paint("#b07a4f", 3));
        s += circle(38, 13, 6, paint("#b07a4f", 3));
        s += circle(cx, cy, 15, paint("#b07a4f", 3));
        s += ellipse(cx, cy + 5, 7, 5, fillOf("#e8c39e"));
        faceBits(s, cx, cy, 6);
        break;
    case 2: // bunny
        s += ellipse(18, 6, 4.5, 13, paint("#ffffff", 3));
        s += ellipse(32, 6, 4.5, 13, paint("#ffffff", 3));
        s += ellipse(18, 7, 2, 8, fillOf("#ffb3cf"));
        s += ellipse(32, 7, 2, 8, fillOf("#ffb3cf"));
        s += circle(cx, cy + 2, 14, paint("#ffffff", 3));
        // The head sits 2 units lower than usual to make room for the ears, so the face is given
        // the same shifted centre.
        faceBits(s, cx, cy + 2, 5.5);
        break;
    // The eyes stand on top of the head, so this face is drawn by hand instead of with faceBits.
    case 3: // frog
        s += circle(16, 14, 7, paint("#5bd86b", 3));
        s += circle(34, 14, 7, paint("#5bd86b", 3));
        s += ellipse(cx, cy + 3, 17, 12, paint("#5bd86b", 3));
        s += circle(16, 14, 4, fillOf("#ffffff"));
        s += circle(34, 14, 4, fillOf("#ffffff"));
        s += circle(17, 14, 2.2, fillOf(kInk));
        s += circle(35, 14, 2.2, fillOf(kInk));
        s += path("M15 30 Q25 38 35 30", line(2.2));
        break;
    case 4: // pig
        s += path("M12 16 L12 6 L21 12 Z M38 16 L38 6 L29 12 Z", paint("#ff9ec4", 3));
        s += circle(cx, cy, 15, paint("#ffb3cf", 3));
        s += ellipse(cx, cy + 5, 7, 5, paint("#ff8fb8", 2.2));
        s += circle(cx - 2.5, cy + 5, 1.4, fillOf(kInk));
        s += circle(cx + 2.5, cy + 5, 1.4, fillOf(kInk));
        s += circle(cx - 6, cy - 4, 2.4, fillOf(kInk));
        s += circle(cx + 6, cy - 4, 2.4, fillOf(kInk));
        break;
    case 5: // panda
        s += circle(12, 13, 6, paint(kInk, 2));
        s += circle(38, 13, 6, paint(kInk, 2));
        s += circle(cx, cy, 15, paint("#ffffff", 3));
        // The dark patches take the place of the eyes, and the small highlights on them are what
        // makes them look like eyes.
        s += ellipse(cx - 6, cy - 2, 4.5, 5.5, fillOf(kInk));
        s += ellipse(cx + 6, cy - 2, 4.5, 5.5, fillOf(kInk));
        s += circle(cx - 5.5, cy - 3, 1.4, fillOf("#ffffff"));
        s += circle(cx + 6.5, cy - 3, 1.4, fillOf("#ffffff"));
        s += ellipse(cx, cy + 4, 2.4, 1.7, fillOf(kInk));
        s += path("M21 33 Q25 36 29 33", line(1.8));
        break;
    case 6: // fox
        s += path("M9 18 L10 2 L22 12 Z M41 18 L40 2 L28 12 Z", paint("#ff7b2e", 3));
        s += path("M8 18 Q25 6 42 18 Q40 34 25 42 Q10 34 8 18 Z", paint("#ff7b2e", 3));
        // The white muzzle ends at (25, 42), the same chin point as the head, and has no outline
        // of its own, so the two shapes read as one face.
        s += path("M14 28 Q25 30 36 28 Q32 38 25 42 Q18 38 14 28 Z", fillOf("#ffffff"));
        s += circle(cx, 39, 2.6, fillOf(kInk));
        s += circle(cx - 7, 23, 2.5, fillOf(kInk));
        s += circle(cx + 7, 23, 2.5, fillOf(kInk));
        break;
    case 7: // duck
        s += circle(cx, cy, 14, paint("#ffd23f", 3));
        // The beak sticks out to the right, so the head is seen from the side and gets a single
        // eye and cheek.
        s += path("M34 26 Q46 24 46 30 Q44 35 33 33 Z", paint("#ff9233", 2.6));
        s += circle(cx + 3, cy - 5, 2.8, fillOf(kInk));
        s += circle(cx + 4, cy - 6, 1, fillOf("#ffffff"));
        s += path("M24 12 Q22 4 28 6", line(2.4));
        s += circle(cx - 4, cy + 5, 3, "fill=\"#ff7fa8\" opacity=\"0.6\"");
        break;
    case 8: // owl
        s += path("M10 14 L14 4 L20 12 Z M40 14 L36 4 L30 12 Z", paint("#8b6bd6", 3));
        s += ellipse(cx, cy + 2, 16, 17, paint("#8b6bd6", 3));
        s += circle(cx - 6.5, cy - 2, 6, paint("#ffffff", 2.2));
        s += circle(cx + 6.5, cy - 2, 6, paint("#ffffff", 2.2));
        s += circle(cx - 5.5, cy - 2, 3, fillOf(kInk));
        s += circle(cx + 7.5, cy - 2, 3, fillOf(kInk));
        s += path("M22 6 M22 8 L25 14 L28 8", "");
        s += path("M22 7 L25 12 L28 7 Z", paint("#ffd23f", 1.8));
        s += path("M19 34 Q25 38 31 34", line(1.8));
        break;
    case 9: // penguin
        s += ellipse(cx, cy + 2, 15, 17, paint("#3d3552", 3));
        s += ellipse(cx, cy + 6, 10, 12, fillOf("#ffffff"));
        s += circle(cx - 5, cy - 4, 2.4, fillOf("#ffffff"));
        s += circle(cx + 5, cy - 4, 2.4, fillOf("#ffffff"));
        s += circle(cx - 4.6, cy - 4, 1.3, fillOf(kInk));
        s += circle(cx + 5.4, cy - 4, 1.3, fillOf(kInk));
        s += path("M21 2 M21 0 L25 5 L29 0", "");
        s += path("M21 1 L29 1 L25 7 Z", paint("#ff9233", 1.8));
        s += path("M" + num(cx - 4) + " " + num(cy + 1) + " L" + num(cx + 4) + " " + num(cy + 1) + " L" + num(cx) + " " + num(cy + 5) + " Z",
                  paint("#ff9233", 1.6));
        break;
    }
}

using Draw = std::function<void(std::string&)>;

// The position in this list fixes the antenna's number: entry 0 is antenna 1. Balls are 1 to 6,
// stars 7 to 10, hearts 11 to 13 and flags 14 to 20. A design added in the middle would renumber
// all that follow, so new ones belong at the end. The list is built once, on first use.
const std::vector<Draw>& toppers() {
    static const std::vector<Draw> t = [] {
        std::vector<Draw> v;
        // The colour is captured as a pointer by value. It points to a string literal, which lives
        // as long as the program, so the stored function can be called at any later time.
        for (auto c : {"#ff4d4d", "#4a7dff", "#ffd23f", "#5bd86b", "#ff7eb6", "#ff9233"}) v.push_back([c](std::string& s) { ball(s, c); });
        for (auto c : {"#ffd23f", "#ff7eb6", "#4cc9f0", "#9be04f"}) v.push_back([c](std::string& s) { star(s, c); });
        for (auto c : {"#ff4d4d", "#ff7eb6", "#9b5de5"}) v.push_back([c](std::string& s) { heart(s, c); });
        const std::pair<const char*, int> flags[] = {{"#ff4d4d", 0}, {"#4a7dff", 1}, {"#5bd86b", 2}, {"#ffd23f", 1},
                                                     {"#9b5de5", 2}, {"#ff9233", 0}, {"#ffffff", 3}};
        for (auto [c, p] : flags) v.push_back([c, p](std::string& s) { flag(s, c, p); });
        v.push_back([](std::string& s) { springBall(s, "#ff4d4d", false); });
        v.push_back([](std::string& s) { springBall(s, "#4cc9f0", false); });
        v.push_back([](std::string& s) { springBall(s, "#ffd23f", true); });
        for (auto c : {"#ff4d4d", "#4a7dff", "#ffd23f", "#5bd86b"}) v.push_back([c](std::string& s) { balloon(s, c); });
        for (int a = 0; a < 10; ++a) v.push_back([a](std::string& s) { animal(s, a); });
        v.push_back([](std::string& s) { flower(s, "#ffffff", "#ffd23f"); });
        v.push_back([](std::string& s) { flower(s, "#ff9ec4", "#ff4d6d"); });
        v.push_back([](std::string& s) { flower(s, "#8fb8ff", "#ffffff"); });
        v.push_back([](std::string& s) { // sun
            pole(s, TY);
            // Eight rays, 45 degrees apart, turn around (25, 26). Their bases are 15 units from
            // that point and the disc has a radius of 12, so the rays stand clear of it.
            for (int i = 0; i < 8; ++i)
                s += "<path d=\"M25 3 L29 11 L21 11 Z\" transform=\"rotate(" + num(i * 45) + " 25 26)\" " + paint("#ff9233", 2.2) + "/>\n";
            s += circle(X, TY, 12, paint("#ffd23f", 3));
            faceBits(s, X, TY, 4.5, false);
        });
        v.push_back([](std::string& s) { // moon
            pole(s, TY + 12);
            s += path("M30 6 A18 18 0 1 0 42 36 A14 14 0 1 1 30 6 Z", paint("#fff1a6", 3));
            s += circle(19, 26, 1.8, fillOf(kInk));
        });
        v.push_back([](std::string& s) { // cloud
            // The pole ends at y 34, level with the flat bottom of the cloud, so none of it shows
            // through from the front.
            pole(s, TY + 8);
            s += path("M10 34 Q2 34 4 26 Q5 19 13 20 Q14 9 25 10 Q35 10 37 19 Q46 19 46 27 Q46 34 38 34 Z", paint("#ffffff", 3));
            faceBits(s, 25, 24, 5, false);
        });
        v.push_back([](std::string& s) { // rainbow
            pole(s, TY + 8);
            const char* c[] = {"#ff4d4d", "#ffd23f", "#5bd86b", "#4a7dff"};
            for (int i = 0; i < 4; ++i) {
                // The radii are 20, 15.8, 11.6 and 7.4. The stroke is 4.6 wide, slightly more than
                // the step of 4.2, so neighbouring bands overlap and leave no gaps.
                double r = 20 - i * 4.2;
                s += path("M" + num(25 - r) + " 34 A" + num(r) + " " + num(r) + " 0 0 1 " + num(25 + r) + " 34", line(4.6, c[i]));
            }
            s += path("M5 34 A20 20 0 0 1 45 34 M8.2 34 L12.4 34 M37.6 34 L41.8 34", line(1.6));
            // Two small clouds cover the open ends of the bands on either side.
            s += circle(8, 35, 5, paint("#ffffff", 2.2));
            s += circle(42, 35, 5, paint("#ffffff", 2.2));
        });
        v.push_back([](std::string& s) { // lightning bolt
            pole(s, TY + 10);
            s += path("M29 2 L11 28 L23 28 L17 48 L39 18 L27 18 L33 2 Z", paint("#ffd23f", 3));
        });
        for (auto c : {"#ff4d6d", "#4cc9f0"})
            v.push_back([c](std::string& s) { // lollipop
                pole(s, TY);
                s += circle(X, TY, 15, paint("#ffffff", 3));
                // A swirl made of relative arcs with radii 2, 5, 8 and 11, each starting where the
                // last one ended. Moving the first point moves the whole swirl.
                s += path("M25 26 m0 -2 a2 2 0 1 1 -2 2 a5 5 0 1 1 5 5 a8 8 0 1 1 -8 -8 a11 11 0 1 1 11 11", line(4, c));
            });
        v.push_back([](std::string& s) { // ice cream
            pole(s, 44);
            s += path("M14 22 L36 22 L25 48 Z", paint("#f4b860", 3));
            // The scoop reaches down to y 28, below the cone's rim at 22, so it must come after
            // the cone to cover the rim.
            s += circle(X, 16, 12, paint("#ff9ec4", 3));
            s += circle(X + 2, 4, 4, paint("#ff3b5c", 2.2));
        });
        v.push_back([](std::string& s) { // crown
            pole(s, 38);
            s += path("M7 38 L5 12 L16 24 L25 6 L34 24 L45 12 L43 38 Z", paint("#ffd700", 3));
            s += circle(25, 30, 3.5, paint("#ff3b8b", 2));
            s += circle(14, 32, 2.5, paint("#4cc9f0", 1.8));
            s += circle(36, 32, 2.5, paint("#5bd86b", 1.8));
        });
        v.push_back([](std::string& s) { // rocket
            pole(s, 44);
            s += path("M25 2 Q36 14 33 38 L17 38 Q14 14 25 2 Z", paint("#ffffff", 3));
            s += path("M17 30 L9 42 L18 38 Z M33 30 L41 42 L32 38 Z", paint("#ff4d4d", 2.6));
            s += circle(25, 20, 5, paint("#4cc9f0", 2.4));
            // The curve reaches halfway to its control point, 39 + 5.5 = 44.5, which is just
            // enough to cover the pole's end at y 44.
            s += path("M20 39 Q25 50 30 39 Z", paint("#ffd23f", 2.2));
        });
        v.push_back([](std::string& s) { // music note
            pole(s, TY + 16);
            s += path("M20 36 L20 8 L40 4 L40 30", line(4.5));
            s += path("M20 8 L40 4 L40 11 L20 15 Z", paint(kInk, 2));
            s += ellipse(15, 37, 7, 5.5, paint("#9b5de5", 3));
            s += ellipse(35, 31, 7, 5.5, paint("#9b5de5", 3));
        });
        v.push_back([](std::string& s) { // clover
            pole(s, TY + 6);
            // One heart above the middle is turned in quarter steps around (25, 26) to make the
            // four leaves. The small disc hides the point where they meet.
            for (int i = 0; i < 4; ++i)
                s += "<path d=\"" + heartPath(25, 14, 8) + "\" transform=\"rotate(" + num(i * 90) + " 25 26)\" " + paint("#36c46f", 2.6) + "/>\n";
            s += circle(X, TY, 2.5, fillOf("#1f7a45"));
        });
        v.push_back([](std::string& s) { // apple
            pole(s, TY + 10);
            s += path("M25 14 Q36 6 42 18 Q46 32 34 42 Q29 45 25 42 Q21 45 16 42 Q4 32 8 18 Q14 6 25 14 Z", paint("#ff4d4d", 3));
            s += path("M25 14 L27 5", line(3));
            s += path("M28 8 Q36 2 38 8 Q32 12 28 8 Z", paint("#5bd86b", 2));
            shine(s, 15, 20, 3);
        });
        v.push_back([](std::string& s) { // cherries
            pole(s, 10);
            // Both stems start at the top of the pole and end inside the cherries, so the cherries
            // are drawn after them.
            s += path("M25 10 Q16 18 14 30 M25 10 Q32 20 36 28", line(2.8, "#36a35c"));
            s += circle(14, 33, 8, paint("#e0243f", 3));
            s += circle(36, 31, 8, paint("#e0243f", 3));
            shine(s, 11, 30, 2.2);
            shine(s, 33, 28, 2.2);
        });
        for (auto c : {"#4cc9f0", "#ff7eb6"})
            v.push_back([c](std::string& s) { // gem
                pole(s, 40);
                s += path("M12 14 L38 14 L45 22 L25 44 L5 22 Z", paint(c, 3));
                // The facets are a single open path over the coloured stone: the line across, then
                // down and up between the upper corners and the tip.
                s += path("M5 22 L45 22 M18 14 L14 22 L25 44 L36 22 L32 14", line(1.8));
                s += path("M14 16 L18 16 L15 21 L10 21 Z", fillOf("#ffffff"));
            });
        for (auto c : {"#ff4d4d", "#4a7dff"})
            v.push_back([c](std::string& s) { // pinwheel
                pole(s, TY);
                // Opposite blades share the design's own colour, at 0 and 180 degrees; the two
                // fixed colours take the places between them.
                const char* cols[] = {c, "#ffd23f", c, "#5bd86b"};
                for (int i = 0; i < 4; ++i)
                    s += "<path d=\"M25 26 L25 6 Q38 8 25 26 Z\" transform=\"rotate(" + num(i * 90) + " 25 26)\" " + paint(cols[i], 2.6) +
                         "/>\n";
                s += circle(X, TY, 3, paint("#ffffff", 2));
            });
        v.push_back([](std::string& s) { // fish
            pole(s, TY + 8);
            s += path("M42 26 Q32 10 16 18 L6 10 L8 26 L6 42 L16 34 Q32 42 42 26 Z", paint("#ff9233", 3));
            s += circle(34, 23, 2.6, fillOf(kInk));
            s += path("M22 20 Q25 26 22 32", line(2));
        });
        v.push_back([](std::string& s) { // butterfly
            pole(s, TY + 10);
            // The two wings mirror each other about x = 25, so each x in one path is 50 minus the
            // x in the other; edit them together. Neither path is closed, and the body drawn over
            // the middle hides the gap.
            s += path("M25 26 Q10 4 5 16 Q3 26 25 28 Q6 30 10 42 Q18 46 25 30", paint("#9b5de5", 3));
            s += path("M25 26 Q40 4 45 16 Q47 26 25 28 Q44 30 40 42 Q32 46 25 30", paint("#ff7eb6", 3));
            s += ellipse(25, 28, 3, 10, paint(kInk, 1));
            s += path("M24 18 Q20 10 17 8 M26 18 Q30 10 33 8", line(1.6));
        });
        v.push_back([](std::string& s) { // ladybird
            pole(s, TY + 10);
            // The head comes first so that the body overlaps it. The body is centred at (23, 28),
            // and the spots are placed relative to that point.
            s += circle(X + 13, TY - 2, 7, paint(kInk, 2.4));
            s += ellipse(X - 2, TY + 2, 16, 14, paint("#ff3b3b", 3));
            // The body reaches 14 units above and below y 28, so the line between the wings runs
            // exactly from 14 to 42.
            s += path("M" + num(X - 2) + " " + num(TY - 12) + " L" + num(X - 2) + " " + num(TY + 16), line(2.4));
            for (auto [dx, dy] : {std::pair{-9.0, -3.0}, {5.0, -4.0}, {-8.0, 8.0}, {5.0, 7.0}}) s += circle(X - 2 + dx, TY + 2 + dy, 3, fillOf(kInk));
            s += circle(X + 15, TY - 4, 1.6, fillOf("#ffffff"));
            s += path("M" + num(X + 16) + " " + num(TY - 8) + " Q" + num(X + 20) + " " + num(TY - 16) + " " + num(X + 23) + " " + num(TY - 14), line(1.8));
        });
        v.push_back([](std::string& s) { // snowflake
            pole(s, TY + 16);
            // Each bar passes right through the middle, so three bars at 60 degrees make six arms.
            // Both strokes of a bar are drawn before the next bar, so later bars lie over earlier
            // ones at the centre.
            for (int i = 0; i < 3; ++i) {
                std::string tr = " transform=\"rotate(" + num(i * 60) + " 25 26)\"";
                s += "<path d=\"M25 6 L25 46 M19 10 L25 15 L31 10 M19 42 L25 37 L31 42\"" + tr + " " + line(6.5) + "/>\n";
                s += "<path d=\"M25 6 L25 46 M19 10 L25 15 L31 10 M19 42 L25 37 L31 42\"" + tr + " " + line(3, "#bfeaff") + "/>\n";
            }
        });
        v.push_back([](std::string& s) { // doughnut
            pole(s, TY + 12);
            s += circle(X, TY, 16, paint("#f4b860", 3));
            s += path("M11 22 Q14 10 25 10 Q38 10 40 22 Q38 30 32 27 Q27 34 20 28 Q13 32 11 22 Z", fillOf("#ff9ec4"));
            // The hole is a white disc, not an opening, so whatever lies behind the picture does
            // not show through.
            s += circle(X, TY, 5, paint("#ffffff", 2.6));
            // Six sprinkles in two alternating rows, y 19 for even i and y 15 for odd. Those at i
            // = 0 and 3 are white, the others blue, and each is turned by a further 40 degrees.
            for (int i = 0; i < 6; ++i)
                s += "<rect x=\"" + num(14 + i * 4) + "\" y=\"" + num(i % 2 ? 15 : 19) + "\" width=\"4\" height=\"1.6\" rx=\"0.8\" fill=\"" +
                     (i % 3 ? "#4cc9f0" : "#ffffff") + "\" transform=\"rotate(" + num(i * 40) + " " + num(16 + i * 4) + " 18)\"/>\n";
        });
        return v;
    }();
    return t;
}

// Draws its own short pole from y 72 to 36 instead of calling pole(), because this icon floats in
// the middle and has no mount at the bottom edge.
void noAntenna(std::string& s) {
    // A little antenna behind a "not allowed" ring, centred in the picture.
    s += path("M25 72 L25 36", line(6.5));
    s += path("M25 72 L25 36", line(2.8, "#dfe4ee"));
    s += circle(25, 34, 5, paint("#ffd23f", 2.4));
    s += rect(19, 70, 12, 6, 3, paint("#8891a5", 2.2));
    s += circle(25, 55, 21, "fill=\"none\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"10\"");
    s += circle(25, 55, 21, "fill=\"none\" stroke=\"#ff3b3b\" stroke-width=\"5\"");
    // The bar's ends lie 14.8 units from the centre on both axes. That is the ring's radius of 21
    // times the cosine of 45 degrees, so they meet the middle of the ring's stroke.
    s += path("M10.2 40.2 L39.8 69.8", line(10));
    s += path("M10.2 40.2 L39.8 69.8", line(5, "#ff3b3b"));
}

} // namespace

// Returns a complete SVG document for one antenna, and throws for an index outside 0 to
// kAntennaCount - 1.
std::string antennaSvg(int index) {
    if (index < 0 || index >= kAntennaCount) throw std::runtime_error("no antenna " + std::to_string(index));
    const auto& t = toppers();
    // Checked on every valid call, even for index 0, so a design added without raising
    // kAntennaCount stops the tool at once instead of never being drawn.
    if (static_cast<int>(t.size()) != kAntennaCount - 1)
        throw std::runtime_error("antenna designs: " + std::to_string(t.size()) + ", need " + std::to_string(kAntennaCount - 1));
    // 50 by 100 drawing units for 0.5 by 1.0 world units, so one world unit is 100 drawing units.
    // The pivot counts from the bottom, unlike y in the drawing.
    std::string s = svgOpen(50, 100, "0.5,0");
    // Index 0 has no entry in the list, so the others are shifted by one: index 1 draws t[0], the
    // first ball.
    if (index == 0) noAntenna(s);
    else t[index - 1](s);
    s += "</svg>\n";
    return s;
}

} // namespace art
