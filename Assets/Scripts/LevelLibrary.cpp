/*
 * Builds whole race tracks as scene objects from per-track data. Track reads and caches a track's
 * data on first use, and the public templates are closures that hand such data to BuildTrack when
 * they are run. BuildTrack makes the root, its quest controller and star counter, bundles them in
 * a Context, then lets the Make functions hang scenery, ground, start, finish, stars and props
 * beneath. Props are chosen by type name through PropMakers. An index must pass through Wrap
 * before it reaches Track, which uses it directly as an array position.
 */
#include "Scripts/LevelLibrary.h"

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "Scripts/BeamRot.h"
#include "Scripts/Cracker.h"
#include "Scripts/Crate.h"
#include "Scripts/CrushCar.h"
#include "Scripts/Destructables.h"
#include "Scripts/FinishLine.h"
#include "Scripts/GameBallon.h"
#include "Scripts/GroundPicture.h"
#include "Scripts/LevelData.h"
#include "Scripts/MazeBallCollect.h"
#include "Scripts/PropLooks.h"
#include "Scripts/QuestController.h"
#include "Scripts/RunSplash.h"
#include "Scripts/ShippingContainer.h"
#include "Scripts/SpringIt.h"
#include "Scripts/StarCollect.h"
#include "Scripts/StarCounter.h"
#include "Scripts/WaterSplash.h"
#include "Scripts/ufo.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetPath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

