/*
 * Gathers controls as upright boxes in screen pixels, then compares each box with the visible
 * screen and with the other boxes. LayoutFaults brings each canvas's layout up to date before
 * Collect walks its tree, handing down a clip box that narrows on the way. Boxes named by the
 * caller join the list after that, parked ones may be dropped, and only then are faults written.
 * The y axis runs upwards, so y0 is the lower edge.
 */
#include "platform/testing/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQuery.h"

namespace platform::testing {
namespace {

// Clipping can leave x1 below x0 or y1 below y0, which means that nothing is left. Add is a plain
// union and expects boxes that are not inverted this way.
struct Box {
    float x0, y0, x1, y1;
    void Add(const Box& o) {
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
};

// Holds a bare pointer, good only within one LayoutFaults call, during which no frame runs.
struct Control {
    std::string name;
    GameObject* object;
    Box box;
};

constexpr float kSlack = 1;  // pixels: boxes that only touch are fine

Box BoxOf(const RectTransform& rt) {
    Vec2 c[4];
    rt.GetWorldCorners(c);
    // Starts at a real corner, not at zero, which would stretch the box to the screen's origin. A
    // rotated rectangle gets the upright box around it, which is larger than the shape.
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec2& p : c) b.Add({p.x, p.y, p.x, p.y});
    return b;
}

bool Drawn(GameObject& g) {
    auto* gr = g.GetComponent<Graphic>();
    return gr && gr->isActiveAndEnabled() && gr->color.a > 0.01f && ui::IsShown(g);
}

// What is drawn under a control: rings, badges, labels (not the controls inside it).
void AddDrawnUnder(GameObject& g, Box& b) {
    for (Transform* c : g.transform().children()) {
        GameObject& child = c->gameObject();
        // An inactive child or a nested button ends the descent along its whole branch. A child
        // that merely draws nothing is still passed through, so a label below an empty container
        // counts.
        if (!child.activeInHierarchy() || child.GetComponent<Button>()) continue;
        if (auto* rt = child.GetComponent<RectTransform>(); rt && Drawn(child)) b.Add(BoxOf(*rt));
        AddDrawnUnder(child, b);
    }
}

// The control's own box and whatever is drawn on or under it.
Box Extent(GameObject& g) {
    // Callers must have checked for a RectTransform. The control's own box counts even when it
    // draws nothing itself.
    Box b = BoxOf(*g.GetComponent<RectTransform>());
    AddDrawnUnder(g, b);
    return b;
}

bool Ignored(const std::string& name, const LayoutCheck& check) {
    for (const std::string& i : check.ignore) {
        if (!i.empty() && i.back() == '*') {
            // "Balloon*" compares the first 7 characters, so "Balloon12" matches and "Ball" does
            // not; a lone "*" matches every name. The emptiness test above protects back().
            if (name.compare(0, i.size() - 1, i, 0, i.size() - 1) == 0) return true;
        } else if (name == i) {
            return true;
        }
    }
    return false;
}

// A mask, or a scroll area's view, clips what lies in it: a list item half scrolled out is
// measured by what shows, and one scrolled wholly out is not there at all.
void Collect(Transform& t, const LayoutCheck& check, std::vector<Control>& out, std::optional<Box> clip) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy() || g.IsPendingDestroy()) return;
    const RectTransform* clipper = g.GetComponent<RectMask2D>() ? g.GetComponent<RectTransform>() : nullptr;
    // A scroll area's viewport takes the place of a mask found on the same object.
    if (auto* sr = g.GetComponent<ScrollRect>(); sr && sr->viewport) clipper = sr->viewport;
    if (clipper) {
        Box m = BoxOf(*clipper);
        // Nested clips intersect: 0 to 1000 with 400 to 1400 leaves 400 to 1000. The clip is
        // passed by value, so the narrowing reaches this object and its descendants but not its
        // siblings.
        if (clip) m = {std::max(m.x0, clip->x0), std::max(m.y0, clip->y0), std::min(m.x1, clip->x1), std::min(m.y1, clip->y1)};
        clip = m;
    }
    if (g.GetComponent<Button>() && g.GetComponent<RectTransform>() && ui::IsShown(g) && !Ignored(g.name(), check)) {
        Box b = Extent(g);
        if (clip) b = {std::max(b.x0, clip->x0), std::max(b.y0, clip->y0), std::min(b.x1, clip->x1), std::min(b.y1, clip->y1)};
        // In a view from 100 to 500, an item from 90 to 190 counts as 100 to 190. One from 520 to
        // 600 becomes 520 to 500, a height of -20, and is dropped.
        if (b.x1 - b.x0 > kSlack && b.y1 - b.y0 > kSlack) out.push_back({g.name(), &g, b});
    }
    for (Transform* c : t.children()) Collect(*c, check, out, clip);
}

