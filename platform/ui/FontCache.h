#pragma once
// Andika faces by style and pixel size, opened once. Internal to the UI.
#include "platform/ui/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::ui_internal {

// Null (and one log line) when the font file cannot be opened.
TTF_Font* Font(FontStyle style, int pixelSize);

}  // namespace platform::ui_internal
