#pragma once
// The root of a UI tree, drawn over the world in screen space. The layout is made for a 1920 × 1080
// reference: the canvas scales by scaleFactor() so that it fits the screen (matchWidthOrHeight: 0
// matches width, 1 height, between mixes them, as a general engine's canvas scaler does).
// Its RectTransform is set to the screen: position at the screen centre, scale = scaleFactor,
// size = screen / scaleFactor in canvas units.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;  // higher draws on top and is hit first

    float scaleFactor() const { return ScaleFor(referenceResolution, matchWidthOrHeight); }
    // The scale a canvas of that reference and match has on the current screen.
    static float ScaleFor(Vec2 referenceResolution, float matchWidthOrHeight);
    RectTransform& rectTransform();
    // Brings this canvas's box to the screen and syncs the layout of its tree.
    void UpdateLayout();

    void Awake() override;

    // Live root canvases, in draw order (sortingOrder, then creation).
    static std::vector<Canvas*> Ordered();
    static const std::vector<Canvas*>& All();
    unsigned serial() const { return serial_; }

private:
    unsigned serial_;
};

}  // namespace platform
