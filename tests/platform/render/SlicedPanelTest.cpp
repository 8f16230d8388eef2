// A 9-sliced panel covers its whole box: no hole or seam between its slices lets what lies beneath
// show through, at the window sizes the screens use and on every phone shape.
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// Drawn like the game's window picture: 1600 × 1240 pixels at 2 pixels a unit, a 220-pixel rim.
const Sprite* Window() {
    const int w = 1600, h = 1240, rim = 220;
    std::vector<uint8_t> px;
    px.reserve(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = x < rim || y < rim || x >= w - rim || y >= h - rim;
            px.insert(px.end(), {uint8_t(edge ? 255 : 250), uint8_t(edge ? 200 : 240), uint8_t(edge ? 40 : 220), 255});
        }
    return Sprite::Create("test/window", w, h, std::move(px), {0.5f, 0.5f}, 200, {220, 220, 220, 220});
}

class SlicedPanel : public RenderFixture {};

TEST_F(SlicedPanel, CoversItsWholeBoxAtEverySize) {
    const std::pair<int, int> screens[] = {{1920, 1080}, {1440, 1080}, {2400, 1080}, {960, 540}};
    const Vec2 sizes[] = {{1240, 760}, {1240, 820}, {1300, 940}, {1600, 900}, {1000, 620}, {760, 640}, {477, 171}};
    const Color background = Color::Bytes(20, 160, 60);
    for (auto [sw, sh] : screens)
        for (Vec2 size : sizes) {
            SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh) + " panel " + std::to_string(int(size.x)) + "x" +
                         std::to_string(int(size.y)));
            Screen::SetSize(sw, sh);
            Canvas* canvasOf = nullptr;
            Load([&](Scene& s) {
                auto& cam = s.CreateObject("Main Camera").AddComponent<Camera>();
                cam.backgroundColor = background;
                Canvas& canvas = ui::MakeCanvas(s);
                canvasOf = &canvas;
                // A screen of pictures beneath, then the window's shade, as in the game.
                for (int i = 0; i < 6; ++i) {
                    Image& under = ui::MakeImage(canvas, "Under", Window(), {-700.f + 280 * i, -200}, {260, 260});
                    under.color = Color::Bytes(40, 255, 80);
                }
                Image& shade = ui::MakeImage(canvas, "Shade", Sprite::White(), {}, {1920, 1080});
                shade.rectTransform()->Stretch();
                shade.color = Color::Bytes(20, 16, 40, 150);
                Image& panel = ui::MakeImage(canvas, "Panel", Window(), {13, -7}, size);
                panel.type = Image::Type::Sliced;
            });
            render::FrameImage frame = render::CaptureFrame();
            const float k = canvasOf->scaleFactor();  // screen pixels per canvas unit
            const int x0 = int(sw / 2 + (13 - size.x / 2) * k) + 2, x1 = int(sw / 2 + (13 + size.x / 2) * k) - 2;
            const int y0 = int(sh / 2 + (-7 - size.y / 2) * k) + 2, y1 = int(sh / 2 + (-7 + size.y / 2) * k) - 2;
            int holes = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    Color c = frame.At(x, y);
                    if (c.g > 0.25f && c.r < 0.2f) ++holes;  // the background's green, shaded or not
                }
            EXPECT_EQ(holes, 0);
        }
}

}  // namespace