namespace {

// Sizes the cache and is the modulus for wrapping, so a larger count also needs further numbered
// track files; a number without a file gets the fallback track.
constexpr int kTrackCount = 27;
constexpr int kSmashedLayer = 9;  // pieces, drops and smashed props: never in a truck's way
constexpr int kDecorOrder = -1;   // scenery behind the ground's surface
constexpr int kPropOrder = 2;
constexpr int kStarOrder = 3;
constexpr float kGroundFriction = 0.7f;

// ---- reading the tracks ----

std::string TrackFile(int index) {
    // Indexes start at 0 but file names at 1: index 0 gives track_01.json and index 26 gives
    // track_27.json.
    char name[32];
    std::snprintf(name, sizeof name, "track_%02d.json", index + 1);
    return (std::filesystem::path(LevelFolder()) / name).string();
}

// A plain straight track: what a race gets when its file is missing or broken.
LevelData FallbackLevel(int index) {
    LevelData level;
    level.name = "Track " + std::to_string(index + 1);
    level.theme = index % 9;
    // The outer points raise 30-unit walls at x = -30 and x = 960, so the flat road is closed at
    // both ends and leaves 60 units to roll out after the finish at 900.
    level.ground = {{-30, 30}, {-30, 0}, {960, 0}, {960, 30}};
    level.groundBottom = -20;
    level.finish = {900, 0};
    return level;
}

// The index must lie in 0 to 26. A filled slot is never replaced, so the returned reference stays
// good while the program runs and templates can read from it without copying.
const LevelData& Track(int index) {
    static std::array<std::unique_ptr<LevelData>, kTrackCount> cache;
    auto& slot = cache[static_cast<size_t>(index)];
    if (!slot) {
        std::ifstream in(TrackFile(index), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::optional<LevelData> parsed;
        // A file that failed to open leaves the stream in a failed state, so the parser is not run
        // on the empty text.
        if (in) parsed = ParseLevel(text.str());
        if (!parsed) {
            Log::Error("Track file missing or unreadable: " + TrackFile(index));
            // The fallback goes into the cache like a real track, so the error is logged once and
            // the file is not tried again until the next launch.
            parsed = FallbackLevel(index);
        }
        // This overrides whatever theme the file names: index 10 gets theme 1, and themes repeat
        // every nine tracks.
        parsed->theme = index % 9;  // the theme always follows the track's place in the list
        slot = std::make_unique<LevelData>(std::move(*parsed));
    }
    return *slot;
}

// ---- building blocks ----

GameObject& Child(Scene& scene, GameObject& parent, const std::string& name, Vec2 at) {
    // The position is relative to the parent, so makers can place parts around a prop's own
    // origin.
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

// The default order puts props in front of scenery at -1 and behind stars at 3.
SpriteRenderer& Picture(GameObject& o, const std::string& sprite, int order = kPropOrder) {
    auto& r = o.AddComponent<SpriteRenderer>(Sprite::Find(sprite));
    r.sortingOrder = order;
    return r;
}

AudioSource& Sound(GameObject& o, const std::string& clip) {
    return o.AddComponent<AudioSource>(AudioClip::Load(clip));
}

// A picture on a child object, scaled to `size` world units, its bottom at the parent's origin
// plus `bottom`: the looks of a prop whose collider must not be scaled with its picture.
SpriteRenderer& Look(Scene& scene, GameObject& o, const std::string& sprite, Vec2 size, float bottom) {
    GameObject& look = Child(scene, o, "Look", {0, 0});
    auto& r = Picture(look, sprite);
    // Without a sprite, a 1 by 1 size and a centred pivot stand in, so the sums below still give a
    // valid scale and position.
    Vec2 s = r.sprite ? r.sprite->worldSize() : Vec2{1, 1};
    Vec2 pivot = r.sprite ? r.sprite->pivot() : Vec2{0.5f, 0.5f};
    // A sprite with no width or height keeps a scale of 1 on that axis instead of dividing by
    // zero.
    Vec3 scale{s.x > 0 ? size.x / s.x : 1, s.y > 0 ? size.y / s.y : 1, 1};
    look.transform().SetLocalScale(scale);
    // Cancels the sprite's pivot so the picture is centred across and rests on `bottom`. For a 0.9
    // crate with bottom -0.45 and a centred pivot, y is -0.45 + 0.5 * 0.9 = 0, which lays the
    // picture exactly over the collider; with the pivot on the lower edge, y would be -0.45.
    look.transform().SetLocalPosition({(pivot.x - 0.5f) * size.x, bottom + pivot.y * size.y, 0});
    return r;
}

void SetLayerTree(GameObject& o, int layer) {
    o.SetLayer(layer);
    for (Transform* c : o.transform().children()) SetLayerTree(c->gameObject(), layer);
}

// What the Make functions share while one track is built. It holds only references and lives on
// BuildTrack's stack, so components may keep the address of the quest or counter, which are scene
// components, but not of the Context itself.
struct Context {
    Scene& scene;
    GameObject& root;
    GameObject& props;
    QuestController& quest;
    StarCounter& stars;
    const LevelData& level;
};

// ---- the props ----

void MakeCrate(Context& c, const LevelProp& p) {
    constexpr float kSize = 0.9f;  // under a truck body, so its wheels meet it first
    // The extra 0.01 starts the box just clear of the ground, so the physics does not begin with
    // an overlap to push apart.
    GameObject& o = Child(c.scene, c.props, "Crate", {p.at.x, p.at.y + kSize * 0.5f + 0.01f});
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetMass(1.0f);
    auto& box = o.AddComponent<BoxCollider2D>(Vec2{kSize, kSize});
    box.SetFriction(0.6f);
    auto& crate = o.AddComponent<Crate>();
    crate.boxCollider = &box;
    crate.spriteRenderer = &Look(c.scene, o, "race/props/crate", {kSize, kSize}, -kSize * 0.5f);
    crate.audioSource = &Sound(o, "race/crate");
    crate.questController = &c.quest;
    // Four pieces form a two by two grid, lower pair first. At 0.22 from the centre and 0.42 wide,
    // each spans 0.01 to 0.43 on its side, so neighbours do not overlap and all stay within the
    // crate's half size of 0.45.
    for (int k = 0; k < 4; ++k) {
        float px = (k % 2 == 0 ? -0.22f : 0.22f), py = (k < 2 ? -0.22f : 0.22f);
        GameObject& piece = Child(c.scene, o, "CratePiece", {px, py});
        piece.AddComponent<Rigidbody2D>().SetMass(1.0f);
        piece.AddComponent<BoxCollider2D>(Vec2{0.42f, 0.42f});
        // Quarter turns of 0, 90, 180 and 270 degrees let one picture serve for all four corners.
        piece.transform().SetLocalRotation(90.f * k);
        Picture(piece, "race/props/crate_piece");
        piece.SetLayer(kSmashedLayer);
        // Pieces wait switched off inside the intact crate, so they neither show nor collide; the
        // crate reaches them through myChildren.
        piece.SetActive(false);
        crate.myChildren.push_back(&piece);
    }
}

void MakeCracker(Context& c, const LevelProp& p) {
    // Half the trigger's 0.9 height, so its lower edge sits on the ground. Being a trigger, it
    // reports a truck without blocking it.
    GameObject& o = Child(c.scene, c.props, "Cracker", {p.at.x, p.at.y + 0.45f});
    o.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.9f}).SetTrigger(true);
    auto& r = Picture(o, "race/props/cracker");
    auto& cracker = o.AddComponent<Cracker>();
    cracker.audioSource = &Sound(o, "race/cracker");
    cracker.anim = &looks::CrackerAnimator(o, r);
    cracker.questController = &c.quest;
}

void MakeParkedCar(Context& c, const LevelProp& p) {
    // The origin is on the ground itself; the hump's base reaches 0.05 below it, so its ends rise
    // out of the road without a lip.
    GameObject& o = Child(c.scene, c.props, "ParkedCar", {p.at.x, p.at.y});
    // A low hump with gentle ends: the truck climbs it and comes down the other side.
    o.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{-2.3f, -0.05f}, {2.3f, -0.05f}, {1.15f, 0.55f}, {-1.15f, 0.55f}})
        .SetFriction(0.8f);
    auto& car = o.AddComponent<CrushCar>();
    // Both lists are filled in the same pass, so one index picks the whole and the crushed picture
    // of the same car.
    for (int k = 0; k < looks::kParkedCarLooks; ++k) {
        car.CrushedCar.push_back(Sprite::Find("race/props/parked_car_" + std::to_string(k)));
        car.CrushedCarB.push_back(Sprite::Find("race/props/parked_car_" + std::to_string(k) + "_crushed"));
    }
    car.spriteRenderer = &Look(c.scene, o, "race/props/parked_car_0", {3.6f, 1.3f}, -0.15f);
    car.audioSource = &Sound(o, "race/crush");
    car.starCounter = &c.stars;
}

