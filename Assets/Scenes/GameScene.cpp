#include "Scenes/GameScene.h"

#include <string>
#include <vector>

#include "Scenes/TruckTemplate.h"
#include "Scripts/CameraController.h"
#include "Scripts/CarController.h"
#include "Scripts/Cars.h"
#include "Scripts/GameController.h"
#include "Scripts/LevelLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

const Sprite* Art(const std::string& name) { return Sprite::Find(name); }

// A bare antenna mount shows nothing: the catalogue's antenna 0 is the garage's crossed-out icon.
const Sprite* NoAntenna() {
    static const Sprite* empty = Sprite::Create("race/no_antenna", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 0));
    return empty;
}

// A backdrop layer longer than one picture: the tiles beside it copy the layer's picture and tint,
// so the race controller dresses one renderer per layer.
class BackdropTiles : public Component {
public:
    SpriteRenderer* source = nullptr;
    std::vector<SpriteRenderer*> tiles;
    void LateUpdate() override {
        if (!source) return;
        for (SpriteRenderer* t : tiles) {
            t->sprite = source->sprite;
            t->color = source->color;
        }
    }
};

struct LayerLook {
    const char* name;
    Vec2 size;       // world units of one tile
    float bottom;    // world y of the tile's bottom edge
    int order;
    float travel;    // how far the camera outruns the layer over a race
};

SpriteRenderer& MakeBackdrop(Scene& scene, const std::string& name, const Sprite* first, const LayerLook& look) {
    GameObject& layer = scene.CreateObject(name);
    auto& main = layer.AddComponent<SpriteRenderer>(first);
    main.sortingOrder = look.order;
    const Vec2 pic = first ? first->worldSize() : Vec2{1, 1};
    const Vec3 scale{look.size.x / std::max(pic.x, 0.01f), look.size.y / std::max(pic.y, 0.01f), 1};
    layer.transform().SetLocalScale(scale);
    layer.transform().SetPosition({0, look.bottom + look.size.y / 2, 0});
    if (look.travel > 0) {
        auto& tiles = layer.AddComponent<BackdropTiles>();
        tiles.source = &main;
        // Tiles to the left for the start and to the right for the whole track (local units).
        for (float x = -look.size.x; x <= look.travel + 2 * look.size.x; x += look.size.x) {
            if (x == 0) continue;
            GameObject& t = scene.CreateObject(name + "Tile", &layer);
            t.transform().SetLocalPosition({x / scale.x, 0, 0});
            auto& r = t.AddComponent<SpriteRenderer>(first);
            r.sortingOrder = look.order;
            tiles.tiles.push_back(&r);
        }
    }
    return main;
}

Button& MakeHoldButton(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos, Vec2 size) {
    Button& b = ui::MakeButton(parent, name, sprite, pos, size);
    b.transition = Button::Transition::None;  // the race swaps the pictures itself
    return b;
}

// An extra button: a ring that shows ready or used, with its picture on top.
Button& MakeExtraButton(GameObject& parent, const std::string& name, const Sprite* ring, const std::string& icon,
                        Vec2 pos, float size) {
    Button& b = ui::MakeButton(parent, name, ring, pos, {size, size});
    Image& i = ui::MakeImage(b.gameObject(), name + "Icon", Art(icon), {}, {size * 0.62f, size * 0.62f});
    i.raycastTarget = false;
    i.preserveAspect = true;
    return b;
}

