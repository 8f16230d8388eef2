/*
 * Finds, opens and keeps SDL_ttf fonts, and picks one face for a whole text. Font starts the font
 * engine if needed and opens the Andika file for the style; FontFor decodes the text and moves to
 * the Comfortaa file only when that one has every glyph and Andika does not. Fonts stay open in
 * Open's map and are shared, so callers must not close what they get.
 */
#include "platform/ui/FontCache.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// The rounded face that carries the letters Andika lacks (Greek).
const char* FallbackName(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldItalic ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf";
}

TTF_Font* Open(const std::filesystem::path& path, int px) {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    auto key = std::make_pair(path.string(), px);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.string().c_str(), px);
    if (!f) Log::WarningOnce("font-open:" + path.string(), "cannot open the font " + path.string() + ": " + TTF_GetError());
    // A failed open is kept as null too, so that file isn't tried again at that size.
    fonts[key] = f;
    return f;
}

bool HasAll(TTF_Font* f, const std::vector<unsigned int>& cps) {
    // Control characters such as a line break need no glyph.
    for (Uint32 cp : cps)
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(f, cp)) return false;
    return true;
}

std::filesystem::path Locate(FontStyle s) {
    auto own = AssetPath(std::filesystem::path("fonts") / FileName(s));
    std::error_code ec;
    // The error_code overload makes a failed check count as missing instead of throwing.
    if (std::filesystem::exists(own, ec)) return own;
    Log::WarningOnce("font-copy", "the game's font is missing at " + own.string() + "; using the system's copy");
    return std::filesystem::path("/usr/share/fonts/truetype/andika") / FileName(s);
}

}  // namespace

std::vector<unsigned int> CodePoints(const std::string& s) {
    std::vector<unsigned int> out;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of bytes that follow the lead byte; 4 marks a byte that can't start a
        // sequence. For the bytes C3 A9, n is 1, the lead leaves 3, and 3 shifted left by six with
        // hex 29 added gives E9, the letter é.
        const size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        Uint32 cp = n == 0 ? c : c & (0x3Fu >> n);
        bool ok = n < 4 && i + n < s.size();
        for (size_t k = 1; ok && k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            ok = (d >> 6) == 2;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        out.push_back(ok ? cp : 0xFFFDu);
        // After a broken sequence only one byte is skipped, so sound text right behind it is still
        // read.
        i += ok ? n + 1 : 1;
    }
    return out;
}

TTF_Font* Font(FontStyle style, int px) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::WarningOnce("ttf-init", std::string("cannot start the font engine: ") + TTF_GetError());
        return nullptr;
    }
    return Open(Locate(style), std::max(1, std::min(px, 1000)));
}

TTF_Font* FontFor(FontStyle style, int px, const std::string& text) {
    TTF_Font* main = Font(style, px);
    if (!main) return nullptr;
    const std::vector<unsigned int> cps = CodePoints(text);
    if (HasAll(main, cps)) return main;
    auto path = AssetPath(std::filesystem::path("fonts") / FallbackName(style));
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return main;
    TTF_Font* other = Open(path, std::max(1, std::min(px, 1000)));
    return other && HasAll(other, cps) ? other : main;
}

}  // namespace platform::ui_internal
