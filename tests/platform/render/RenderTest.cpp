// The window maths, the camera, sprites from the manifest and the world pass.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"

using namespace platform;
using render::Letterbox;
using render::Viewport;

// The game area keeps 16:9 and is centred in the window. For 1024 × 768 the width decides: 1024 ×
// 9 / 16 = 576 high, and the 192 pixels left over make two bars of 96.
TEST(Letterbox, FitsTheGameAreaInsideAnyWindow) {
    struct Case {
        int w, h;
        Viewport vp;
    } cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},   // the reference
        {1280, 720, {0, 0, 1280, 720}},     // same shape
        {2400, 1080, {240, 0, 1920, 1080}}, // a tall phone on its side: bars left and right
        {1024, 768, {0, 96, 1024, 576}},    // a 4:3 tablet: bars top and bottom
        {800, 1280, {0, 415, 800, 450}},    // portrait
        {0, 0, {0, 0, 1, 1}},               // a minimised window never divides by zero
    };
    for (const Case& c : cases) EXPECT_EQ(Letterbox::Fit(c.w, c.h), c.vp) << c.w << "x" << c.h;
}

// FitRange takes any shape from 4:3 to 21:9 whole and cuts others to the nearer limit. 3000 × 900
// is too wide, so it keeps 900 × 21 / 9 = 2100 and splits the other 900 into bars of 450. 1000 ×
// 1000 is too tall, so it keeps 750 rows with 125 above and below.
TEST(Letterbox, PhoneShapesFillTheWindowAndOnlyStrangerShapesGetBars) {
    struct Case {
        int w, h;
        Viewport vp;
    } cases[] = {
        {2400, 1080, {0, 0, 2400, 1080}},   // 20:9 phone: all of it
        {1440, 1080, {0, 0, 1440, 1080}},   // 4:3 tablet: all of it
        {1000, 1000, {0, 125, 1000, 750}},  // square: bars to 4:3
        {3000, 900, {450, 0, 2100, 900}},   // wider than 21:9: bars at the sides
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Letterbox::FitRange(c.w, c.h), c.vp) << c.w << "x" << c.h;
}

TEST(Letterbox, WindowPixelsBecomeScreenPointsFromTheBottomLeftOfTheGameArea) {
    // The area is {240, 0, 1920, 1080}. Window y counts down from the top and screen y counts up
    // from the bottom, so window (240, 1080) is screen (0, 0).
    Viewport vp = Letterbox::Fit(2400, 1080);
    EXPECT_EQ(Letterbox::WindowToScreen(vp, {240, 1080}), (Vec2{0, 0}));
    EXPECT_EQ(Letterbox::WindowToScreen(vp, {2160, 0}), (Vec2{1920, 1080}));
    // 100 lies left of the area's edge at 240, so x comes out negative: the result is not clamped
    // to the game area.
    Vec2 bar = Letterbox::WindowToScreen(vp, {100, 500});
    EXPECT_LT(bar.x, 0) << "a tap on the bar is outside the game";
}

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
    struct Case {
        int w, h;
        float size, rotation;
        Vec3 pos;
    } cases[] = {{1920, 1080, 5, 0, {0, 0, -10}},
                 {1280, 720, 7.5f, 0, {120.5f, -3, -10}},
                 {1920, 1080, 3, 30, {10, 2, -10}},
                 {1024, 576, 12, 350, {-40, 8, 0}}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        Camera* cam = nullptr;
        // The builder has run by the time Load returns, since Load also steps one frame, so cam is
        // set and belongs to this case's scene.
        Load([&](Scene& s) { cam = &s.CreateObject("Main Camera").AddComponent<Camera>(); });
        cam->orthographicSize = c.size;
        cam->transform().SetPosition(c.pos);
        cam->transform().SetRotation(c.rotation);
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -2, 1}, Vec3{c.pos.x + 5, c.pos.y + 1, 4}}) {
            // The screen point has to carry the depth in its z, or the way back could not restore
            // the different z values of these points.
            Vec3 s = cam->WorldToScreenPoint(p);
            Vec3 back = cam->ScreenToWorldPoint(s);
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
            EXPECT_NEAR(back.z, p.z, 1e-3);
        }
        // The camera's own position is the middle of the screen; size is half the view height.
        Vec3 mid = cam->WorldToScreenPoint({c.pos.x, c.pos.y, 0});
        EXPECT_NEAR(mid.x, c.w / 2.f, 1e-2);
        EXPECT_NEAR(mid.y, c.h / 2.f, 1e-2);
        // With a turned camera the top of the view is no longer straight up in world y, so this
        // holds for unrotated cases only. In the second case the camera is at y -3 with size 7.5,
        // so world y 4.5 lands on screen y 720.
        if (c.rotation == 0) {
            Vec3 top = cam->WorldToScreenPoint({c.pos.x, c.pos.y + c.size, 0});
            EXPECT_NEAR(top.y, static_cast<float>(c.h), 1e-2);
        }
    }
}

