#pragma once
// Checks that a screen fits a phone: no control leaves the visible screen, no two overlap.
//
//   for (const ScreenShape& shape : kScreenShapes) {
//       Harness game({.screenWidth = shape.width, .screenHeight = shape.height});
//       game.Start("Stats");
//       EXPECT_THAT(LayoutFaults(), IsEmpty()) << shape.name;
//   }
//
// A control is a shown Button of any live canvas, measured with what is drawn on it (a ring, a
// badge, a label under it), plus the boxes a test names in `boxes` (counters, plates); inside a
// mask or a scroll area's view only the part that shows counts. The visible screen is the screen less its
// cut-out (Screen::cutout()).
#include <string>
#include <vector>

namespace platform::testing {

struct ScreenShape {
    const char* name;
    int width, height;
};
// A 16:9 phone, a tall 20:9 phone and a 4:3 tablet, in pixels.
inline constexpr ScreenShape kScreenShapes[] = {{"16:9", 1920, 1080}, {"20:9", 2400, 1080}, {"4:3", 1440, 1080}};

struct LayoutCheck {
    // Further objects to check as controls, by name or path; a missing or hidden one is skipped.
    std::vector<std::string> boxes;
    // Controls left out: a name, or a prefix ending in '*' ("Balloon*"), for things that fly about
    // on purpose.
    std::vector<std::string> ignore;
    // Leaves out controls parked wholly outside the screen, waiting to slide in; the test then
    // checks itself that they are on screen once they should be.
    bool skipParked = false;
};

// One line per fault, naming the control(s) and the boxes in screen pixels; empty when all is well.
std::vector<std::string> LayoutFaults(const LayoutCheck& check = {});

}  // namespace platform::testing
