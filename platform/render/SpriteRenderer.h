#pragma once
// Draws a sprite at its object's transform in the world (metres), under the main camera.
// Order: sortingOrder ascending, then farther z first, then creation order; the canvas draws on top.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Sprite.h"

namespace platform {

struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    explicit SpriteRenderer(const Sprite* s);
    ~SpriteRenderer() override;

    const Sprite* sprite = nullptr;  // null draws nothing
    Color color = Color::White();    // tint and alpha
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

    void SetSprite(const Sprite* s) {
        sprite = s;
        render::PictureDecoder::Queue(s);  // decoded on a helper thread before its first draw
    }
    void SetSprite(const std::string& name) { SetSprite(Sprite::Find(name)); }
    // World-space box around the drawn picture (empty box at the position without a sprite).
    Bounds2D bounds() const;
    // The four corners in world units: bottom-left, bottom-right, top-right, top-left.
    void WorldCorners(Vec2 out[4]) const;

    // Renderer only: every live sprite renderer, in creation order.
    static const std::vector<SpriteRenderer*>& All();
    unsigned serial() const { return serial_; }

private:
    unsigned serial_;
};

}  // namespace platform
