#pragma once
// A picture with a pivot and pixels-per-unit, found by name in the built art manifest
// (assets/art/manifest.json). Sprites live for the whole run: a `const Sprite*` never dangles.
// A name the manifest lacks gives a magenta placeholder (and one log line), never a null.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // 9-slice borders in picture pixels
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
public:
    // The sprite named in the manifest, or its placeholder. Pixels load on first draw only.
    static const Sprite* Find(const std::string& name);
    // True when the manifest knows the name (no log line, no placeholder made).
    static bool Exists(const std::string& name);
    // A sprite made in code from RGBA bytes (w*h*4, top row first); replaces one of the same name.
    static const Sprite* Create(const std::string& name, int w, int h, std::vector<uint8_t> rgba,
                                Vec2 pivot = {0.5f, 0.5f}, float ppu = 100, SpriteBorder border = {});
    // Built-in pictures: a plain white square (panels, tinted bars) and a soft round dot (particles).
    static const Sprite* White();
    static const Sprite* Dot();
    // Forgets the manifest and every sprite (tests that swap asset folders); old pointers stay valid.
    static void ResetLibrary();

    const std::string& name() const { return name_; }
    int width() const { return w_; }    // picture pixels
    int height() const { return h_; }
    Vec2 pivot() const { return pivot_; }  // fractions of the picture, (0,0) bottom-left
    float pixelsPerUnit() const { return ppu_; }
    const SpriteBorder& border() const { return border_; }
    // Size in world units (pixels / ppu).
    Vec2 worldSize() const { return {w_ / ppu_, h_ / ppu_}; }
    bool isPlaceholder() const { return placeholder_; }

    // Renderer only: the file to load (empty for code-made sprites) and code-made pixels.
    const std::string& file() const { return file_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    uint64_t uid() const { return uid_; }

    Sprite(std::string name, std::string file, int w, int h, Vec2 pivot, float ppu, SpriteBorder border,
           std::vector<uint8_t> rgba, bool placeholder);

private:
    std::string name_, file_;
    int w_ = 0, h_ = 0;
    Vec2 pivot_{0.5f, 0.5f};
    float ppu_ = 100;
    SpriteBorder border_;
    std::vector<uint8_t> rgba_;
    bool placeholder_ = false;
    uint64_t uid_ = 0;
};

}  // namespace platform
