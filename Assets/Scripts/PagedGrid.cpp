/*
 * The helpers hold no page state: the screen owns its page number, turns it here first, then runs
 * Slide with the matching direction. That order matters because redraw runs midway and must find
 * the new page already current.
 */
#include "Scripts/PagedGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

using namespace platform;

namespace {

void SetOffset(RectTransform* content, float x) {
    if (content) content->SetAnchoredPosition({x, 0});
}

float Offset(const RectTransform* content) { return content ? content->anchoredPosition().x : 0.f; }

// One half of a slide: from where the content is towards `to`, the counter used before it grows.
Routine SlideHalf(RectTransform* content, float to) {
    const float from = Offset(content);
    // The loop ends before c reaches 1, so the last drawn spot falls short: at 60 frames a second
    // c stops at about 0.93. Slide therefore sets the exact offset itself after each half.
    for (float c = 0; c < 1; c += PagedGrid::kSlideSpeed * Time::deltaTime()) {
        SetOffset(content, from + std::clamp(c, 0.f, 1.f) * (to - from));
        co_await NextFrame();
    }
}

}  // namespace

int PagedGrid::PageCount(int items, int perPage) {
    if (perPage <= 0) return 1;
    // Divided as floats so a part page counts: 31 items at 15 a page give 3.
    const int pages = static_cast<int>(std::ceil(static_cast<float>(items) / static_cast<float>(perPage)));
    return std::max(1, pages);
}

void PagedGrid::ShowArrows(GameObject* prev, GameObject* next, int page, int pages) {
    bool showPrev = true, showNext = true;
    // Page 0 wins over the last-page test, so a single page shows the next arrow; TurnByArrow then
    // ignores its press.
    if (page == 0)
        showPrev = false;
    else if (page == pages - 1)
        showNext = false;
    if (prev) prev->SetActive(showPrev);
    if (next) next->SetActive(showNext);
}

void PagedGrid::TurnByArrow(int& page, int pages, int movement) {
    if (movement == 1 && page > 0)
        --page;
    else if (movement == -1 && page < pages - 1)
        ++page;
}

int PagedGrid::TurnByDrag(int& page, int pages, float scrollX) {
    // Content pulled right goes back a page. Exactly 100 is not enough, and a long drag at either
    // end returns 0.
    if (scrollX > kDragThreshold && page > 0) {
        --page;
        return 1;
    }
    if (scrollX < -kDragThreshold && page < pages - 1) {
        ++page;
        return -1;
    }
    return 0;
}

Routine PagedGrid::Slide(int direction, PageSlideRow row) {
    if (row.guard) *row.guard = false;
    if (row.slideSound) row.slideSound();
    if (row.scrollRect) {
        row.scrollRect->StopMovement();
        row.scrollRect->SetEnabled(false);
    }
    if (direction != 0) {
        co_await SlideHalf(row.scrollContent, kSlideDistance * static_cast<float>(direction));
        if (row.redraw) row.redraw();
        // For direction -1 the old page leaves to -2000; the redrawn content jumps to 2000 and
        // slides in from there.
        SetOffset(row.scrollContent, -kSlideDistance * static_cast<float>(direction));
    }
    co_await SlideHalf(row.scrollContent, 0);
    SetOffset(row.scrollContent, 0);
    if (row.scrollRect) row.scrollRect->SetEnabled(true);
    if (row.guard) *row.guard = true;
}

}  // namespace game
