#pragma once
// The paged grids of the truck, wheel, antenna and level pickers, written once: page counts, the
// arrows hidden at the ends, a page turn by arrow or by a drag of more than 100 units, and the
// slide that carries the old page 2000 units out and the new one in, 0.125 s each half. Each screen
// keeps its own MoveLeftRight, endDrag and LerpPage and hands this its own row.
#include <functional>

#include "platform/time/Routine.h"

namespace platform {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace platform

namespace game {

struct PageSlideRow {
    platform::ScrollRect* scrollRect = nullptr;        // dragging is off while the page slides
    platform::RectTransform* scrollContent = nullptr;  // moved by the slide; x offset 0 at rest
    bool* guard = nullptr;                             // the screen's input guard, off during the slide
    std::function<void()> slideSound;
    std::function<void()> redraw;                      // draws the page now current, between the halves
};

class PagedGrid {
public:
    static constexpr int kTrucksPerPage = 15;
    static constexpr int kLevelsPerPage = 6;
    static constexpr float kDragThreshold = 100;  // a drag must go further than this to turn
    static constexpr float kSlideDistance = 2000;
    static constexpr float kSlideSpeed = 8;  // halves per second: 0.125 s each

    // ceil(items / perPage), at least 1 so that a page always shows.
    static int PageCount(int items, int perPage);
    // Page 0: only the next arrow; the last page: only the previous one; else both. (A single page
    // counts as page 0.)
    static void ShowArrows(platform::GameObject* prev, platform::GameObject* next, int page, int pages);
    // The arrows pass 1 (previous) and -1 (next). Moves `page` when there is one that way.
    static void TurnByArrow(int& page, int pages, int movement);
    // After a drag: the slide direction, 1 back a page, -1 on a page, 0 snap back.
    static int TurnByDrag(int& page, int pages, float scrollX);
    // The slide itself, frame by frame.
    static platform::Routine Slide(int direction, PageSlideRow row);
};

}  // namespace game
