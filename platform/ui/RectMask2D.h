#pragma once
// Clips its subtree to its box (drawing and fingers), for scroll areas narrower than the screen.
// Axis-aligned: the box around a rotated mask is used.
#include "platform/core/Component.h"

namespace platform {

class RectMask2D : public Component {};

}  // namespace platform
