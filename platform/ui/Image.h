#pragma once
// A sprite in a UI box. Without a sprite it is a flat box of its colour.
//   Simple  stretched over the box (or fitted inside with preserveAspect)
//   Sliced  9-slice with the sprite's borders, corners kept at their size
//   Filled  a part of it by fillAmount: horizontal, vertical or radial 360 (a pie of the box)
#include "platform/render/PictureDecoder.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    Image() = default;
    // A picture given to an image starts decoding on a helper thread (a window is open), so a
    // screen's first frame does not decode its pictures one after another.
    explicit Image(const Sprite* s) : sprite(s) { render::PictureDecoder::Queue(s); }

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0 … 1
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(const Sprite* s) {
        sprite = s;
        render::PictureDecoder::Queue(s);
    }
    void SetSprite(const std::string& name) { SetSprite(Sprite::Find(name)); }
    // Sizes the box to the sprite's pixels (as canvas units).
    void SetNativeSize();

    void Draw(render::DrawContext& dc, float groupAlpha) override;
};

}  // namespace platform