// The cup ceremony: one state per placing and cup count, each fading the panel in and popping the cup.
void MakeResultStates(Animator& anim) {
    AnimationClip hidden{"Hidden", false, 0.01f};
    hidden.Alpha("", {{0, 0}}).Active("Cups", {{0, false}});
    anim.AddState("Hidden", hidden);
    auto ceremony = [](const std::string& name, const std::string& medal, int cups, bool showCups) {
        AnimationClip c{name, false, 1.2f};
        c.Alpha("", {{0, 0}, {0.35f, 1}});
        c.Scale("Cup", {{0, {0.2f, 0.2f}}, {0.45f, {1.2f, 1.2f}}, {0.7f, {1, 1}}});
        c.Scale("Rays", {{0, {0.5f, 0.5f}}, {0.6f, {1, 1}}});
        c.Sprites("Medal", {{0, Art(medal)}});
        c.Active("Cups", {{0, showCups}});
        for (int i = 0; i < 5; ++i) {
            const std::string path = "Cups/CupFill" + std::to_string(i);
            // The newest cup of the cycle pops in last.
            if (i + 1 < cups)
                c.Active(path, {{0, true}});
            else if (i + 1 == cups)
                c.Active(path, {{0, false}, {0.8f, true}}).Scale(path, {{0.8f, {0.2f, 0.2f}}, {1.1f, {1, 1}}});
            else
                c.Active(path, {{0, false}});
        }
        return c;
    };
    for (int cups = 1; cups <= 5; ++cups) {
        const std::string n = "FinalCup1-" + std::to_string(cups);
        anim.AddState(n, ceremony(n, "results/medal_1", cups, true));
    }
    anim.AddState("FinalCup2", ceremony("FinalCup2", "results/medal_2", 0, false));
    anim.AddState("FinalCup3", ceremony("FinalCup3", "results/medal_3", 0, false));
    anim.AddState("FinalCupEvent", ceremony("FinalCupEvent", "results/medal_event", 0, false));
    anim.SetDefaultState("Hidden");
}

ParticleSystem& MakeFirework(GameObject& parent, const std::string& name, Vec3 local, Color a, Color b, uint32_t seed) {
    GameObject& o = parent.scene().CreateObject(name, &parent);
    o.transform().SetLocalPosition(local);
    auto& p = o.AddComponent<ParticleSystem>();
    p.loop = false;
    p.playOnAwake = false;
    p.duration = 2.5f;
    p.rateOverTime = 0;
    p.bursts = {{0.0f, 60, 1, 0.01f}, {0.7f, 60, 1, 0.01f}, {1.4f, 70, 1, 0.01f}};
    p.startLifetime = {1.0f, 1.6f};
    p.startSpeed = {3.0f, 6.5f};
    p.startSize = {0.18f, 0.32f};
    p.startColor = a;
    p.startColorB = b;
    p.gravityModifier = 0.25f;
    p.drag = 0.8f;
    p.radius = 0.2f;
    p.direction = 90;
    p.spread = 180;
    p.colorOverLifeEnd = {1, 1, 1, 0};
    p.sortingOrder = 50;
    p.randomSeed = seed;
    p.sprite = Art("race/fx/spark");
    return p;
}

}  // namespace

