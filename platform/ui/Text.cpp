/*
 * Turns a string into white pictures with SDL_ttf and draws them as tinted quads placed in the
 * object's box. Both measuring and drawing first compute a pixel layout from the canvas scale and
 * compare it with the cache's key; a mismatch renders new surfaces and drops the old textures.
 * Drawing then makes textures for the current renderer if they are missing or out of date. Sizes
 * are pixels inside the cache and canvas units outside it, so results are divided by the scale on
 * the way out.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/GameObject.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
// Goes up once per rendering that has text and a font; fill and rim together count as one.
int g_renders = 0;

// The result also indexes the alignment table in RenderSurfaces, so the order left, centre, right
// must match there.
int HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return 0;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return 2;
        default: return 1;
    }
}
int VerticalOf(TextAnchor a) {  // 0 lower, 1 middle, 2 upper
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return 2;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return 0;
        default: return 1;
    }
}
}  // namespace

// The rendered picture of the current text: surfaces made once per change, textures per renderer.
struct Text::Cache {
    std::string text;
    // These starting values cannot come out of LayoutOf, so a fresh cache matches nothing and the
    // first use renders.
    int px = 0, wrapPx = -1, outlinePx = 0, align = -1;
    FontStyle style = FontStyle::Normal;
    SDL_Surface* fill = nullptr;
    SDL_Surface* rim = nullptr;
    SDL_Renderer* ren = nullptr;
    unsigned generation = 0;
    SDL_Texture* fillTex = nullptr;
    SDL_Texture* rimTex = nullptr;

    ~Cache() {
        DropTextures(true);
        FreeSurfaces();
    }
    void FreeSurfaces() {
        if (fill) SDL_FreeSurface(fill);
        if (rim) SDL_FreeSurface(rim);
        fill = rim = nullptr;
    }
    void DropTextures(bool destroy) {
        // A renderer that went away took its textures with it.
        bool alive = destroy && ren && generation == render::TextureCache::Generation();
        // Destroying a texture after its renderer is gone would free it twice, so a stale
        // generation just forgets the pointers.
        if (alive) {
            if (fillTex) SDL_DestroyTexture(fillTex);
            if (rimTex) SDL_DestroyTexture(rimTex);
        }
        fillTex = rimTex = nullptr;
        ren = nullptr;
    }
    // Colours are left out of the key because they are applied when drawing. Anything new that
    // alters the rendered pixels must be added here.
    bool Matches(const std::string& t, int p, int w, int o, int a, FontStyle s) const {
        return text == t && px == p && wrapPx == w && outlinePx == o && align == a && style == s;
    }
};

Text::Text() : cache_(std::make_unique<Cache>()) { raycastTarget = false; }
Text::Text(std::string s, int size) : Text() {
    text_ = std::move(s);
    fontSize = size;
}
// Defined here, where Cache is a complete type, as unique_ptr needs that to delete it.
Text::~Text() = default;

int Text::renderCount() { return g_renders; }

namespace {

struct Layout {
    float scale = 1;
    int px = 1, wrapPx = 0, outlinePx = 0, align = 1;
};

Layout LayoutOf(const Text& t) {
    Layout l;
    Canvas* cv = t.canvas();
    l.scale = cv ? cv->scaleFactor() : 1.f;
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(l.scale > 0)) l.scale = 1;
    // Font size 48 at scale 1.5 renders at 72 pixels, so the glyphs are made at screen resolution
    // instead of being stretched.
    l.px = std::max(1, static_cast<int>(std::lround(t.fontSize * l.scale)));
    // Without wrapping the width stays 0, which SDL_ttf takes as breaking at newlines only.
    if (t.wrap)
        if (RectTransform* rt = t.rectTransform()) l.wrapPx = std::max(1, static_cast<int>(std::lround(rt->rect().width * l.scale)));
    l.outlinePx = t.outline ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * l.scale))) : 0;
    l.align = HorizontalOf(t.alignment);
    return l;
}

}  // namespace

static void RenderSurfaces(Text::Cache*, const std::string&, const Layout&, FontStyle);

// May render surfaces, which the next Draw reuses if nothing changes. The rim is not counted in
// the size.
Vec2 Text::preferredSize() {
    Layout l = LayoutOf(*this);
    if (!cache_->Matches(text_, l.px, l.wrapPx, l.outlinePx, l.align, fontStyle)) RenderSurfaces(cache_.get(), text_, l, fontStyle);
    if (!cache_->fill) return {};
    return {cache_->fill->w / l.scale, cache_->fill->h / l.scale};
}

static void RenderSurfaces(Text::Cache* c, const std::string& text, const Layout& l, FontStyle style) {
    // Dropping the textures also clears the renderer pointer, which is what makes Draw upload the
    // new surfaces.
    c->DropTextures(true);
    c->FreeSurfaces();
    // The key is stored before the early returns, so empty text or a missing font is remembered as
    // no picture and not tried again until something changes.
    c->text = text;
    c->px = l.px;
    c->wrapPx = l.wrapPx;
    c->outlinePx = l.outlinePx;
    c->align = l.align;
    c->style = style;
    if (text.empty()) return;
    TTF_Font* font = ui_internal::FontFor(style, l.px, text);
    if (!font) return;
    ++g_renders;
    static const int kAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kAlign[l.align]);
    SDL_Color white{255, 255, 255, 255};
    // The outline is a setting that stays on the font, so it is cleared before the fill and again
    // after the rim.
    TTF_SetFontOutline(font, 0);
    // White pixels let the quad's colour set the final tint.
    c->fill = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(l.wrapPx));
    if (l.outlinePx > 0) {
        TTF_SetFontOutline(font, l.outlinePx);
        c->rim = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(l.wrapPx));
        TTF_SetFontOutline(font, 0);
    }
}

void Text::Draw(render::DrawContext& dc, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Color c = color * tint;
    c.a *= groupAlpha;
    if (c.a <= 0) return;
    Layout l = LayoutOf(*this);
    Cache& k = *cache_;
    if (!k.Matches(text_, l.px, l.wrapPx, l.outlinePx, l.align, fontStyle)) RenderSurfaces(&k, text_, l, fontStyle);
    if (!k.fill) return;
    // A surface outlives its renderer, so a new renderer or generation needs new textures but no
    // new rendering.
    if (k.ren != dc.sdl() || k.generation != render::TextureCache::Generation()) {
        k.DropTextures(k.ren == dc.sdl());
        k.ren = dc.sdl();
        k.generation = render::TextureCache::Generation();
        k.fillTex = SDL_CreateTextureFromSurface(k.ren, k.fill);
        if (k.rim) k.rimTex = SDL_CreateTextureFromSurface(k.ren, k.rim);
        for (SDL_Texture* t : {k.fillTex, k.rimTex})
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            }
    }
    Rect r = rt->rect();
    float w = k.fill->w / l.scale, h = k.fill->h / l.scale;
    // Follows the texture rather than the outline flag, so a rim that failed to render takes no
    // room.
    float o = k.rimTex ? k.outlinePx / l.scale : 0;
    if (shrinkToFit && w + 2 * o > r.width && r.width > 0) {
        // A box 200 wide with text 240 and rim 5 gives 200 / 250 = 0.8: text 192, rim 4, together
        // exactly 200. Height shrinks by the same factor to keep the proportions.
        const float f = r.width / (w + 2 * o);
        w *= f, h *= f, o *= f;
    }
    int hz = HorizontalOf(alignment), vt = VerticalOf(alignment);
    float x = hz == 0 ? r.x : hz == 2 ? r.x + r.width - w : r.x + (r.width - w) * 0.5f;
    // With y pointing up, upper alignment puts the block's top at the box's top edge. Text taller
    // than the box spills over.
    float y = vt == 0 ? r.y : vt == 2 ? r.y + r.height - h : r.y + (r.height - h) * 0.5f;
    const Transform& t = transform();
    auto quad = [&](SDL_Texture* tex, float x0, float y0, float x1, float y1, Color col) {
        // Corners pass through the Transform one by one, so the text turns and scales with its
        // object.
        Vec2 q[4] = {t.TransformPoint({x0, y0}), t.TransformPoint({x1, y0}), t.TransformPoint({x1, y1}),
                     t.TransformPoint({x0, y1})};
        dc.Quad(tex, q, col);
    };
    if (k.rimTex) {
        Color oc = outlineColor;
        oc.a *= c.a;
        // Drawn first so that the fill covers its middle. The rim picture is larger by the outline
        // on all sides, hence the widened quad.
        quad(k.rimTex, x - o, y - o, x + w + o, y + h + o, oc);
    }
    quad(k.fillTex, x, y, x + w, y + h, c);
}

}  // namespace platform