std::string Describe(const Box& b) {
    char s[96];
    // The size limit cuts off the text of huge coordinates instead of writing past the buffer.
    std::snprintf(s, sizeof s, "[%.0f,%.0f … %.0f,%.0f]", b.x0, b.y0, b.x1, b.y1);
    return s;
}

// A button inside another is expected to lie over it, so such a pair is not an overlap.
bool Related(const Control& a, const Control& b) {
    return a.object->transform().IsChildOf(b.object->transform()) || b.object->transform().IsChildOf(a.object->transform());
}

}  // namespace

std::vector<std::string> LayoutFaults(const LayoutCheck& check) {
    std::vector<Control> controls;
    for (Canvas* c : Canvas::Ordered()) {
        // The boxes are read straight from the rectangles, so pending layout changes have to be
        // applied first.
        c->UpdateLayout();
        Collect(c->transform(), check, controls, std::nullopt);
    }
    for (const std::string& name : check.boxes) {
        GameObject* g = GameObject::Find(name);
        if (!g || !ui::IsShown(*g) || !g->GetComponent<RectTransform>()) continue;
        // Skips an object already gathered as a button or named twice, which would otherwise be
        // listed, and reported, twice. Named boxes are neither clipped by masks nor subject to the
        // ignore list.
        if (std::any_of(controls.begin(), controls.end(), [&](const Control& c) { return c.object == g; })) continue;
        controls.push_back({name, g, Extent(*g)});
    }

    const ScreenInsets cut = Screen::cutout();
    const Box visible{static_cast<float>(cut.left), static_cast<float>(cut.bottom),
                      static_cast<float>(Screen::width() - cut.right), static_cast<float>(Screen::height() - cut.top)};
    if (check.skipParked) {
        const Box screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        // Measured against the full screen, not the visible part: a control lying wholly under the
        // cut-out stays in and is reported. Touching the edge from outside still counts as parked.
        std::erase_if(controls, [&](const Control& c) {
            return c.box.x1 <= screen.x0 || c.box.x0 >= screen.x1 || c.box.y1 <= screen.y0 || c.box.y0 >= screen.y1;
        });
    }
    std::vector<std::string> faults;
    for (const Control& c : controls) {
        const Box& b = c.box;
        if (b.x0 < visible.x0 - kSlack || b.y0 < visible.y0 - kSlack || b.x1 > visible.x1 + kSlack ||
            b.y1 > visible.y1 + kSlack)
            faults.push_back(c.name + " " + Describe(b) + " leaves the visible screen " + Describe(visible));
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            if (Related(a, b)) continue;
            // The overlap on one axis: 100 to 300 and 250 to 400 give 300 - 250 = 50, and boxes
            // apart give a negative number. Both axes must exceed the slack, so neighbours sharing
            // an edge pass.
            const float w = std::min(a.box.x1, b.box.x1) - std::max(a.box.x0, b.box.x0);
            const float h = std::min(a.box.y1, b.box.y1) - std::max(a.box.y0, b.box.y0);
            if (w > kSlack && h > kSlack)
                faults.push_back(a.name + " " + Describe(a.box) + " overlaps " + b.name + " " + Describe(b.box));
        }
    return faults;
}

}  // namespace platform::testing