// Three steps: with no tag the depth 5 of B beats the 1 of A, then the tag lets A win in spite of
// its lower depth, and once A is inactive its tag no longer counts and B is back.
TEST_F(CameraTest, MainIsTheTaggedCameraElseTheDeepest) {
    Load([&](Scene& s) {
        s.CreateObject("A").AddComponent<Camera>().depth = 1;
        s.CreateObject("B").AddComponent<Camera>().depth = 5;
    });
    EXPECT_EQ(&Camera::main()->gameObject(), SceneManager::ActiveScene().FindByPath("B", false));
    SceneManager::ActiveScene().FindByPath("A", false)->SetTag("MainCamera");
    EXPECT_EQ(&Camera::main()->gameObject(), SceneManager::ActiveScene().FindByPath("A", false));
    SceneManager::ActiveScene().FindByPath("A", false)->SetActive(false);
    EXPECT_EQ(&Camera::main()->gameObject(), SceneManager::ActiveScene().FindByPath("B", false));
}

class SpriteTest : public RenderFixture {};

TEST_F(SpriteTest, ManifestGivesSizePivotPixelsPerUnitAndBorder) {
    const Sprite* s = Sprite::Find("test/redblue");
    ASSERT_FALSE(s->isPlaceholder());
    EXPECT_EQ(s->width(), 4);
    EXPECT_EQ(s->height(), 2);
    EXPECT_EQ(s->pivot(), (Vec2{0, 0}));
    // World size is pixels divided by pixels per unit: 4 / 2 by 2 / 2.
    EXPECT_EQ(s->worldSize(), (Vec2{2, 1}));
    EXPECT_EQ(s->border().left, 1);
    EXPECT_EQ(s->border().right, 1);
    // Compares pointers: a second Find must hand back the same object, not an equal copy.
    EXPECT_EQ(Sprite::Find("test/redblue"), s) << "one sprite per name";
    EXPECT_TRUE(Sprite::Exists("test/redblue"));
    EXPECT_FALSE(Sprite::Exists("test/nosize")) << "an entry without a size is not a sprite";
    // The manifest says -3 for this one.
    EXPECT_EQ(Sprite::Find("test/badppu")->pixelsPerUnit(), 100) << "a nonsense ppu falls back";
}