void MakeDestructable(Context& c, const LevelProp& p) {
    constexpr Vec2 kBox{0.8f, 1.0f};  // under a truck body: the wheels knock it over
    GameObject& o = Child(c.scene, c.props, "Destructable", {p.at.x, p.at.y + kBox.y * 0.5f + 0.01f});
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetMass(1.0f);
    // The body can be pushed along but does not tip over under the physics; its looks are left to
    // the animator.
    body.SetFreezeRotation(true);
    o.AddComponent<BoxCollider2D>(kBox).SetFriction(0.6f);
    auto& r = Picture(o, "race/props/destruct_9");
    auto& d = o.AddComponent<Destructables>();
    d.DestructType = p.kind;
    d.audioSource = &Sound(o, p.kind == 6 ? "race/snowman" : "race/smash");
    d.anim = &looks::DestructAnimator(o, r);
    d.questController = &c.quest;
}

void MakeContainer(Context& c, const LevelProp& p) {
    constexpr float kHeight = 2.6f;
    // Sunk into a table top, its roof flush with the ground, so it is part of the jump.
    GameObject& o = Child(c.scene, c.props, "Container", {p.at.x, p.at.y - kHeight * 0.5f + 0.02f});
    // The container has no rigid body and shares the road's friction, so wheels grip its roof as
    // they do the ground on either side.
    o.AddComponent<BoxCollider2D>(Vec2{p.width, kHeight}).SetFriction(kGroundFriction);
    auto& box = o.AddComponent<ShippingContainer>();
    box.spriteRenderer = &Look(c.scene, o, "race/props/container_0", {p.width, kHeight}, -kHeight * 0.5f);
    for (int k = 0; k < looks::kContainerLooks; ++k)
        box.containerSprite.push_back(Sprite::Find("race/props/container_" + std::to_string(k)));
    box.audioSource = &Sound(o, "race/container");
}

void MakeSpring(Context& c, const LevelProp& p) {
    GameObject& o = Child(c.scene, c.props, "Spring", {p.at.x, p.at.y + 0.25f});
    // The trigger is 0.5 high around a centre 0.25 up, so it covers the space from the ground to
    // the spring's top and lets a truck pass into it.
    o.AddComponent<BoxCollider2D>(Vec2{1.6f, 0.5f}).SetTrigger(true);
    auto& r = Picture(o, "race/props/spring");
    auto& s = o.AddComponent<SpringIt>();
    s.audioSource = &Sound(o, "race/spring");
    s.anim = &looks::SpringAnimator(o, r);
}

