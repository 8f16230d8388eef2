#include "Scenes/EventScene.h"

#include <string>

#include "Scenes/SceneParts.h"
#include "Scripts/Cars.h"
#include "Scripts/EventManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

// The screen in three bands: the title and counters along the top, the racing panel, and the road
// along the bottom edge. Sized for the narrowest (4:3) and the lowest (20:9) screens.
constexpr float kRoadScale = 1.6f;  // the road is laid out at 30 units a win, shown larger
constexpr float kRoadHeight = 330;  // the road's band, from the bottom edge
constexpr float kRoadY = -20;       // the road's centre line in its band
constexpr float kPanelHeight = 300; // the racing panel
constexpr int kMilestones[] = {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};

// Where the tap sequences stand: ours to choose, kept out of every text.
constexpr std::array<int, EventManager::kCodeTaps> kCode1{0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1};
constexpr std::array<int, EventManager::kCodeTaps> kCode2{1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0};
constexpr std::array<int, EventManager::kCodeTaps> kCode3{1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0};

using scene_parts::Picture;
using scene_parts::Plate;
using scene_parts::Pulse;

Image& Sliced(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    Image& img = ui::MakeImage(parent, name, Sprite::Find(sprite), pos, size);
    img.type = Image::Type::Sliced;
    img.raycastTarget = false;
    return img;
}

// Bold outlined text over pictures, white unless told.
Text& Label(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, int fontSize, Color color = Color::White()) {
    Text& t = scene_parts::Label(parent, name, "", pos, size, fontSize);
    t.color = color;
    return t;
}

// Truck pictures come without wheels: two are put in the wheel wells of a body of width w.
void AddWheels(GameObject& body, float w, const std::string& wheel = "wheels/wheel_00") {
    const float h = w * 170 / 320;
    for (float side : {-1.f, 1.f})
        Picture(body, "Wheel", wheel, {side * w * 105 / 320, -h * 75 / 170}, {w * 100 / 320, w * 100 / 320});
}

Image& TruckPicture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, float w) {
    Image& body = Picture(parent, name, sprite, pos, {w, w * 170 / 320});
    AddWheels(body.gameObject(), w);
    return body;
}

// A box in road units, `x` from the road's start; a strip (pivot at its left end) grows to the right.
RectTransform& RoadBox(GameObject& road, const std::string& name, float x, float y, Vec2 size, bool strip = false) {
    RectTransform& r = ui::MakeRect(road, name, {}, size);
    r.anchorMin = r.anchorMax = {0, 0.5f};
    if (strip) r.pivot = {0, 0.5f};
    r.SetAnchoredPosition({x, y});
    return r;
}

const char* PrizeSprite(int wins) {
    switch (wins) {
        case 10: return "event/prize_wheel";
        case 30: return "event/prize_antenna";
        default: return "event/prize_stars";
    }
}

