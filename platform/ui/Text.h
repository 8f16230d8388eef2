#pragma once
// A UI text in the Andika font (UTF-8; no-break spaces U+00A0 and U+202F included). fontSize is in
// canvas units. Lines wrap at the box width when `wrap`; `alignment` places the block in the box.
// The rendered picture is cached: a frame whose text, size and style did not change costs nothing,
// and a colour change only re-tints it. Texts do not catch fingers unless raycastTarget is set,
// so a label never hides the button beneath it.
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

class Text : public Graphic {
public:
    Text();
    explicit Text(std::string s, int size = 48);
    ~Text() override;

    int fontSize = 48;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // A dark rim for reading over busy pictures.
    bool outline = false;
    Color outlineColor = Color::Bytes(43, 35, 64);
    float outlineWidth = 3;  // canvas units
    // A text wider than its box (a counter that grew to 100,000) is drawn smaller to fit it
    // rather than spilling out; set wrap false with it, so the number stays on one line.
    bool shrinkToFit = false;

    const std::string& text() const { return text_; }
    void SetText(std::string s) { text_ = std::move(s); }
    // The text's size in canvas units as it would be drawn (wrapping at the box width).
    Vec2 preferredSize();

    void Draw(render::DrawContext& dc, float groupAlpha) override;

    // How many times a picture of a text was rendered since start (tests of the cache).
    static int renderCount();

    struct Cache;  // the rendered picture (opaque)

private:
    std::string text_;
    std::unique_ptr<Cache> cache_;
};

}  // namespace platform
