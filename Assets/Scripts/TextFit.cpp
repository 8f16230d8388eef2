/*
 * Cuts the font by 2 at a time and measures the text again after each cut, at its new size.
 */
#include "Scripts/TextFit.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void FitTextHeight(platform::Text& text, int smallestFontSize) {
    const platform::RectTransform* box = text.rectTransform();
    if (!box) return;
    while (text.fontSize > smallestFontSize && text.preferredSize().y > box->size().y) text.fontSize -= 2;
}

}  // namespace game