void BuildRoad(GameObject& root, EventManager& manager) {
    // The road runs along the bottom edge, the whole width of the screen, and scrolls.
    const float roadLength = EventManager::kWinsNeeded * EventManager::kUnitsPerWin + 300;
    ScrollRect& scroll = ui::MakeScrollArea(root, "Road", {}, {0, kRoadHeight}, {roadLength * kRoadScale, kRoadHeight});
    RectTransform& band = *scroll.gameObject().GetComponent<RectTransform>();
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0};
    band.pivot = {0.5f, 0};
    band.sizeDelta = {0, kRoadHeight};
    band.SetAnchoredPosition({0, 0});
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.inertia = true;
    scroll.content->anchorMin = scroll.content->anchorMax = {0, 0.5f};
    scroll.content->pivot = {0, 0.5f};
    scroll.content->SetAnchoredPosition({0, 0});
    manager.scrollRect = &scroll;

    RectTransform& road = ui::MakeRect(scroll.content->gameObject(), "RoadBed", {}, {roadLength, kRoadHeight / kRoadScale});
    road.anchorMin = road.anchorMax = {0, 0.5f};
    road.pivot = {0, 0.5f};
    road.SetAnchoredPosition({0, kRoadY});
    road.transform().SetLocalScale({kRoadScale, kRoadScale, 1});
    GameObject& r = road.gameObject();

    // The grey road, then the bright part already driven.
    const float roadEnd = EventManager::kWinsNeeded * EventManager::kUnitsPerWin + 170;
    Image& grey = Sliced(RoadBox(r, "RoadGrey", 0, 0, {roadEnd + 60, 80}, true).gameObject(), "RoadGreyImage", "event/road",
                         {}, {roadEnd + 60, 80});
    grey.rectTransform()->Stretch();
    RectTransform& on = RoadBox(r, "RoadOn", 0, 0, {170, 80}, true);
    Image& onImg = Sliced(on.gameObject(), "RoadOnImage", "event/road_on", {}, {170, 80});
    onImg.rectTransform()->Stretch();
    manager.RoadOn = &on;

    // The prizes stand beside the road at their win counts, each with its number below the road.
    for (int wins : kMilestones) {
        const float x = wins * EventManager::kUnitsPerWin + 100;
        const std::string n = std::to_string(wins);
        GameObject& spot = RoadBox(r, "Milestone" + n, x, 0, {60, 60}).gameObject();
        Picture(spot, "MilestonePost" + n, "event/post", {0, 44}, {12, 30});
        if (wins == EventManager::kWinsNeeded) {
            manager.CarImg[5] = &TruckPicture(spot, "EventTruckPrize", "trucks/truck_174_a", {16, 70}, 96);
        } else {
            Picture(spot, "MilestonePrize" + n, PrizeSprite(wins), {0, 72}, {56, 56});
        }
        Picture(spot, "MilestoneTag" + n, "event/tag", {0, -54}, {48, 26});
        Label(spot, "MilestoneWins" + n, {0, -54}, {48, 26}, 18).SetText(n);
    }
    Picture(RoadBox(r, "FinishFlag", roadEnd + 40, 36, {46, 74}).gameObject(), "FinishFlagImage", "event/finish_flag", {}, {46, 74});

    // The child's marker: a little racing truck on the road.
    RectTransform& icon = RoadBox(r, "CarIcon", 100, 0, {80, 42});
    TruckPicture(icon.gameObject(), "CarIconTruck", "trucks/truck_011_a", {0, 14}, 80);
    manager.CarIcon = &icon;
}

// The band between the counters along the top and the road along the bottom: its middle lies at
// the same height on every screen shape.
constexpr float kPanelY = 13;
CanvasGroup& MiddleBand(GameObject& root, const std::string& name, float width) {
    return ui::MakeGroup(root, name, {0, kPanelY}, {width, kPanelHeight});
}

// The three racing trucks, the rays behind the chosen one, it shown large, and the race buttons.
void BuildRacingPanel(GameObject& root, EventManager& manager) {
    CanvasGroup& panel = MiddleBand(root, "RacingPanel", 1540);
    manager.ShowGroups[0] = &panel;
    GameObject& p = panel.gameObject();

    RectTransform& trucks = ui::MakeRect(p, "RacingTrucks", {-420, 0}, {720, kPanelHeight});
    GameObject& t = trucks.gameObject();
    auto spot = [](int i) { return Vec2{(i - 1) * 240.f, 45}; };
    for (int i = 0; i < 3; ++i) Sliced(t, "TruckPlate" + std::to_string(i), "event/truck_plate", spot(i), {226, 165});
    Image& rays = Picture(t, "Rays", "results/rays", {}, {290, 290});
    rays.color = Color::Bytes(255, 235, 140, 220);
    manager.Rays = rays.rectTransform();
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const Vec2 at = spot(i);
        Button& b = ui::MakeButton(t, "EventTruck" + n, Sprite::Find("trucks/truck_011_a"), at, {196, 104});
        b.gameObject().GetComponent<Image>()->preserveAspect = true;
        AddWheels(b.gameObject(), 196);
        b.onClick = [&manager, i] { manager.SelectTheTruck(i); };
        manager.CarImg[i] = b.gameObject().GetComponent<Image>();
        // The cooldown badge: a clock and the time left.
        Image& badge = Plate(t, "TruckCooldown" + n, {at.x, at.y - 148}, {232, 68});
        Picture(badge.gameObject(), "TruckClock" + n, "event/clock", {-88, 0}, {56, 56});
        Text& left = Label(badge.gameObject(), "TruckTimer" + n, {24, 0}, {184, 64}, 29);
        left.wrap = false;
        manager.CarTimer[i] = &left;
        manager.CarTimerBG[i] = &badge.gameObject();
    }

    // The chosen truck, large on its stage.
    Picture(p, "Stage", "event/stage", {200, -95}, {430, 116});
    manager.CarImg[4] = &TruckPicture(p, "ChosenTruck", "trucks/truck_011_a", {200, 20}, 360);

    // Seen only while the chosen truck cools down and no advert race is on offer: a big clock.
    Picture(p, "RaceWaiting", "event/clock", {640, 0}, {190, 190});
    Button& race = ui::MakeButton(p, "Race", Sprite::Find("event/but_race"), {640, 0}, {250, 250});
    race.gameObject().GetComponent<Image>()->preserveAspect = true;
    race.onClick = [&manager] { manager.LetsRace(0); };
    Pulse(race.gameObject(), 0.06f, 1.0f);
    Button& ad = ui::MakeButton(p, "RaceAfterAd", Sprite::Find("bonus/but_watch_ad"), {640, 0}, {260, 216});
    ad.gameObject().GetComponent<Image>()->preserveAspect = true;
    ad.onClick = [&manager] { manager.WatchAd(); };
    Pulse(ad.gameObject(), 0.05f, 1.3f);
    ad.gameObject().SetActive(false);
    manager.GameButs = {&race.gameObject(), &ad.gameObject()};
}

