#include "platform/ui/FontCache.h"

#include <filesystem>
#include <map>

#include <SDL_ttf.h>

#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"

namespace platform::ui_internal {
namespace {

const char* FileName(FontStyle s) {
    switch (s) {
        case FontStyle::Bold: return "Andika-Bold.ttf";
        case FontStyle::Italic: return "Andika-Italic.ttf";
        case FontStyle::BoldItalic: return "Andika-BoldItalic.ttf";
        default: return "Andika-Regular.ttf";
    }
}

std::filesystem::path Locate(FontStyle s) {
    auto own = AssetPath(std::filesystem::path("fonts") / FileName(s));
    std::error_code ec;
    if (std::filesystem::exists(own, ec)) return own;
    Log::WarningOnce("font-copy", "the game's font is missing at " + own.string() + "; using the system's copy");
    return std::filesystem::path("/usr/share/fonts/truetype/andika") / FileName(s);
}

}  // namespace

TTF_Font* Font(FontStyle style, int px) {
    static std::map<std::pair<int, int>, TTF_Font*> fonts;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::WarningOnce("ttf-init", std::string("cannot start the font engine: ") + TTF_GetError());
        return nullptr;
    }
    px = std::max(1, std::min(px, 1000));
    auto key = std::make_pair(static_cast<int>(style), px);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    auto path = Locate(style);
    TTF_Font* f = TTF_OpenFont(path.string().c_str(), px);
    if (!f) Log::WarningOnce("font-open:" + path.string(), "cannot open the font " + path.string() + ": " + TTF_GetError());
    fonts[key] = f;
    return f;
}

}  // namespace platform::ui_internal