TEST_F(SpriteTest, MissingSpriteIsAMagentaPlaceholderWithOneLogLine) {
    const Sprite* a = Sprite::Find("race/no_such_picture");
    const Sprite* b = Sprite::Find("race/no_such_picture");
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a, b);
    int lines = 0;
    // The fixture clears the log before each test, so these lines come from the two Find calls
    // above. The second call must not log again.
    for (const std::string& l : Log::Lines()) lines += l.find("race/no_such_picture") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>().backgroundColor = Color::Black();
        s.CreateObject("Missing").AddComponent<SpriteRenderer>(a);
        // In the manifest, but its file is gone: also magenta, also no crash.
        s.CreateObject("Gone").AddComponent<SpriteRenderer>(Sprite::Find("test/gone")).transform().SetPosition({3, 0, 0});
    });
    render::FrameImage f = render::CaptureFrame();
    // The view is 10 units high on 1080 rows, so one unit is 108 pixels. The second point is the
    // object placed at x 3.
    for (Vec2 p : {Vec2{960, 540}, Vec2{960 + 3 * 108, 540}}) {
        Color c = f.At(static_cast<int>(p.x), static_cast<int>(p.y));
        // Magenta is full red and blue with next to no green, which the black background cannot
        // pass for.
        EXPECT_GT(c.r, 0.95f);
        EXPECT_LT(c.g, 0.05f);
        EXPECT_GT(c.b, 0.95f);
    }
}

TEST_F(SpriteTest, PivotFlipAndSortingOrderShowInTheFrame) {
    SpriteRenderer *back = nullptr, *front = nullptr;
    Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>().backgroundColor = Color::Black();
        // Pivot bottom-left at the world origin: the picture covers x 0 … 2, y 0 … 1.
        back = &s.CreateObject("Back").AddComponent<SpriteRenderer>(Sprite::Find("test/redblue"));
        front = &s.CreateObject("Front").AddComponent<SpriteRenderer>(Sprite::White());
        front->transform().SetPosition({1.5f, 0.5f, 0});
        // The white square is 1 × 1 world units: x 1 … 2, y 0 … 1.
        front->color = Color::Bytes(0, 255, 0);
    });
    // Takes a fresh frame at each call, so a change to a renderer shows without stepping the main
    // loop. World (1.5, 0.5) becomes pixel (1122, 594), with y counted upwards from the bottom
    // row.
    auto at = [](float wx, float wy) {
        return render::CaptureFrame().At(static_cast<int>(960 + wx * 108), static_cast<int>(540 + wy * 108));
    };
    // The front square keeps its default order, so only the order of back moves it above or below.
    back->sortingOrder = 1;
    EXPECT_GT(at(0.5f, 0.5f).r, 0.9f) << "left half red";
    EXPECT_GT(at(1.5f, 0.5f).b, 0.9f) << "higher order on top: blue over green";
    // The flip swaps the halves within the same box. Mirrored about its bottom-left pivot, the
    // picture would cover x -2 … 0 and this point would be black.
    back->flipX = true;
    EXPECT_GT(at(0.5f, 0.5f).b, 0.9f) << "flipped: blue on the left";
    back->sortingOrder = -1;
    EXPECT_GT(at(1.5f, 0.5f).g, 0.9f) << "lower order beneath";
    back->SetEnabled(false);
    // The green square starts at x 1, so only the black background is left at x 0.5.
    EXPECT_LT(at(0.5f, 0.5f).b + at(0.5f, 0.5f).r, 0.1f) << "a disabled renderer draws nothing";
}

TEST_F(SpriteTest, DebugDrawHookDrawsInWorldUnitsAfterTheWorld) {
    Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>().backgroundColor = Color::Black();
        s.CreateObject("Box").AddComponent<SpriteRenderer>(Sprite::White()).transform().SetLocalScale({5, 5, 1});
    });
    SceneManager::ActiveScene().FindByPath("Box", false)->GetComponent<SpriteRenderer>()->color = Color::Bytes(0, 0, 255);
    int calls = 0;
    int id = render::RenderPipeline::AddDebugDraw([&](render::DebugDraw& dd) {
        ++calls;
        // World y 0 is the edge between pixel rows 539 and 540. Half a pixel is 0.5 / 108 units,
        // which puts the line in the middle of row 540, the row read below.
        dd.Line({-1, 0.5f / 108}, {1, 0.5f / 108}, Color::Bytes(255, 255, 0));  // through the middle of a pixel row
    });
    render::FrameImage f = render::CaptureFrame();
    // The hook holds a reference to the local calls, so it must be gone before the test ends.
    render::RenderPipeline::RemoveDebugDraw(id);
    EXPECT_EQ(calls, 1);
    Color on = f.At(960 + 54, 540);
    EXPECT_GT(on.r, 0.9f);
    EXPECT_GT(on.g, 0.9f);
    // 20 pixels up is about 0.19 units, well inside the 5 × 5 box.
    EXPECT_GT(f.At(960 + 54, 560).b, 0.9f) << "off the line the box shows";
}