// The prize pop-up over a dimmed screen: stars, a wheel set or antenna, or the event truck.
void BuildPrizePopup(GameObject& root, EventManager& manager) {
    Image& dim = ui::MakeImage(root, "PrizePopup", nullptr, {}, {1920, 1080});
    dim.rectTransform()->Stretch();
    dim.color = Color::Bytes(20, 10, 40, 150);  // and it keeps fingers off the screen below
    GameObject& d = dim.gameObject();
    Image& rays = Picture(d, "PrizeRays", "results/rays", {0, 20}, {1000, 1000});
    rays.color = Color::Bytes(255, 230, 120, 200);
    Animator& turn = rays.gameObject().AddComponent<Animator>();
    AnimationClip spin{"Turn", true};
    spin.Rotation("", {{0, 0}, {8, 360}});
    turn.AddState("Turn", spin);
    Sliced(d, "PrizePanel", "bonus/win_panel", {}, {780, 460});

    RectTransform& stars = ui::MakeRect(d, "PrizeStars", {}, {780, 460});
    // The flying stars leave from this star's place.
    Picture(stars.gameObject(), "PrizeStar", "bonus/star", {-90, 0}, {220, 220});
    Text& amount = Label(stars.gameObject(), "PrizeAmount", {170, 0}, {300, 180}, 120, Color::Bytes(255, 150, 30));
    amount.alignment = TextAnchor::MiddleLeft;
    amount.outline = true;
    manager.PrizeTxt = &amount;

    RectTransform& part = ui::MakeRect(d, "PrizePart", {}, {780, 460});
    Image& gift = Picture(part.gameObject(), "PrizeGift", "wheels/wheel_05", {0, 50}, {260, 260});
    manager.Gift = &gift;
    Text& giftTitle = Label(part.gameObject(), "PrizeGiftTitle", {0, -160}, {720, 110}, 72, Color::Bytes(255, 150, 30));
    giftTitle.outline = true;
    manager.GiftTxt = &giftTitle;

    RectTransform& truck = ui::MakeRect(d, "PrizeTruck", {}, {780, 460});
    Picture(truck.gameObject(), "PrizeCup", "results/cup_event", {-230, 20}, {260, 300});
    manager.CarImg[3] = &TruckPicture(truck.gameObject(), "PrizeTruckImage", "trucks/truck_174_a", {130, 30}, 440);

    manager.GiftType = {&stars.gameObject(), &part.gameObject(), &truck.gameObject()};
    manager.StarsContainer = &d;
    d.SetActive(false);
}

