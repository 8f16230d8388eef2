// A small scene, world and canvas, compared with the picture we checked by eye.
// BRUM_UPDATE_GOLDEN=1 writes the picture anew (look at it before keeping it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// A 16 × 16 panel picture with a 4-pixel dark rim, for 9-slicing.
const Sprite* Panel() {
    std::vector<uint8_t> px;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The rim covers indices 0 to 3 and 12 to 15, leaving a light middle of 8 × 8.
            bool rim = x < 4 || y < 4 || x >= 12 || y >= 12;
            px.insert(px.end(), {uint8_t(rim ? 43 : 255), uint8_t(rim ? 35 : 240), uint8_t(rim ? 64 : 200), 255});
        }
    // The last argument is the slicing border. It matches the rim's 4 pixels, so stretching the
    // panel keeps the rim and its corners at their own thickness.
    return Sprite::Create("test/panel", 16, 16, std::move(px), {0.5f, 0.5f}, 100, {4, 4, 4, 4});
}

// Builds the whole picture from fixed positions, colours and one fixed particle seed, so that each
// run draws the same thing. Any change here changes the picture, and the golden then has to be
// written anew.
void BuildScene(Scene& s) {
    auto& cam = s.CreateObject("Main Camera").AddComponent<Camera>();
    cam.backgroundColor = Color::Bytes(120, 190, 240);
    cam.transform().SetPosition({0, 0, -10});
    // Returns the renderer by reference so that a caller can set one more property, as the flipped
    // sprite does.
    auto sprite = [&](const char* name, const Sprite* sp, Vec3 pos, Vec2 scale, float rot, Color c, int order) -> SpriteRenderer& {
        auto& r = s.CreateObject(name).AddComponent<SpriteRenderer>(sp);
        r.transform().SetPosition(pos);
        r.transform().SetLocalScale({scale.x, scale.y, 1});
        r.transform().SetRotation(rot);
        r.color = c;
        r.sortingOrder = order;
        return r;
    };
    sprite("Ground", Sprite::White(), {0, -4.5f, 0}, {20, 2}, 0, Color::Bytes(90, 170, 70), 0);
    // Order -1 puts the sun behind the ground, which has order 0.
    sprite("Sun", Sprite::Dot(), {5.5f, 3, 0}, {3, 3}, 0, Color::Bytes(255, 220, 60), -1);
    sprite("Crate", Sprite::Find("test/redblue"), {-4, -3, 0}, {1.5f, 1.5f}, 15, Color::White(), 1);
    sprite("Flipped", Sprite::Find("test/redblue"), {0, -3, 0}, {1.5f, 1.5f}, 0, Color::White(), 1).flipX = true;
    auto& ps = s.CreateObject("Sparks").AddComponent<ParticleSystem>();
    ps.transform().SetPosition({3, -2, 0});
    // The sparks wait for the test's own Play call, so their age in the picture depends only on
    // the steps simulated there.
    ps.playOnAwake = false;
    ps.randomSeed = 11;
    ps.rateOverTime = 0;
    // One burst of 40 at time 0 in a single cycle; with the rate at 0 nothing else is emitted.
    ps.bursts = {{0, 40, 1, 0}};
    ps.startSpeed = {2, 5};
    ps.spread = 50;
    ps.gravityModifier = 0.5f;
    ps.startSize = {0.3f, 0.6f};
    ps.startColor = Color::Bytes(255, 140, 0);
    ps.colorOverLifeEnd = Color{1, 1, 1, 0.2f};
    ps.sortingOrder = 2;

    Canvas& canvas = ui::MakeCanvas(s);
    Image& panel = ui::MakeImage(canvas, "Panel", Panel(), {-560, 380}, {640, 200});
    // A 16 × 16 picture stretched to 640 × 200 shows at once whether slicing works.
    panel.type = Image::Type::Sliced;
    Text& title = ui::MakeText(panel.gameObject(), "Title", "Brumbleton 2", {0, 0}, {640, 200}, 72);
    title.color = Color::Bytes(255, 200, 40);
    title.outline = true;
    title.outlineWidth = 4;
    Image& ring = ui::MakeImage(canvas, "Ring", Sprite::Dot(), {720, -330}, {260, 260});
    ring.type = Image::Type::Filled;
    ring.fillAmount = 0.62f;
    ring.color = Color::Bytes(230, 60, 160);
    Text& stars = ui::MakeText(canvas, "Stars", "12\u202F345\u00A0stars", {560, 400}, {700, 120}, 64);
    stars.alignment = TextAnchor::MiddleRight;
    stars.color = Color::White();
    stars.outline = true;
    Image& bar = ui::MakeImage(canvas, "Nitro", Sprite::White(), {0, -430}, {800, 60});
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    // 0.4 of 800 fills 320 units. The slight turn below makes the cut edge slanted too, and the
    // alpha of 220 lets the scene show through.
    bar.fillAmount = 0.4f;
    bar.color = Color::Bytes(60, 220, 255, 220);
    bar.transform().SetLocalRotation(4);
}

}  // namespace

class Golden : public RenderFixture {};

TEST_F(Golden, TestSceneMatchesTheCheckedPicture) {
    Screen::SetSize(960, 540);
    Load(BuildScene);
    auto* ps = SceneManager::ActiveScene().FindByPath("Sparks", false)->GetComponent<ParticleSystem>();
    ps->Play();
    // Twenty steps of 0.02 make 0.4 seconds, whatever the speed of the machine.
    for (int i = 0; i < 20; ++i) ps->Simulate(0.02f);
    render::FrameImage now = render::CaptureFrame();
    ASSERT_EQ(now.width, 960);
    ASSERT_EQ(now.height, 540);
    auto golden = std::filesystem::path(BRUM_SOURCE_DIR) / "tests/platform/render/golden/test_scene.png";
    // Only a value that starts with 1 rewrites the golden. The test then skips instead of passing,
    // since nothing was compared.
    if (const char* u = std::getenv("BRUM_UPDATE_GOLDEN"); u && *u == '1') {
        ASSERT_TRUE(now.SavePng(golden));
        GTEST_SKIP() << "golden written to " << golden;
    }
    render::FrameImage want = render::FrameImage::LoadPng(golden);
    // Both sizes must match before the loop below, which uses one index for both pixel buffers.
    ASSERT_EQ(want.width, now.width) << "no golden at " << golden;
    ASSERT_EQ(want.height, now.height);
    // Font hinting and blending may move a few edge pixels a little; a wrong scene moves many.
    int off = 0;
    for (size_t i = 0; i < now.rgba.size(); i += 4) {
        int worst = 0;
        // Only red, green and blue are compared; alpha is left out.
        for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(now.rgba[i + k]) - int(want.rgba[i + k])));
        if (worst > 40) ++off;
    }
    double share = static_cast<double>(off) / (now.width * now.height);
    // Of 518400 pixels, at most 1036 may be off by more than 40 in some channel.
    EXPECT_LT(share, 0.002) << off << " pixels differ; this run's picture: " << (rendertest::AssetDir() / "now.png");
    if (share >= 0.002) now.SavePng(rendertest::AssetDir().parent_path() / "brum_golden_now.png");
}
