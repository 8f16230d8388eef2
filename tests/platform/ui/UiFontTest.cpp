// Every text of the game's string table can be drawn: the face chosen for it has all its letters.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ui/FontCache.h"

using namespace platform;

TEST(Fonts, UtfEightIsReadIntoCodePointsAndBrokenBytesBecomeOneReplacement) {
    using V = std::vector<unsigned int>;
    EXPECT_EQ(ui_internal::CodePoints("Ab"), (V{'A', 'b'}));
    // One sequence each of two, three and four bytes. CE A0 gives 0x0E shifted left by six plus
    // 0x20, which is 0x3A0.
    EXPECT_EQ(ui_internal::CodePoints("\xCE\xA0\xE2\x80\xAF\xF0\x9F\x98\x80"), (V{0x3A0, 0x202F, 0x1F600}));
    EXPECT_EQ(ui_internal::CodePoints("a\xCE"), (V{'a', 0xFFFD})) << "cut short at the end";
    // FF can never begin a UTF-8 sequence, so it alone is replaced and the b survives. The literal
    // is split because b is a hex digit and would be read as part of the escape.
    EXPECT_EQ(ui_internal::CodePoints("\xFF" "b"), (V{0xFFFD, 'b'}));
}

TEST(Fonts, EveryEntryOfTheStringTableHasAllItsLettersInTheFaceChosenForIt) {
    std::ifstream in(BRUM_SOURCE_DIR "/Assets/Localization/MainTable.json");
    ASSERT_TRUE(in);
    const auto table = nlohmann::json::parse(in);
    int checked = 0;
    for (auto& [key, langs] : table["entries"].items())
        for (auto& [lang, value] : langs.items()) {
            if (!value.is_string()) continue;
            const std::string text = value.get<std::string>();
            for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
                // One face is chosen for the whole text, so a single letter missing from it would
                // show as a gap.
                TTF_Font* f = ui_internal::FontFor(style, 40, text);
                ASSERT_NE(f, nullptr);
                for (unsigned int cp : ui_internal::CodePoints(text)) {
                    // Control characters such as line breaks are not drawn and need no glyph.
                    if (cp < 0x20) continue;
                    EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp))
                        << key << " (" << lang << ") has no letter U+" << std::hex << cp << " in its face";
                }
            }
            ++checked;
        }
    // With an empty table the loops would pass without having checked anything.
    EXPECT_GT(checked, 100);
}

TEST(Fonts, LatinStaysInAndikaAndGreekGoesToTheRoundedFace) {
    TTF_Font* latin = ui_internal::FontFor(FontStyle::Bold, 40, "Level 12\xE2\x80\xAF" "345");
    EXPECT_EQ(latin, ui_internal::Font(FontStyle::Bold, 40)) << "the narrow no-break space is Andika's too";
    TTF_Font* greek = ui_internal::FontFor(FontStyle::Bold, 40, "\xCE\xA0\xCE\xAF\xCF\x83\xCF\x84\xCE\xB1");  // Πίστα
    EXPECT_NE(greek, latin);
    EXPECT_TRUE(TTF_GlyphIsProvided32(greek, 0x3C3));
}
