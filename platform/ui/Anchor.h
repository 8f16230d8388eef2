#pragma once
// Places UI boxes against the screen's corners and edges, clear of what a phone hides, so a screen
// laid out for 16:9 still fits a 20:9 phone and a 4:3 tablet.
//
//   ui::Place(pause, ui::Anchor::TopRight);          // its top-right corner in the safe corner
//   ui::Place(plate, ui::Anchor::Top, {0, 20});      // centred at the top, 20 units further down
//   ui::Place(gas, ui::Anchor::BottomRight);
//
// The box's parent must span the screen: the canvas, or a group stretched over it (Stretch()). The
// box's anchors and pivot go to the chosen point, so the box follows that corner or edge whatever the
// screen's shape. `inset` moves it inwards from the safe edge: on an axis where the anchor sits at an
// edge, positive is towards the middle; on a centred axis it is a plain offset (x right, y up).
// The safe edge lies kSafeMargin canvas units inside the screen, plus the display's cut-out insets
// (Screen::cutout()) as they are when the box is placed.
#include "platform/core/Math.h"

namespace platform {
class Component;
class RectTransform;
}  // namespace platform

namespace platform::ui {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Canvas units between the screen's edge and anything a child needs to see or tap.
inline constexpr float kSafeMargin = 60;

struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// How far the safe edge lies inside each screen edge, in the canvas units of the canvas `box` sits
// on (the reference scale when it sits on none): kSafeMargin plus the cut-out.
Edges SafeEdges(const RectTransform& box);

// Ties `box` to that point of its parent and puts it `inset` in from the safe edge.
RectTransform& Place(RectTransform& box, Anchor anchor, Vec2 inset = {});
// The same for the box of the object a component sits on (a Button, an Image, a Text).
RectTransform& Place(Component& onBox, Anchor anchor, Vec2 inset = {});

// A full-screen picture that keeps its shape: centres `box` and sizes it at the picture's aspect so
// it covers the whole screen of every phone shape the window fills (4:3 to 21:9); each shape crops
// a little of its edges instead of stretching it.
RectTransform& Cover(RectTransform& box, Vec2 pictureSize = {1920, 1080});

}  // namespace platform::ui