void BuildEvent(Scene& scene) {
    Canvas& canvas = ui::MakeCanvas(scene, "Canvas");
    GameObject& root = canvas.gameObject();
    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("event/bg"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;

    auto& manager = scene.CreateObject("EventManager").AddComponent<EventManager>();
    manager.Trucks = &Cars::Get();
    manager.audioSource = &manager.gameObject().AddComponent<AudioSource>(AudioClip::Load("ui/tap"));
    manager.Caching = AudioClip::Load("bonus/star");
    manager.WinClip = AudioClip::Load("ui/unlock");
    manager.AllOwned = Sprite::Find("event/all_owned");
    manager.WinCode1 = kCode1;
    manager.WinCode2 = kCode2;
    manager.WinCode3 = kCode3;

    Button& back = ui::MakeButton(root, "Back", Sprite::Find("ui/button_back"), {}, {180, 180});
    ui::Place(back, ui::Anchor::TopLeft);
    back.onClick = [&manager] { manager.GoToScene("Menu"); };

    // The title sign; its two halves are the tap areas.
    Image& sign = Sliced(root, "TitleSign", "event/title_sign", {}, {680, 150});
    ui::Place(sign, ui::Anchor::Top);
    Text& title = Label(sign.gameObject(), "EventTitle", {0, 6}, {620, 120}, 50);
    manager.TitleTxt = &title;
    for (int i = 0; i < 2; ++i) {
        Image& area = ui::MakeImage(sign.gameObject(), "TapArea" + std::to_string(i), nullptr, {i == 0 ? -170.f : 170.f, 0},
                                    {340, 150});
        area.color = Color::Clear();
        Button& b = area.gameObject().AddComponent<Button>();
        b.transition = Button::Transition::None;
        b.onClick = [&manager, i] { manager.RunWin(i); };
    }

    // The time left, shown while the event runs.
    CanvasGroup& timer = ui::MakeGroup(root, "EventTimerGroup", {}, {520, 84});
    ui::Place(*timer.gameObject().GetComponent<RectTransform>(), ui::Anchor::Top, {0, 160});
    Plate(timer.gameObject(), "EventTimerPlate", {}, {520, 84});
    Picture(timer.gameObject(), "EventTimerClock", "event/clock", {-212, 0}, {66, 66});
    manager.EventTimer = &Label(timer.gameObject(), "EventTimer", {30, 0}, {440, 80}, 46);
    manager.ShowGroups[2] = &timer;

    // Star counter, top right: the star at the plate's left end, the total beside it.
    ui::Place(Plate(root, "StarPlate", {}, {400, 124}), ui::Anchor::TopRight, {0, 8});
    Image& starIcon = Picture(root, "StarIcon", "bonus/star", {}, {140, 140});
    ui::Place(starIcon, ui::Anchor::TopRight, {400 - 105, 0});
    manager.starTarget = starIcon.rectTransform();
    Text& stars = Label(root, "StarText", {}, {280, 110}, 72);
    stars.alignment = TextAnchor::MiddleLeft;
    ui::Place(stars, ui::Anchor::TopRight, {15, 15});
    manager.starTxt = &stars;

    // Wins so far, under the star counter.
    Image& winsPlate = Plate(root, "EventWinsPlate", {}, {300, 84});
    ui::Place(winsPlate, ui::Anchor::TopRight, {0, 150});
    Picture(winsPlate.gameObject(), "EventWinsCup", "results/cup_small", {-108, 4}, {66, 66});
    manager.WinsTxt = &Label(winsPlate.gameObject(), "EventWins", {28, 0}, {220, 80}, 46);

    BuildRoad(root, manager);
    BuildRacingPanel(root, manager);

    // Shown once the event is over or won: the cup, in the racing panel's place.
    CanvasGroup& over = MiddleBand(root, "EventOver", 800);
    over.alpha = 0;
    over.interactable = false;
    over.blocksRaycasts = false;
    Picture(over.gameObject(), "EventOverRays", "results/rays", {}, {460, 460}).color = Color::Bytes(255, 235, 140, 200);
    Picture(over.gameObject(), "EventOverCup", "results/cup_event", {}, {250, 290});
    manager.ShowGroups[1] = &over;

    BuildPrizePopup(root, manager);
    for (int k = 0; k < EventManager::kStarIcons; ++k) {
        Image& s = Picture(root, "FlyStar" + std::to_string(k), "bonus/star", {}, {110, 110});
        s.color.a = 0;
        manager.starIcon[k] = s.rectTransform();
    }
}

}  // namespace

void BuildEventScene(Scene& scene) { BuildEvent(scene); }

void RegisterEventScene() { SceneManager::Register("Event", BuildEventScene); }

}  // namespace game
