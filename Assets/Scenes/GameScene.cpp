#include "Scenes/GameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Scenes/SceneParts.h"
#include "Scenes/TruckTemplate.h"
#include "Scripts/CameraController.h"
#include "Scripts/CarController.h"
#include "Scripts/Cars.h"
#include "Scripts/FinishCelebration.h"
#include "Scripts/GameController.h"
#include "Scripts/LevelData.h"
#include "Scripts/LevelLibrary.h"
#include "Scripts/PedalHint.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Anchor.h"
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

// Sideways, the camera sees a layer at (1 - rate) of the truck's travel plus its lead; the tiles
// cover that whole stretch, from behind the start wall to past the finish, at the widest zoom.
constexpr float kTravel = 960;  // start to a little past the finish
constexpr float kReach = 24;    // half the widest view at zoom 7, a camera lag and a margin
constexpr float kLead = 4.5f;   // the camera's lead ahead of the truck
constexpr float kMaxTilt = 4.5f;  // degrees a tile may lean: more and the trees look blown over

struct LayerLook {
    const char* name;
    Vec2 size;    // world units of one picture (the box it is drawn for, so nothing is squashed)
    float ridge;  // world y of the picture's ridge at the start
    float crest;  // how high the ridge stands above the picture's bottom edge
    int order;
    float rate;   // share of the truck's sideways travel the camera gives the layer
    float lift;   // share of the truck's climb the camera gives the layer
};

// A backdrop layer longer than one picture. The tiles beside it copy the layer's picture and tint,
// so the race controller dresses one renderer per layer. Once the track is known, the tiles climb
// and sink with the ground the truck will be on while each one is in view (the camera lifts the
// whole layer only a little), so the hills stay behind the track on high and low tracks alike.
class BackdropTiles : public Behaviour {
public:
    SpriteRenderer* source = nullptr;
    std::vector<SpriteRenderer*> tiles;
    struct Column {
        Transform* tile;
        int k;  // place along the layer, in picture widths
    };
    std::vector<Column> columns;
    LayerLook look{};

    void LateUpdate() override {
        if (!shaped_) Shape();
        if (!source) return;
        for (SpriteRenderer* t : tiles) {
            t->sprite = source->sprite;
            t->color = source->color;
        }
    }

private:
    bool shaped_ = false;

    static const LevelData* RaceTrack() {
        for (int i = 0; i < LevelTemplateCount(); ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Level%02d", i + 1);
            if (GameObject::Find(name)) return &LevelTrack(i);
        }
        return nullptr;
    }

    void Shape() {
        shaped_ = true;
        const LevelData* track = RaceTrack();
        const float seen = 1 - look.rate;
        if (!track || columns.empty()) return;
        const float w = look.size.x;
        auto ground = [&](float x) {
            // Smoothed over a stretch of road: bumps and ramps should not rock the hills.
            float sum = 0;
            int n = 0;
            for (float d = -30; d <= 30; d += 5, ++n) sum += track->GroundY(std::clamp(x + d, 0.f, 900.f));
            return sum / n - track->GroundY(0);
        };
        if (std::fabs(seen) < 0.05f) {
            // A layer that rides along shows the same tile all race: it starts as low as the deepest
            // valley needs, so down there it peeks over the far hills instead of filling the sky.
            float low = 0;
            for (float x = 0; x <= 900; x += 10) low = std::min(low, ground(x));
            for (const Column& c : columns) c.tile->SetLocalPosition({c.k * w, (1 - look.lift) * low, 0});
            return;
        }
        int lo = columns.front().k, hi = lo;
        for (const Column& c : columns) lo = std::min(lo, c.k), hi = std::max(hi, c.k);
        // Heights at the joins between tile k - 1 and tile k (join index k - lo).
        std::vector<float> h(static_cast<size_t>(hi - lo + 2), 0);
        for (size_t j = 0; j < h.size(); ++j) {
            const float u = (static_cast<float>(lo + static_cast<int>(j)) - 0.5f) * w;
            const float truckX = (u - kLead) / seen;
            // What the camera will lift the layer by then is already its share of the climb.
            h[j] = truckX <= 0 ? 0 : (1 - look.lift) * ground(std::min(truckX, 900.f));
        }
        const float step = w * std::tan(kMaxTilt * mathf::kDeg2Rad);
        // The joins in the order the race brings them into view, starting at the start tile, which stays
        // where the race begins; a layer that runs ahead of the truck (rate above 1) is seen leftwards.
        const int start = -lo;  // the join left of the start tile
        std::vector<int> order;
        if (seen > 0)
            for (int j = start; j < static_cast<int>(h.size()); ++j) order.push_back(j);
        else
            for (int j = start + 1; j >= 0; --j) order.push_back(j);
        std::vector<float> shaped(h.size(), 0);
        for (size_t n = 2; n < order.size(); ++n) {
            const float prev = shaped[static_cast<size_t>(order[n - 1])];
            shaped[static_cast<size_t>(order[n])] = std::clamp(h[static_cast<size_t>(order[n])], prev - step, prev + step);
        }
        for (size_t n = order.size() - 1; n-- > 2;) {
            const float next = shaped[static_cast<size_t>(order[n + 1])];
            float& v = shaped[static_cast<size_t>(order[n])];
            v = std::clamp(v, next - step, next + step);
        }
        h = shaped;

        for (const Column& c : columns) {
            const float left = h[static_cast<size_t>(c.k - lo)], right = h[static_cast<size_t>(c.k - lo + 1)];
            const float tilt = std::atan2(right - left, w);
            // Turned about the ridge's middle, so neighbours meet at the ridge; a hair wider to close the joins.
            const float crest = look.crest;
            c.tile->SetLocalRotation(tilt * mathf::kRad2Deg);
            c.tile->SetLocalScale({1.01f / std::cos(tilt), 1, 1});
            c.tile->SetLocalPosition({c.k * w + crest * std::sin(tilt), (left + right) / 2 + crest - crest * std::cos(tilt), 0});
        }
    }
};