// The drops a puddle throws up.
Template SplashTemplate() {
    // Nothing is captured, so the template can outlive the track's building. Each run makes a
    // fresh splash of six drops.
    return [](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& o = scene.CreateObject("Splash", parent);
        auto& splash = o.AddComponent<RunSplash>();
        for (int k = 0; k < 6; ++k) {
            GameObject& drop = scene.CreateObject("Drop", &o);
            // Spreads the drops evenly from x = -0.3 to x = 0.3 in steps of 0.12.
            drop.transform().SetLocalPosition({-0.3f + 0.12f * k, 0.1f, 0});
            drop.transform().SetLocalScale({0.3f, 0.3f, 1});
            drop.SetLayer(kSmashedLayer);
            auto& body = drop.AddComponent<Rigidbody2D>();
            body.SetMass(2.0f);
            drop.AddComponent<CircleCollider2D>(0.25f);
            auto& r = drop.AddComponent<SpriteRenderer>(Sprite::Dot());
            r.color = Color::Bytes(35, 175, 245);
            r.sortingOrder = kStarOrder;
            // The two lists grow together, so entry k of each belongs to the same drop.
            splash.Drops.push_back(&body);
            splash.spriteRenderer.push_back(&r);
        }
        return o;
    };
}

void MakePuddle(Context& c, const LevelProp& p) {
    GameObject& o = Child(c.scene, c.props, "Puddle", {p.at.x, p.at.y});
    // A thin slab just proud of the ground, so a front wheel rolling in touches it.
    auto& slab = o.AddComponent<BoxCollider2D>(Vec2{3.0f, 0.1f});
    // Half of the 0.1 height less this offset leaves the top 0.03 above the ground. The slab is
    // solid rather than a trigger, so a wheel meets it as a collision.
    slab.SetOffset({0, -0.02f});
    slab.SetFriction(kGroundFriction);
    Look(c.scene, o, "race/props/puddle", {3.2f, 0.35f}, -0.12f);
    auto& w = o.AddComponent<WaterSplash>();
    w.audioSource = &Sound(o, "race/splash");
    w.WaterDrops = SplashTemplate();
}

void MakeFlyer(Context& c, const LevelProp& p) {
    GameObject& o = Child(c.scene, c.props, p.bird ? "Bird" : "Saucer",
                          {p.at.x, p.at.y + (p.bird ? 0.5f : 2.4f)});
    // The saucer hangs 2.4 up with a radius of 0.9, so its trigger starts 1.5 above the ground,
    // while the bird's circle reaches down to the road.
    o.AddComponent<CircleCollider2D>(p.bird ? 0.6f : 0.9f).SetTrigger(true);
    auto& r = Picture(o, p.bird ? "race/props/bird_1" : "race/props/ufo_1");
    auto& u = o.AddComponent<ufo>();
    u.isBird = p.bird;
    u.audioSource = &Sound(o, p.bird ? "race/bird" : "race/saucer");
    u.anim = &looks::FlyerAnimator(o, r, p.bird);
}

void MakeBeam(Context& c, const LevelProp& p) {
    constexpr float kThick = 0.3f;
    // Placed level; BeamRot turns it about its centre when the race starts, so the centre is put
    // where the turned plank's upper-left corner meets the ground.
    float a = p.rot * mathf::kDeg2Rad;
    // The corner is set 0.03 below the surface, so the plank's edge does not stand up as a step
    // where the truck drives on.
    Vec2 corner{p.at.x, p.at.y - 0.03f};
    Vec2 local{-p.length * 0.5f, kThick * 0.5f};
    // Rotates the centre-to-corner offset; subtracting it from the corner gives the centre. For a
    // length of 6 and 30 degrees, the local (-3, 0.15) turns to about (-2.67, -1.37), so the
    // centre lies 2.67 right of and 1.34 above the placed point.
    Vec2 turned{local.x * std::cos(a) - local.y * std::sin(a), local.x * std::sin(a) + local.y * std::cos(a)};
    GameObject& o = Child(c.scene, c.props, "Beam", corner - turned);
    o.AddComponent<BoxCollider2D>(Vec2{p.length, kThick}).SetFriction(kGroundFriction);
    Look(c.scene, o, "race/props/beam", {p.length, kThick + 0.1f}, -kThick * 0.5f - 0.05f);
    // This must be the same angle the centre was worked out for; with another one the corner would
    // swing away from the ground.
    o.AddComponent<BeamRot>().SetRot = p.rot;
}

