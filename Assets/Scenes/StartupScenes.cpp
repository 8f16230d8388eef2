/*
 * Builds the start-up and loading screens entirely in code and hands SceneManager one builder per
 * scene name. Both builders follow the same path: a camera, a canvas with a full-size background,
 * the shared hero truck at its own scale, and an object carrying the controller, InitGame or
 * LoadGame. The truck's measures come from the Cars catalogue. Movement is left to Spinner
 * components that the builders only configure.
 */
#include "Scenes/StartupScenes.h"

#include "Scenes/AdManagerTemplate.h"
#include "Scenes/MusicPlayerTemplate.h"
#include "Scripts/Cars.h"
#include "Scripts/InitGame.h"
#include "Scripts/LoadGame.h"
#include "Scripts/Spinner.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

void MakeCamera(Scene& scene) { scene.CreateObject("Main Camera").AddComponent<Camera>(); }

// A big smiling truck rolling on the spot: body from the catalogue, two spinning wheels.
void MakeHeroTruck(GameObject& parent, Vec2 at, float scale) {
    const Cars& cars = Cars::Get();
    auto& truck = ui::MakeRect(parent, "HeroTruck", at, {320 * scale, 240 * scale});
    auto& spin = truck.gameObject().AddComponent<Spinner>();
    // The root spinner only bobs. Turning it would swing the whole truck, so each wheel gets a
    // spinner of its own below and shares the bob as a child.
    spin.degreesPerSecond = 0;
    spin.bobHeight = 6;
    spin.bobPerSecond = 1.5f;
    // One catalogue unit becomes 100 * scale canvas units, so at scale 1.6 a length of 2 is drawn
    // 320 long.
    Vec2 body = cars.bodySize * (100 * scale);
    // With an empty catalogue there is no element 0 to read, so a plain sprite stands in; the
    // wheels fall back in the same way.
    const Sprite* bodySprite = cars.Empty() ? Sprite::White() : cars.carSpritesA[0];
    ui::MakeImage(truck.gameObject(), "Body", bodySprite, {0, 20 * scale}, body);
    for (int i = 0; i < 2; ++i) {
        Vec2 off = cars.wheelOffset[i] * (100 * scale);
        const Sprite* wheel = cars.Wheels.empty() ? Sprite::Dot() : cars.Wheels[0];
        // The factor is 200 because the catalogue holds a radius and the image needs a diameter:
        // 0.5 at scale 1.6 gives 160.
        float d = cars.wheelRadius * 200 * scale;
        auto& w = ui::MakeImage(truck.gameObject(), i == 0 ? "WheelBack" : "WheelFront", wheel,
                                {off.x, off.y + 20 * scale}, {d, d});
        w.gameObject().AddComponent<Spinner>().degreesPerSecond = -300;
    }
}

void BuildInit(Scene& scene) {
    MakeCamera(scene);
    // The two objects that live for the whole run start here.
    MakeMusicPlayer(scene);
    MakeAdManager(scene);

    auto& canvas = ui::MakeCanvas(scene);
    ui::MakeImage(canvas, "Background", Sprite::Find("startup/splash_bg"), {0, 0}, {1920, 1080});
    auto& plate = ui::MakeImage(canvas, "TitlePlate", Sprite::Find("startup/title_plate"), {0, 300}, {1040, 300});
    plate.type = Image::Type::Sliced;
    auto& title = ui::MakeText(plate.gameObject(), "Title", "Brumbleton 2", {0, 4}, {1000, 260}, 150);
    title.fontStyle = FontStyle::Bold;
    title.outline = true;
    title.outlineWidth = 6;
    MakeHeroTruck(canvas.gameObject(), {0, -200}, 1.6f);

    auto& init = scene.CreateObject("InitGame").AddComponent<InitGame>();
    init.Trucks = &Cars::Get();
    init.masterVol = &AudioMixer::Main();
}

void BuildLoadGame(Scene& scene) {
    MakeCamera(scene);
    auto& canvas = ui::MakeCanvas(scene);
    ui::MakeImage(canvas, "Background", Sprite::Find("startup/loading_bg"), {0, 0}, {1920, 1080});
    MakeHeroTruck(canvas.gameObject(), {0, -120}, 1.3f);
    for (int i = 0; i < 3; ++i) {
        auto& dot = ui::MakeImage(canvas, "LoadingWheel" + std::to_string(i), Sprite::Find("startup/loading_wheel"),
                                  {-140.f + 140.f * i, 300}, {110, 110});
        auto& spin = dot.gameObject().AddComponent<Spinner>();
        spin.degreesPerSecond = -240;
        spin.bobHeight = 18;
        // The three wheels bob at 1.2, 1.35 and 1.5 per second, so they drift out of step instead
        // of moving as one block.
        spin.bobPerSecond = 1.2f + 0.15f * i;
    }
    scene.CreateObject("LoadGame").AddComponent<LoadGame>();
}

}  // namespace

void RegisterStartupScenes() {
    SceneManager::Register("Init", BuildInit);
    SceneManager::Register("LoadGame", BuildLoadGame);
}

}  // namespace game
