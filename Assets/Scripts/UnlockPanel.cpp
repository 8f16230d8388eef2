/*
 * Raises, times and hides the unlock panel by setting its CanvasGroup fields. Show is a routine
 * that returns the guard only as its last act, so the guard must outlive it. Close works at once
 * but neither stops a running Show nor touches the guard; its caller has to do both.
 */
#include "Scripts/UnlockPanel.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"

namespace game {

using namespace platform;

Routine UnlockPanel::Show(CanvasGroup* panel, bool* guard) {
    auto alpha = [panel](float c) {
        if (panel) panel->alpha = std::clamp(2 * c, 0.f, 1.f);
    };
    float c = 0;
    if (panel) {
        panel->blocksRaycasts = true;
        panel->interactable = true;
    }
    while (c < 0.5f) {
        // One pass is enough: c goes from 0 to 1, and 2 * c is clamped to alpha 1.
        c += 1;
        alpha(c);
        co_await NextFrame();
    }
    if (panel) panel->alpha = 1;
    co_await WaitForSeconds(kLifeSeconds);
    if (panel) {
        panel->blocksRaycasts = false;
        panel->interactable = false;
    }
    c = -0.5f;
    alpha(c);
    co_await NextFrame();
    while (c > 0) {
        c -= 1;
        alpha(c);
        co_await NextFrame();
    }
    if (panel) panel->alpha = 0;
    if (guard) *guard = true;
}

void UnlockPanel::Close(CanvasGroup* panel) {
    if (!panel) return;
    panel->blocksRaycasts = false;
    panel->interactable = false;
    panel->alpha = 0;
}

bool UnlockPanel::IsUp(const CanvasGroup* panel) { return panel && panel->alpha != 0; }

}  // namespace game
