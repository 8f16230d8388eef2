#pragma once
// Andika faces by style and pixel size, opened once. Internal to the UI.
#include <string>
#include <vector>

#include "platform/ui/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::ui_internal {

// Null (and one log line) when the font file cannot be opened.
TTF_Font* Font(FontStyle style, int pixelSize);
// The face that has every letter of `utf8`: Andika where it can, else the rounded Comfortaa the game
// also carries (Andika has no Greek); Andika when neither has them all.
TTF_Font* FontFor(FontStyle style, int pixelSize, const std::string& utf8);
// The code points of a UTF-8 text; a broken sequence counts as U+FFFD.
std::vector<unsigned int> CodePoints(const std::string& utf8);

}  // namespace platform::ui_internal