void BuildGameScene(Scene& scene) {
    const Cars& cars = Cars::Get();

    // The camera, with the fireworks riding along so they always burst in view.
    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition({4.5f, 2, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 5;
    cam.backgroundColor = Color::Bytes(150, 214, 255);
    auto& camera = camObj.AddComponent<CameraController>();

    // The controller and its sounds.
    GameObject& gcObj = scene.CreateObject("GameController");
    gcObj.SetTag("GameController");
    auto& gc = gcObj.AddComponent<GameController>();
    gc.audioSource = &gcObj.AddComponent<AudioSource>();
    for (const char* n : {"race/finish", "race/jump1", "race/jump2", "race/jump3", "race/horn_honk", "race/horn_toot",
                          "race/horn_clown", "race/horn_trumpet", "race/horn_moo", "race/horn_quack", "race/count1",
                          "race/count2", "race/count3", "race/count_go", "race/tap", "race/nitro_fire",
                          "race/nitro_ready"})
        gc.GameSounds.push_back(AudioClip::Load(n));
    GameObject& engineObj = scene.CreateObject("Engine", &gcObj);
    auto& engine = engineObj.AddComponent<AudioSource>(AudioClip::Load("race/engine"));
    engine.loop = true;
    engine.volume = 0;  // rises once the countdown is under way
    engine.pitch = 1.5f;
    engine.playOnAwake = true;
    gc.engineAudio = &engine;
    gc.masterVol = &AudioMixer::Main();
    gc.Trucks = &cars;
    for (int i = 0; i < LevelTemplateCount(); ++i) gc.Levels.push_back(LevelTemplate(i));
    gc.cameraController = &camera;

    // Backdrops, dressed per theme by the controller.
    for (int t = 0; t < 9; ++t) {
        const std::string s = std::to_string(t);
        gc.Sky[t] = Art("race/backdrop/sky_" + s);
        gc.BG1[t] = Art("race/backdrop/bg1_" + s);
        gc.BG2[t] = Art("race/backdrop/bg2_" + s);
        gc.BG3[t] = Art("race/backdrop/bg3_" + s);
    }
    gc.BGEvent = Art("race/backdrop/bg_event");
    constexpr float kRace = 960;
    const LayerLook looks[6] = {
        {"BackdropNear", {48, 16}, -6, -70, kRace * 0.8f}, {"BackdropMid", {56, 18}, -5, -80, kRace * 0.6f},
        {"BackdropFar", {64, 20}, -4, -90, kRace * 0.4f},  {"BackdropSky", {40, 22}, -11, -100, 0},
        {"BackdropRidgeA", {40, 12}, -4, -95, 0},          {"BackdropRidgeB", {48, 10}, -3, -97, kRace * 0.25f},
    };
    const Sprite* firsts[6] = {gc.BG1[0], gc.BG2[0], gc.BG3[0], gc.Sky[0], Art("race/backdrop/tint_0"),
                               Art("race/backdrop/tint_1")};
    for (int i = 0; i < 6; ++i) {
        SpriteRenderer& r = MakeBackdrop(scene, looks[i].name, firsts[i], looks[i]);
        gc.BackDrops[i] = &r;
        camera._bg.push_back(&r.transform());
    }
    // The last two layers flee backwards at 1.0 and 1.2 of the truck: start them at the camera.
    camera._bg[4]->SetPosition({0, looks[4].bottom + looks[4].size.y / 2, 0});

    // Three trucks on the start straight: the child's in the middle.
    const float kStartY = 2.3f;
    GameObject& child = MakeTruck(scene, nullptr, TruckOptions{0});
    child.transform().SetPosition({0, kStartY, 0});
    gc.carController = child.GetComponent<CarController>();
    gc.carTransform = &child.transform();
    camera.target = &child.transform();
    // Trucks are 4.5 long: a metre of road between neighbours, so none starts inside another.
    const float opX[2] = {-5.5f, 5.5f};
    for (int i = 0; i < 2; ++i) {
        GameObject& op = MakeTruck(scene, nullptr, TruckOptions{i + 1});
        op.transform().SetPosition({opX[i], kStartY, 0});
        gc.opController[i] = op.GetComponent<CarController>();
        gc.opTransform[i] = &op.transform();
    }
    gc.noAntena = NoAntenna();

    // The start light belongs to the track; its three countdown pictures are ours.
    gc.StartLineSprite = {Art("race/start/light_0"), Art("race/start/light_1"), Art("race/start/light_2")};

    gc.Fireworks[0] = &MakeFirework(camObj, "FireworkLeft", {-5, 2.5f, 10}, Color::Bytes(255, 90, 90),
                                    Color::Bytes(255, 220, 60), 7);
    gc.Fireworks[1] = &MakeFirework(camObj, "FireworkRight", {5, 3, 10}, Color::Bytes(90, 200, 255),
                                    Color::Bytes(190, 120, 255), 11);

    // The race canvas.
    Canvas& canvas = ui::MakeCanvas(scene, "RaceCanvas");
    gc.myCanvas = &canvas;
    GameObject& root = canvas.gameObject();

    // The pedals, big and at the thumbs.
    CanvasGroup& drive = ui::MakeGroup(canvas, "DriveButtons");
    drive.alpha = 0.55f;  // dimmed through the countdown, though already listening
    gc.butGroup[0] = &drive;
    gc.gasSprite = {Art("race/ui/gas"), Art("race/ui/gas_pressed")};
    gc.brakeSprite = {Art("race/ui/brake"), Art("race/ui/brake_pressed")};
    Button& gas = MakeHoldButton(drive.gameObject(), "Gas", gc.gasSprite[0], {735, -330}, {340, 340});
    Button& brake = MakeHoldButton(drive.gameObject(), "Brake", gc.brakeSprite[0], {-735, -330}, {340, 340});
    gas.onPress = [&gc] { gc.Gas(true); };
    gas.onRelease = [&gc] { gc.Gas(false); };
    brake.onPress = [&gc] { gc.Brake(true); };
    brake.onRelease = [&gc] { gc.Brake(false); };
    gc.GasBrake = {gas.gameObject().GetComponent<Image>(), brake.gameObject().GetComponent<Image>()};

    // The extra buttons above the pedals, and the pause button.
    CanvasGroup& extra = ui::MakeGroup(canvas, "ExtraButtons");
    gc.butGroup[1] = &extra;
    gc.ButOnOff = {Art("race/ui/button_ready"), Art("race/ui/button_used")};
    Button& horn = MakeExtraButton(extra.gameObject(), "Horn", gc.ButOnOff[0], "race/ui/icon_horn", {-820, -20}, 200);
    Button& music = MakeExtraButton(extra.gameObject(), "NextTrack", gc.ButOnOff[0], "race/ui/icon_music", {-590, -95}, 170);
    Button& jump = MakeExtraButton(extra.gameObject(), "Jump", gc.ButOnOff[0], "race/ui/icon_jump", {820, -20}, 200);
    Button& nitro = MakeExtraButton(extra.gameObject(), "Nitro", gc.ButOnOff[1], "race/ui/icon_nitro", {585, -95}, 200);
    horn.onClick = [&gc] { gc.PlayHorn(); };
    music.onClick = [&gc] { gc.PlayMusic(); };
    jump.onClick = [&gc] { gc.PlayJump(); };
    nitro.onClick = [&gc] { gc.RunNos(); };
    gc.GameButs = {horn.gameObject().GetComponent<Image>(), music.gameObject().GetComponent<Image>(),
                   jump.gameObject().GetComponent<Image>(), nitro.gameObject().GetComponent<Image>()};
    gc.musicBut = &music.gameObject();
    // The nitro meter fills round the nitro button.
    Image& meter = ui::MakeImage(nitro.gameObject(), "NitroMeter", Art("race/ui/nitro_meter_fill"), {}, {236, 236});
    meter.type = Image::Type::Filled;
    meter.fillMethod = Image::FillMethod::Radial360;
    meter.fillOrigin = Image::RadialTop;
    meter.fillAmount = 0;
    meter.raycastTarget = false;
    meter.gameObject().transform().SetAsFirstSibling();
    gc.NosImg = &meter;
    auto& nosAnim = nitro.gameObject().AddComponent<Animator>();
    AnimationClip idle{"Idle", true, 1};
    idle.Scale("", {{0, {1, 1}}});
    AnimationClip ready{"NosBut", false, 0.6f};
    ready.Scale("", {{0, {1, 1}}, {0.15f, {1.25f, 1.25f}}, {0.3f, {0.95f, 0.95f}}, {0.45f, {1.1f, 1.1f}}, {0.6f, {1, 1}}});
    nosAnim.AddState("Idle", idle);
    nosAnim.AddState("NosBut", ready);
    gc.NosAnim = &nosAnim;
    Button& pause = ui::MakeButton(extra.gameObject(), "Pause", Art("race/ui/pause"), {850, 440}, {150, 150});
    pause.onClick = [&gc] { gc.PauseGame(); };
    Image& icon = ui::MakeImage(extra.gameObject(), "TruckIcon", cars.Empty() ? nullptr : cars.carSpritesB[0],
                                {-800, 450}, {220, 117});
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    gc.TruckIcon = &icon;

    // The star counter, top centre; icons land 100 below its anchor, where its star sits.
    RectTransform& counter = ui::MakeRect(canvas, "StarTotal", {0, 440}, {340, 200});
    counter.pivot = {0.5f, 1};
    // The plate fills the counter's own box (centred 100 below its anchor); the count stays its first child.
    auto& plate = counter.gameObject().AddComponent<Image>(Art("race/ui/star_plate"));
    plate.preserveAspect = true;
    plate.raycastTarget = false;
    Text& count = ui::MakeText(counter.gameObject(), "StarCount", "0", {50, -100}, {220, 110}, 72);
    count.outline = true;
    count.alignment = TextAnchor::MiddleLeft;
    count.fontStyle = FontStyle::Bold;
    Image& counterStar = ui::MakeImage(counter.gameObject(), "CounterStar", Art("race/ui/star_icon"), {-90, -100}, {110, 110});
    counterStar.raycastTarget = false;
    gc.starTarget = &counter;

    // The level number through the countdown.
    Text& level = ui::MakeText(canvas, "LevelNumber", "", {0, 170}, {600, 260}, 200);
    level.outline = true;
    level.outlineWidth = 8;
    level.fontStyle = FontStyle::Bold;
    level.color = Color::Bytes(255, 214, 64);
    gc.levelTxt = &level;

    // The results: rays, the cup, the medal and the five cups of the cycle.
    RectTransform& results = ui::MakeRect(canvas, "Results", {0, 60}, {1000, 800});
    results.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Image& rays = ui::MakeImage(results.gameObject(), "Rays", Art("results/rays"), {}, {1100, 1100});
    rays.raycastTarget = false;
    gc.Rays = rays.rectTransform();
    ui::MakeImage(results.gameObject(), "Cup", Art("results/cup"), {0, 40}, {420, 420}).raycastTarget = false;
    ui::MakeImage(results.gameObject(), "Medal", Art("results/medal_1"), {0, 10}, {150, 150}).raycastTarget = false;
    RectTransform& cups = ui::MakeRect(results.gameObject(), "Cups", {0, -280}, {600, 110});
    for (int i = 0; i < 5; ++i) {
        const Vec2 at{-240.f + 120.f * i, 0};
        ui::MakeImage(cups.gameObject(), "CupEmpty" + std::to_string(i), Art("results/cup_small_empty"), at, {100, 100})
            .raycastTarget = false;
        ui::MakeImage(cups.gameObject(), "CupFill" + std::to_string(i), Art("results/cup_small"), at, {100, 100})
            .raycastTarget = false;
    }
    auto& cupAnim = results.gameObject().AddComponent<Animator>();
    MakeResultStates(cupAnim);
    gc.FinalCup = &cupAnim;

    // The pause menu.
    CanvasGroup& menu = ui::MakeGroup(canvas, "PauseMenu");
    menu.alpha = 0;
    menu.interactable = false;
    menu.blocksRaycasts = false;
    gc.butGroup[2] = &menu;
    Image& dim = ui::MakeImage(menu.gameObject(), "Dim", nullptr, {}, {1920, 1080});
    dim.color = {0.05f, 0.03f, 0.12f, 0.6f};
    dim.rectTransform()->Stretch();
    ui::MakeImage(menu.gameObject(), "Panel", Art("race/ui/pause_panel"), {0, 0}, {900, 640}).raycastTarget = false;
    Button& resume = ui::MakeButton(menu.gameObject(), "Resume", Art("race/ui/resume"), {160, 90}, {260, 260});
    Button& home = ui::MakeButton(menu.gameObject(), "Home", Art("race/ui/home"), {-160, 90}, {220, 220});
    gc.OnOff = {Art("race/ui/switch_on"), Art("race/ui/switch_off")};
    Button& sound = ui::MakeButton(menu.gameObject(), "SoundSwitch", gc.OnOff[0], {-160, -180}, {200, 200});
    Button& musicSwitch = ui::MakeButton(menu.gameObject(), "MusicSwitch", gc.OnOff[0], {160, -180}, {200, 200});
    ui::MakeImage(sound.gameObject(), "SoundIcon", Art("race/ui/icon_sound"), {}, {110, 110}).raycastTarget = false;
    ui::MakeImage(musicSwitch.gameObject(), "MusicIcon", Art("race/ui/icon_music"), {}, {110, 110}).raycastTarget = false;
    resume.onClick = [&gc] { gc.PauseGame(); };
    home.onClick = [&gc] { gc.GoToMenu(); };
    sound.onClick = [&gc] { gc.SetSound(); };
    musicSwitch.onClick = [&gc] { gc.SetMusic(); };
    gc.ButSoundMusic = {sound.gameObject().GetComponent<Image>(), musicSwitch.gameObject().GetComponent<Image>()};

    // The flying star icons, on top of everything, each with its own pickup sound.
    const AudioClip* starSound = AudioClip::Load("race/star");
    for (int i = 0; i < 6; ++i) {
        Image& s = ui::MakeImage(root, "StarIcon" + std::to_string(i), Art("race/ui/star_icon"), {0, -2000}, {96, 96});
        s.color = Color::Clear();
        s.raycastTarget = false;
        s.gameObject().AddComponent<AudioSource>(starSound);
        gc.starIcon.push_back(s.rectTransform());
    }
}

void RegisterGameScene() { SceneManager::Register("Game", BuildGameScene); }

}  // namespace game