void MakeBalloon(Context& c, const LevelProp& p) {
    // Here the height comes from the track data, 1.8 unless the prop sets its own lift.
    GameObject& o = Child(c.scene, c.props, "Balloon", {p.at.x, p.at.y + p.lift});
    o.AddComponent<CircleCollider2D>(0.55f).SetTrigger(true);
    auto& r = Picture(o, "race/props/balloon");
    auto& b = o.AddComponent<BallonGame>();
    b.spriteRenderer = &r;
    b.audioSource = &Sound(o, "race/balloon");
    b.anim = &looks::BalloonAnimator(o, r);
    b.questController = &c.quest;
}

void MakeMazeBall(Context& c, const LevelProp& p) {
    // A ball is built for each entry, but its own Start removes it in two races out of three.
    GameObject& o = Child(c.scene, c.props, "MazeBall", {p.at.x, p.at.y + 0.6f});
    o.AddComponent<CircleCollider2D>(0.45f).SetTrigger(true);
    auto& r = Picture(o, "race/props/maze_ball");
    auto& m = o.AddComponent<MazeBallCollect>();
    m.anim = &looks::MazeBallAnimator(o, r);
    m.questController = &c.quest;
}

using PropMaker = void (*)(Context&, const LevelProp&);
// The keys are the type strings written in the track files, so renaming one drops that prop from
// existing tracks. A new kind of prop needs both a maker and an entry here.
const std::map<std::string, PropMaker>& PropMakers() {
    static const std::map<std::string, PropMaker> kMakers{
        {"Crate", MakeCrate},           {"Cracker", MakeCracker},        {"CrushCar", MakeParkedCar},
        {"Destructables", MakeDestructable}, {"ShippingContainer", MakeContainer}, {"SpringIt", MakeSpring},
        {"WaterSplash", MakePuddle},    {"ufo", MakeFlyer},              {"BeamRot", MakeBeam},
        {"BallonGame", MakeBalloon},    {"MazeBallCollect", MakeMazeBall},
    };
    return kMakers;
}

// ---- the fixed parts of every track ----

void MakeGround(Context& c) {
    GameObject& g = Child(c.scene, c.root, "Ground", {0, 0});
    g.SetTag("Ground");
    auto& edge = g.AddComponent<EdgeCollider2D>();
    edge.SetGroundPoints(c.level.ground);  // solid from above
    edge.SetFriction(kGroundFriction);
    // The picture takes the same points as the collider, so the road that is seen and the road
    // that is driven stay in step.
    BuildGroundPicture(c.scene, g, c.level.ground, c.level.groundBottom, c.level.theme);
}

void MakeScenery(Context& c) {
    GameObject& s = Child(c.scene, c.root, "Scenery", {0, 0});
    for (const LevelDecoration& d : c.level.decorations) {
        GameObject& o = Child(c.scene, s, "Decoration", d.at);
        // The object is first put at the bare data point, because the correction below needs the
        // sprite's size and pivot.
        auto& r = Picture(o, d.sprite, kDecorOrder);
        // Standing on the ground whatever the picture's pivot.
        Vec2 size = r.sprite ? r.sprite->worldSize() : Vec2{1, 1};
        Vec2 pivot = r.sprite ? r.sprite->pivot() : Vec2{0.5f, 0.5f};
        o.transform().SetLocalScale({d.scale, d.scale, 1});
        // A 4 by 2 picture at scale 1.5 with a centred pivot is raised by 0.5 * 2 * 1.5 = 1.5,
        // which puts its lower edge on the data point; x does not move.
        o.transform().SetLocalPosition({d.at.x + (pivot.x - 0.5f) * size.x * d.scale,
                                        d.at.y + pivot.y * size.y * d.scale, 0});
    }
}

void MakeStartLine(Context& c) {
    GameObject& post = Child(c.scene, c.root, "StartPost", c.level.start);
    Look(c.scene, post, "race/start/post", {0.5f, 4.2f}, 0);
    // The light the race controller switches through its countdown: big, on the post beside the road.
    constexpr float kLightScale = 1.7f;
    // The light hangs from the track's root, not from the post, so neither the post's transform
    // nor its scaled picture affects it. Its name is how the header promises it can be found.
    GameObject& light = Child(c.scene, c.root, "StartLine", {c.level.start.x, c.level.start.y + 3.6f});
    light.transform().SetLocalScale({kLightScale, kLightScale, 1});
    // One order above the post, so the post cannot cover the light.
    Picture(light, "race/start/light_0", kPropOrder + 1);
}