SpriteRenderer& MakeBackdrop(Scene& scene, const std::string& name, const Sprite* first, const LayerLook& look) {
    GameObject& layer = scene.CreateObject(name);
    // The layer's own renderer is the one the race controller dresses; the tiles draw.
    auto& main = layer.AddComponent<SpriteRenderer>(first);
    main.sortingOrder = look.order;
    main.SetEnabled(false);
    const Vec2 pic = first ? first->worldSize() : Vec2{1, 1};
    const Vec2 pivot = first ? first->pivot() : Vec2{0.5f, 0.5f};
    // The pictures are drawn at the size of their box, so the layer keeps scale 1 and tiles may turn.
    const float bottom = look.ridge - look.crest;
    layer.transform().SetPosition({0, bottom, 0});

    auto& tiles = layer.AddComponent<BackdropTiles>();
    tiles.source = &main;
    tiles.look = look;
    const Vec3 fit{look.size.x / std::max(pic.x, 0.01f), look.size.y / std::max(pic.y, 0.01f), 1};
    const float seen = (1 - look.rate) * kTravel;
    const float from = std::min(0.f, seen) - kReach - 30;  // the start wall stands 30 behind the start
    const float to = std::max(0.f, seen) + kReach + kLead;
    const int firstK = static_cast<int>(std::floor((from + look.size.x / 2) / look.size.x));
    const int lastK = static_cast<int>(std::ceil((to - look.size.x / 2) / look.size.x));
    for (int k = firstK; k <= lastK; ++k) {
        // A column: the picture, and under it a mirrored copy, so the solid ground under the ridge
        // goes on down where a valley drops the camera.
        GameObject& col = scene.CreateObject(name + "Tile", &layer);
        col.transform().SetLocalPosition({k * look.size.x, 0, 0});
        GameObject& pictureObj = scene.CreateObject(name + "Picture", &col);
        pictureObj.transform().SetLocalScale(fit);
        pictureObj.transform().SetLocalPosition({0, pivot.y * look.size.y, 0});
        auto& top = pictureObj.AddComponent<SpriteRenderer>(first);
        GameObject& mirrorObj = scene.CreateObject(name + "Mirror", &col);
        mirrorObj.transform().SetLocalScale(fit);
        mirrorObj.transform().SetLocalPosition({0, (pivot.y - 1) * look.size.y, 0});
        auto& under = mirrorObj.AddComponent<SpriteRenderer>(first);
        under.flipY = true;
        for (SpriteRenderer* r : {&top, &under}) {
            r->sortingOrder = look.order;
            tiles.tiles.push_back(r);
        }
        tiles.columns.push_back({&col.transform(), k});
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
    auto ceremony = [](const std::string& name, const std::string& cup, const std::string& medal, int cups,
                       bool showCups) {
        AnimationClip c{name, false, 1.2f};
        c.Sprites("Cup", {{0, Art(cup)}});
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
        anim.AddState(n, ceremony(n, "results/cup_1", "results/medal_1", cups, true));
    }
    // Second and third place win a silver and a bronze cup, not the gold one.
    anim.AddState("FinalCup2", ceremony("FinalCup2", "results/cup_2", "results/medal_2", 0, false));
    anim.AddState("FinalCup3", ceremony("FinalCup3", "results/cup_3", "results/medal_3", 0, false));
    anim.AddState("FinalCupEvent", ceremony("FinalCupEvent", "results/cup_event", "results/medal_event", 0, false));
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

// Confetti raining over the whole view at the finish, tinted between two colours a piece.
ParticleSystem& MakeConfetti(GameObject& parent, const std::string& name, Color a, Color b, uint32_t seed) {
    GameObject& o = parent.scene().CreateObject(name, &parent);
    o.transform().SetLocalPosition({0, 6.5f, 10});
    auto& p = o.AddComponent<ParticleSystem>();
    p.loop = false;
    p.playOnAwake = false;
    p.duration = 3;
    p.rateOverTime = 0;
    p.bursts = {{0.0f, 70, 1, 0.01f}, {0.5f, 50, 1, 0.01f}, {1.1f, 40, 1, 0.01f}};
    p.startLifetime = {3.5f, 5.0f};
    p.startSpeed = {0.5f, 2.5f};
    p.startSize = {0.28f, 0.42f};
    p.startRotation = {0, 360};
    p.angularVelocity = {-300, 300};
    p.startColor = a;
    p.startColorB = b;
    p.gravityModifier = 0.08f;
    p.drag = 0.5f;
    p.radius = 13;
    p.direction = -90;
    p.spread = 35;
    p.colorOverLifeEnd = {1, 1, 1, 0.85f};
    p.sortingOrder = 49;
    p.randomSeed = seed;
    p.sprite = Art("race/fx/confetti");
    return p;
}

Transform* ChildNamed(GameObject& parent, const std::string& name) {
    for (Transform* c : parent.transform().children())
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

}  // namespace

void BuildGameScene(Scene& scene) {
    const Cars& cars = Cars::Get();

    // The camera, with the fireworks riding along so they always burst in view.
    GameObject& camObj = scene_parts::MainCamera(scene, {4.5f, 2, -10}, 5, Color::Bytes(150, 214, 255)).gameObject();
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
    // Near to far: the ridges rise a little with distance, so each layer peeks over the one in front;
    // the tinted ridges stand farthest, just over the far mountains.
    const LayerLook looks[6] = {
        {"BackdropNear", {48, 16}, 1.6f, 8.3f, -70, 0.2f, 0.05f},   {"BackdropMid", {56, 18}, 2.9f, 8.7f, -80, 0.4f, 0.1f},
        {"BackdropFar", {64, 20}, 3.9f, 9.5f, -90, 0.6f, 0.15f},    {"BackdropSky", {40, 22}, 0, 11, -100, 1, 1},
        {"BackdropRidgeA", {40, 12}, 4.6f, 8.9f, -95, 1.0f, 0.25f}, {"BackdropRidgeB", {48, 10}, 5.0f, 7.6f, -97, 1.2f, 0.3f},
    };
    const Sprite* firsts[6] = {gc.BG1[0], gc.BG2[0], gc.BG3[0], gc.Sky[0], Art("race/backdrop/tint_0"),
                               Art("race/backdrop/tint_1")};
    for (int i = 0; i < 6; ++i) {
        SpriteRenderer& r = i == 3 ? scene.CreateObject(looks[i].name).AddComponent<SpriteRenderer>(firsts[i])
                                   : MakeBackdrop(scene, looks[i].name, firsts[i], looks[i]);
        gc.BackDrops[i] = &r;
        camera._bg.push_back(&r.transform());
    }
    // The sky rides with the camera; drawn a little larger than the widest view at zoom 7.
    {
        SpriteRenderer& sky = *gc.BackDrops[3];
        sky.sortingOrder = looks[3].order;
        const Vec2 pic = firsts[3] ? firsts[3]->worldSize() : Vec2{1, 1};
        sky.transform().SetLocalScale({looks[3].size.x / std::max(pic.x, 0.01f), looks[3].size.y / std::max(pic.y, 0.01f), 1});
        sky.transform().SetPosition({4.5f, 2, 0});
    }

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

    // The party at the finish: confetti, the bangs and the cheer, the truck bouncing for joy.
    GameObject& partyObj = scene.CreateObject("FinishParty");
    auto& party = partyObj.AddComponent<FinishCelebration>();
    party.race = &gc;
    party.fireworks = gc.Fireworks;
    party.confetti = {&MakeConfetti(camObj, "ConfettiWarm", Color::Bytes(255, 60, 110), Color::Bytes(255, 210, 0), 5),
                      &MakeConfetti(camObj, "ConfettiCool", Color::Bytes(30, 170, 255), Color::Bytes(80, 220, 60), 9)};
    party.audioSource = &partyObj.AddComponent<AudioSource>();
    party.cheer = AudioClip::Load("results/cheer");
    party.jingle = AudioClip::Load("results/jingle");
    party.firework = AudioClip::Load("results/firework");
    party.truck = gc.carController;
    if (Transform* picture = ChildNamed(child, kTruckPictureName)) {
        party.truckPicture = picture;
        if (Transform* face = ChildNamed(picture->gameObject(), kTruckCheerFaceName))
            party.happyFace = face->gameObject().GetComponent<SpriteRenderer>();
    }

    // The race canvas.
    Canvas& canvas = ui::MakeCanvas(scene, "RaceCanvas");
    gc.myCanvas = &canvas;
    GameObject& root = canvas.gameObject();

    // The controls sit in one band along the bottom, under the road: the pedals in the corners at
    // the thumbs, the extra buttons beside them, no two tap areas touching.
    constexpr float kPedal = 320, kExtra = 180, kMusic = 150, kGap = 30;
    constexpr float kRing = kExtra * 262.f / 200.f;  // the nitro meter round its button
    constexpr float kRingOver = (kRing - kExtra) / 2;

    CanvasGroup& drive = ui::MakeGroup(canvas, "DriveButtons");
    drive.gameObject().GetComponent<RectTransform>()->Stretch();
    drive.alpha = 0.55f;  // dimmed through the countdown, though already listening
    gc.butGroup[0] = &drive;
    gc.gasSprite = {Art("race/ui/gas"), Art("race/ui/gas_pressed")};
    gc.brakeSprite = {Art("race/ui/brake"), Art("race/ui/brake_pressed")};
    Button& gas = MakeHoldButton(drive.gameObject(), "Gas", gc.gasSprite[0], {}, {kPedal, kPedal});
    Button& brake = MakeHoldButton(drive.gameObject(), "Brake", gc.brakeSprite[0], {}, {kPedal, kPedal});
    ui::Place(gas, ui::Anchor::BottomRight);
    ui::Place(brake, ui::Anchor::BottomLeft);
    gas.onPress = [&gc] { gc.Gas(true); };
    gas.onRelease = [&gc] { gc.Gas(false); };
    brake.onPress = [&gc] { gc.Brake(true); };
    brake.onRelease = [&gc] { gc.Brake(false); };
    gc.GasBrake = {gas.gameObject().GetComponent<Image>(), brake.gameObject().GetComponent<Image>()};
    auto& hint = gas.gameObject().AddComponent<PedalHint>();
    hint.race = &gc;
    hint.gas = &gas;
    hint.brake = &brake;

    // The extra buttons above the pedals, and the pause button.
    CanvasGroup& extra = ui::MakeGroup(canvas, "ExtraButtons");
    extra.gameObject().GetComponent<RectTransform>()->Stretch();
    gc.butGroup[1] = &extra;
    gc.ButOnOff = {Art("race/ui/button_ready"), Art("race/ui/button_used")};
    Button& horn = MakeExtraButton(extra.gameObject(), "Horn", gc.ButOnOff[0], "race/ui/icon_horn", {}, kExtra);
    Button& music = MakeExtraButton(extra.gameObject(), "NextTrack", gc.ButOnOff[0], "race/ui/icon_music", {}, kMusic);
    Button& jump = MakeExtraButton(extra.gameObject(), "Jump", gc.ButOnOff[0], "race/ui/icon_jump", {}, kExtra);
    Button& nitro = MakeExtraButton(extra.gameObject(), "Nitro", gc.ButOnOff[1], "race/ui/icon_nitro", {}, kExtra);
    const float besidePedal = kPedal + kGap;
    ui::Place(horn, ui::Anchor::BottomLeft, {besidePedal, (kPedal - kExtra) / 2});
    ui::Place(music, ui::Anchor::BottomLeft, {besidePedal + kExtra + kGap, (kPedal - kMusic) / 2});
    ui::Place(nitro, ui::Anchor::BottomRight, {besidePedal + kRingOver, (kPedal - kExtra) / 2});
    ui::Place(jump, ui::Anchor::BottomRight, {besidePedal + kRing + kGap + kRingOver, (kPedal - kExtra) / 2});
    horn.onClick = [&gc] { gc.PlayHorn(); };
    music.onClick = [&gc] { gc.PlayMusic(); };
    jump.onClick = [&gc] { gc.PlayJump(); };
    nitro.onClick = [&gc] { gc.RunNos(); };
    gc.GameButs = {horn.gameObject().GetComponent<Image>(), music.gameObject().GetComponent<Image>(),
                   jump.gameObject().GetComponent<Image>(), nitro.gameObject().GetComponent<Image>()};
    gc.musicBut = &music.gameObject();
    // The nitro meter fills round the nitro button, over a dark ring so every colour reads.
    Image& meterBack = ui::MakeImage(nitro.gameObject(), "NitroMeterBack", Art("race/ui/nitro_meter_bg"), {}, {kRing, kRing});
    meterBack.raycastTarget = false;
    Image& meter = ui::MakeImage(nitro.gameObject(), "NitroMeter", Art("race/ui/nitro_meter_fill"), {}, {kRing, kRing});
    meter.type = Image::Type::Filled;
    meter.fillMethod = Image::FillMethod::Radial360;
    meter.fillOrigin = Image::RadialTop;
    meter.fillAmount = 0;
    meter.raycastTarget = false;
    meter.gameObject().transform().SetAsFirstSibling();
    meterBack.gameObject().transform().SetAsFirstSibling();
    gc.NosImg = &meter;
    auto& nosAnim = nitro.gameObject().AddComponent<Animator>();
    AnimationClip idle{"Idle", true, 1};
    idle.Scale("", {{0, {1, 1}}});
    AnimationClip ready{"NosBut", false, 0.6f};
    ready.Scale("", {{0, {1, 1}}, {0.15f, {1.25f, 1.25f}}, {0.3f, {0.95f, 0.95f}}, {0.45f, {1.1f, 1.1f}}, {0.6f, {1, 1}}});
    nosAnim.AddState("Idle", idle);
    nosAnim.AddState("NosBut", ready);
    gc.NosAnim = &nosAnim;
    Button& pause = ui::MakeButton(extra.gameObject(), "Pause", Art("race/ui/pause"), {}, {150, 150});
    ui::Place(pause, ui::Anchor::TopRight);
    pause.onClick = [&gc] { gc.PauseGame(); };
    Image& frame = ui::MakeImage(extra.gameObject(), "TruckFrame", Art("race/ui/truck_frame"), {}, {280, 180});
    frame.raycastTarget = false;
    ui::Place(frame, ui::Anchor::TopLeft);
    Image& icon = ui::MakeImage(extra.gameObject(), "TruckIcon", cars.Empty() ? nullptr : cars.carSpritesB[0], {},
                                {220, 117});
    ui::Place(icon, ui::Anchor::TopLeft, {30, 35});
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    gc.TruckIcon = &icon;

    // The star counter, top centre once the race runs (it rises 130 at the go and sinks back at the
    // finish). Flying stars land 100 below its anchor: the pivot sits on the plate's round socket,
    // so that is where its star sits. The count stays its first child.
    const Vec2 plateSize{350, 124};
    const float socketX = 82.f / 350.f;  // the socket's centre across the plate picture
    constexpr float kCounterBox = 200, kCounterLow = 130;
    const float counterInset = kCounterLow - (kCounterBox - plateSize.y) / 2;  // the plate's top at the margin
    RectTransform& counter = ui::MakeRect(canvas, "StarTotal", {}, {plateSize.x, kCounterBox});
    // Through the countdown it waits 130 lower; its pivot then moves onto the socket, box unmoved.
    ui::Place(counter, ui::Anchor::Top, {0, counterInset});
    counter.pivot = {socketX, 1};
    counter.SetAnchoredPosition(counter.anchoredPosition() + Vec2{(socketX - 0.5f) * plateSize.x, 0});
    auto& plate = counter.gameObject().AddComponent<Image>(Art("race/ui/star_plate"));
    plate.preserveAspect = true;
    plate.raycastTarget = false;
    // Children sit relative to the box's centre: the socket is this far left of it.
    const float socket = (socketX - 0.5f) * plateSize.x;
    Text& count = ui::MakeText(counter.gameObject(), "StarCount", "0", {socket + 62 + 105, 0}, {210, 100}, 68);
    count.outline = true;
    count.wrap = false;
    count.shrinkToFit = true;  // 10,000 stars and more stay on the plate
    count.alignment = TextAnchor::MiddleCenter;
    count.fontStyle = FontStyle::Bold;
    count.color = Color::Bytes(255, 226, 80);
    Image& counterStar = ui::MakeImage(counter.gameObject(), "CounterStar", Art("race/ui/star_icon"), {socket, 0}, {120, 120});
    counterStar.raycastTarget = false;
    gc.starTarget = &counter;

    // The level through the countdown: a small badge beside the truck's picture, a chequered flag
    // and the number (the race removes the text, and the flag on it, at the go). The countdown still
    // shows the banner advert of the screen before, so the badge keeps below it where they would meet.
    Text& level = ui::MakeText(canvas, "LevelNumber", "", {}, {130, 120}, 84);
    ui::Place(level, ui::Anchor::TopLeft,
              {300 + 120, 30 + scene_parts::BannerDrop(canvas, ui::kSafeMargin + 300 + 120 + 130)});
    level.outline = true;
    level.outlineWidth = 6;
    level.wrap = false;
    level.shrinkToFit = true;
    level.fontStyle = FontStyle::Bold;
    level.alignment = TextAnchor::MiddleLeft;
    level.color = Color::Bytes(255, 214, 64);
    ui::MakeImage(level.gameObject(), "LevelFlag", Art("results/flag"), {-65 - 60, 0}, {112, 115}).raycastTarget = false;
    gc.levelTxt = &level;

    // The results: rays, the cup, the medal and the five cups of the cycle.
    // They fill the space between the star counter (back down at the finish) and the bottom edge.
    RectTransform& results = ui::MakeRect(canvas, "Results");
    {
        const ui::Edges safe = ui::SafeEdges(results);
        const float top = safe.top + counterInset + kCounterBox, bottom = safe.bottom;
        results.anchorMin = {0, 0};
        results.anchorMax = {1, 1};
        results.sizeDelta = {0, -(top + bottom)};
        results.SetAnchoredPosition({0, (bottom - top) / 2});
    }
    results.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Image& rays = ui::MakeImage(results.gameObject(), "Rays", Art("results/rays"), {0, 60}, {1000, 1000});
    rays.raycastTarget = false;
    gc.Rays = rays.rectTransform();
    // A card under the cup: the trucks that finish after the child drive on behind it, not through it.
    Image& card = ui::MakeImage(results.gameObject(), "ResultsCard", Art("results/panel"), {0, -20}, {620, 540});
    card.type = Image::Type::Sliced;
    card.raycastTarget = false;
    ui::MakeImage(results.gameObject(), "Cup", Art("results/cup_1"), {0, 60}, {318, 360}).raycastTarget = false;
    ui::MakeImage(results.gameObject(), "Medal", Art("results/medal_1"), {0, 116}, {140, 140}).raycastTarget = false;
    RectTransform& cups = ui::MakeRect(results.gameObject(), "Cups", {0, -200}, {600, 110});
    // A plate under the five cups of the cycle, so they read over grass and earth alike.
    Image& cupPlate = ui::MakeImage(cups.gameObject(), "CupPlate", Art("ui/panel"), {}, {680, 150});
    cupPlate.type = Image::Type::Sliced;
    cupPlate.raycastTarget = false;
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
    menu.gameObject().GetComponent<RectTransform>()->Stretch();  // its dim covers every shape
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