TEST_F(SpriteTest, HeadlessFramesDrawNothingUntilAScreenshotIsAsked) {
    render::Window::Open({});
    render::RenderSystem renderer;
    SceneManager::AddSystem(&renderer);
    int drawn = 0;
    // Counts how often the pipeline really runs, which the frame loop alone must not cause.
    int id = render::RenderPipeline::AddPass(50, [&](render::DrawContext&) { ++drawn; });
    Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>();
        for (int i = 0; i < 5; ++i) s.CreateObject("S").AddComponent<SpriteRenderer>(Sprite::White());
    });
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(drawn, 0) << "headless frames cost no drawing";
    EXPECT_FALSE(render::Window::IsOpen());
    EXPECT_EQ(Screen::width(), 1920);
    auto file = rendertest::AssetDir() / "shot.png";
    ASSERT_TRUE(render::SaveScreenshot(file));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(render::RenderPipeline::lastSpriteCount(), 5);
    // The pass refers to drawn and the system list holds the address of renderer. Both are locals
    // that die before TearDown runs, so they are taken out here.
    render::RenderPipeline::RemovePass(id);
    SceneManager::RemoveSystem(&renderer);
    render::FrameImage back = render::FrameImage::LoadPng(file);
    EXPECT_EQ(back.width, 1920);
    EXPECT_EQ(back.height, 1080);
}

// Needs a display (xvfb-run); skipped where there is none.
TEST_F(SpriteTest, WindowedFrameLooksLikeTheHeadlessOne) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>().backgroundColor = Color::Bytes(10, 20, 30);
        auto& sr = s.CreateObject("Box").AddComponent<SpriteRenderer>(Sprite::White());
        sr.color = Color::Bytes(250, 120, 0);
        sr.transform().SetLocalScale({2, 2, 1});
    });
    // Same size as the window opened below, so that the two pictures can be compared pixel for
    // pixel.
    Screen::SetSize(1280, 720);
    render::FrameImage headless = render::CaptureFrame();
    render::WindowOptions o;
    o.headless = false;
    o.width = 1280;
    o.height = 720;
    if (!render::Window::Open(o)) GTEST_SKIP() << "no window could be opened";
    // Opening the window sets the screen to the size of its game area.
    EXPECT_EQ(Screen::width(), render::Window::viewport().w);
    render::Window::PumpEvents();
    render::Window::Present();
    render::FrameImage windowed = render::CaptureFrame();
    render::Window::Close();
    // Sizes are asserted first, because the same coordinates are then read from both frames.
    ASSERT_EQ(windowed.width, headless.width);
    ASSERT_EQ(windowed.height, headless.height);
    // One point on the box and one on the background. At 720 rows a unit is 72 pixels, so the 2 ×
    // 2 box covers x 568 … 712 around the middle, and (100, 100) is far outside it.
    for (Vec2 p : {Vec2{640, 360}, Vec2{100, 100}}) {
        Color a = windowed.At(static_cast<int>(p.x), static_cast<int>(p.y)), b = headless.At(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_NEAR(a.r, b.r, 0.02f);
        EXPECT_NEAR(a.g, b.g, 0.02f);
        EXPECT_NEAR(a.b, b.b, 0.02f);
    }
}