void MakeFinishLine(Context& c) {
    GameObject& o = Child(c.scene, c.root, "FinishLine", c.level.finish);
    // An arch over the road that the trucks drive through.
    Look(c.scene, o, "race/finish/arch", {7.6f, 6.0f}, 0);
    auto& finish = o.AddComponent<FinishLine>();
    for (int k = 0; k < 10; ++k) finish.Animals.push_back(Sprite::Find("race/finish/animal_" + std::to_string(k)));
    // Placed relative to the arch, 2.2 to the right of its centre.
    GameObject& animal = Child(c.scene, o, "Animal", {2.2f, 0.75f});
    finish.Animal = &Picture(animal, "race/finish/animal_0");
    // The flag is a child of the animal and moves with it. Position 0 belongs to animal_0, the
    // picture set just above; the finish line holds the flag's transform so it can move the flag
    // for another animal.
    GameObject& flag = Child(c.scene, animal, "Flag", FinishLine::FlagPosition(0));
    Picture(flag, "race/finish/flag", kPropOrder + 1);
    finish.FlagTransform = &flag.transform();
}

void MakeStars(Context& c) {
    GameObject& s = Child(c.scene, c.root, "Stars", {0, 0});
    // Star points are used exactly as stored, with no height added for the ground below them.
    for (Vec2 at : c.level.stars) {
        GameObject& o = Child(c.scene, s, "Star", at);
        o.AddComponent<CircleCollider2D>(0.45f).SetTrigger(true);
        Picture(o, "race/star", kStarOrder);
        o.AddComponent<StarCollect>().starCounter = &c.stars;
    }
}

// Quest and counter come first because the Context needs references to them and the later steps
// hand out their addresses. Returns the root, which carries the quest controller.
GameObject& BuildTrack(const LevelData& level, const std::string& name, Scene& scene, GameObject* parent) {
    GameObject& root = scene.CreateObject(name, parent);
    auto& quest = root.AddComponent<QuestController>();
    GameObject& counterObj = Child(scene, root, "StarCounter", {0, 0});
    auto& counter = counterObj.AddComponent<StarCounter>();
    counter.questController = &quest;
    GameObject& props = Child(scene, root, "Props", {0, 0});
    Context c{scene, root, props, quest, counter, level};
    MakeScenery(c);
    MakeGround(c);
    MakeStartLine(c);
    MakeFinishLine(c);
    MakeStars(c);
    for (const LevelProp& p : level.props) {
        auto it = PropMakers().find(p.type);
        // A type without a maker is passed over silently, so a track with an unknown prop still
        // builds with the rest.
        if (it != PropMakers().end()) it->second(c, p);
    }
    return root;
}

}  // namespace

std::string LevelFolder() { return AssetPath("levels").string(); }

int LevelTemplateCount() { return kTrackCount; }

namespace {
// C++ keeps the sign in a remainder, hence the second step: -1 gives -1, then 26, while 27 gives 0
// and 28 gives 1.
int Wrap(int index) { return ((index % kTrackCount) + kTrackCount) % kTrackCount; }
}  // namespace

const LevelData& LevelTrack(int index) { return Track(Wrap(index)); }

Template LevelTemplate(int index) {
    // Odd indexes wrap into the list rather than fail.
    index = Wrap(index);
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", index + 1);
    // The name is copied into a string because the local buffer is gone when the template runs.
    // The track file is not read until then, so making templates costs no file access.
    return [index, root = std::string(name)](Scene& scene, GameObject* parent) -> GameObject& {
        return BuildTrack(Track(index), root, scene, parent);
    };
}

Template LevelTemplateFrom(std::shared_ptr<const LevelData> data, std::string rootName) {
    // The closure shares ownership of the data and so keeps it alive for later runs. The pointer
    // must not be null, as it is dereferenced without a check.
    return [data = std::move(data), rootName = std::move(rootName)](Scene& scene, GameObject* parent) -> GameObject& {
        return BuildTrack(*data, rootName, scene, parent);
    };
}

}  // namespace game
