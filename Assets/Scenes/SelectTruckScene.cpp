/*
 * Builds the truck selection as two overlapping groups on one stage: the grid of trucks, and the
 * buttons shown once a truck is chosen. A SelectCar component receives pointers to the widgets and
 * runs the change between them. Slot taps go to DoTruck, the round buttons lead on to other
 * scenes, and the star shop opens through the parental windows, which report stars back to
 * SelectCar. The unlock panel is built last, so it lies over the rest.
 */
#include "Scenes/SelectTruckScene.h"

#include <string>

#include "Scenes/GarageLook.h"
#include "Scenes/ParentalWindows.h"
#include "Scripts/Menu/ParentalManager.h"
#include "Scripts/Cars.h"
#include "Scripts/GridDrag.h"
#include "Scripts/SelectCar.h"
#include "platform/audio/AudioClip.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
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
using namespace garage_look;

namespace {

constexpr Vec2 kSlotSize{260, 170};
constexpr float kColumnPitch = 300;
// The pitches leave 40 between slots sideways and 30 between rows.
constexpr float kRowPitch = 200;
constexpr float kGridY = -70;
// Off screen to the left until a truck is chosen; its wheels then stand on the garage floor line.
constexpr Vec2 kTruckParked{-1500, -45};

void BuildSelectTruck(Scene& scene) {
    GameObject& controller = scene.CreateObject("SelectCar");
    SelectCar& screen = controller.AddComponent<SelectCar>();
    // Only a pointer to the truck list is kept, so the screen works on the same data that
    // Cars::Get() returns elsewhere.
    screen.Trucks = &Cars::Get();
    screen.audioSource = &controller.AddComponent<AudioSource>();
    screen.audioClip = {AudioClip::Load("ui/whoosh"), AudioClip::Load("ui/tap"), AudioClip::Load("ui/unlock"),
                        AudioClip::Load("race/horn_honk"), AudioClip::Load("ui/not_enough")};
    // Index 0 is the locked look and index 1 the open one.
    screen.ImgBG = {Sprite::Find("garage/slot_locked"), Sprite::Find("garage/slot")};

    Canvas& canvas = ui::MakeCanvas(scene);
    Backdrop(canvas, "garage/bg");
    RectTransform& stageBox = MakeStage(canvas);
    GameObject& root = stageBox.gameObject();
    // The layout's own box places the bottom panel, so it sits the same in every screen shape.
    screen.canvas = &stageBox;

    // The grid, as one group that fades away once a truck is chosen.
    CanvasGroup& gridGroup = ui::MakeGroup(root, "GridGroup");
    gridGroup.gameObject().GetComponent<RectTransform>()->Stretch();
    screen.scrollGroup = &gridGroup;
    Grid grid = MakeGrid(gridGroup.gameObject(), {0, kGridY}, {5 * kColumnPitch, 3 * kRowPitch}, 815);
    screen.scrollRect = grid.scrollRect;
    screen.scrollContent = grid.content;
    screen.LeftRightBut = {grid.prev, grid.next};
    grid.prevButton->onClick = [&screen] { screen.MoveLeftRight(1); };
    grid.nextButton->onClick = [&screen] { screen.MoveLeftRight(-1); };
    GridDrag& drag = grid.scrollRect->gameObject().AddComponent<GridDrag>();
    drag.onEnd = [&screen] { screen.endDrag(); };
    for (int i = 0; i < SelectCar::kSlots; ++i) {
        // Five columns around the middle and three rows from the top. Slot 13 gives column 3 and
        // row 2, so (300, -200). The row must be divided as an integer before the cast, or the
        // slots of one row would step downwards. The grid's size fits slots 0 to 14.
        const Vec2 at{(static_cast<float>(i % 5) - 2) * kColumnPitch, (1 - static_cast<float>(i / 5)) * kRowPitch};
        Button& slot = ui::MakeButton(grid.content->gameObject(), "Slot" + std::to_string(i),
                                      Sprite::Find("garage/slot"), at, kSlotSize);
        // Used unchecked, because MakeButton puts the Image on the button's own object.
        Image& bg = *slot.gameObject().GetComponent<Image>();
        bg.type = Image::Type::Sliced;
        screen.SelectedImg[i] = &bg;
        GameObject& g = slot.gameObject();
        // The truck on two plain wheels, so it reads as a truck.
        const float u = 215 / 3.2f;
        // u is the length of one truck unit when a body 3.2 units wide fills 215, about 67. The
        // body is then about 114 high, and the wheels, one unit across, sit about 71 to each side
        // and 50 below its centre. Scaling the icon means changing only the 215 in both places.
        Image& body = ui::MakeImage(g, "TruckIcon", nullptr, {0, 14}, {215, 1.7f * u});
        body.raycastTarget = false;
        body.preserveAspect = true;
        for (float x : {-1.05f, 1.05f})
            Picture(body.gameObject(), "TruckIconWheel", "wheels/wheel_00", {x * u, -0.75f * u}, {u, u});
        // Starts without a sprite; the component sets the truck's picture through this pointer.
        screen.TruckImg[i] = &body;
        // The padlock with the price and a star on a dark tag.
        RectTransform& lock = ui::MakeRect(g, "Padlock", {0, -62}, {240, 70});
        Image& tag = ui::MakeImage(lock.gameObject(), "PriceTag", Sprite::Find("garage/price_plate"), {22, -2}, {170, 62});
        tag.type = Image::Type::Sliced;
        tag.raycastTarget = false;
        Picture(lock.gameObject(), "PadlockIcon", "garage/padlock", {-86, 6}, {66, 77});
        Picture(lock.gameObject(), "PriceStar", "bonus/star", {-30, -2}, {52, 52});
        Text& price = Label(lock.gameObject(), "Price", "", {42, -2}, {100, 56}, 40);
        screen.TruckPriceTxt[i] = &price;
        // Tag, padlock, star and price share this parent, so switching one object hides or shows
        // them together.
        screen.Padlock[i] = &lock.gameObject();
        slot.onClick = [&screen, i] { screen.DoTruck(i); };
    }

    // The chosen truck waits off screen, then drives in.
    TruckLook truck = MakeTruck(root, "MainTruck", kTruckParked, 190);
    // The component gets the truck's parts separately, so it can move the root and change body,
    // wheels and antenna on their own.
    screen.MainTruck = truck.root;
    screen.MainTruckImg = truck.body;
    screen.MainWheelImg[0] = truck.wheels[0];
    screen.MainWheelImg[1] = truck.wheels[1];
    screen.MainAntenaImg[0] = truck.antenna;
    screen.Antena = truck.mount;
    screen.mountScale = truck.mountScale;

    // The buttons that fade in once a truck is chosen: on to the race, the wheels, the garage.
    CanvasGroup& buttons = ui::MakeGroup(root, "ButtonGroup");
    buttons.gameObject().GetComponent<RectTransform>()->Stretch();
    // Alpha 0 only makes the group invisible. The other two flags are needed as well, or the
    // unseen buttons, which lie over the grid, would still catch its taps. All three have to be
    // turned back when the group is shown.
    buttons.alpha = 0;
    buttons.interactable = false;
    buttons.blocksRaycasts = false;
    screen.butGroup = &buttons;
    GameObject& bg = buttons.gameObject();
    RoundButton(bg, "Go", "bonus/but_next", "", {660, -220}, 280).onClick = [&screen] { screen.GoToScene("Game"); };
    Button& wheels = RoundButton(bg, "Wheels", "ui/button_round_orange", "", {-660, -250}, 220);
    wheels.onClick = [&screen] { screen.GoToScene("Wheels"); };
    // The icon on this button shares the list with the truck's own two wheels, so a loop over the
    // list also updates the button. The antenna below is paired in the same way.
    screen.MainWheelImg[2] = &Picture(wheels.gameObject(), "WheelsIcon", "wheels/wheel_00", {-18, 0}, {120, 120});
    screen.MainAntenaImg[1] =
        &Picture(wheels.gameObject(), "WheelsAntenna", "antennas/antenna_01", {52, 10}, {50, 100});
    RoundButton(bg, "Garage", "ui/button_round_blue", "garage/icon_spanner", {-430, -250}, 170).onClick = [&screen] {
        screen.GoToScene("Garage");
    };

    // The bottom panel with the loading bar, placed from the canvas height.
    RectTransform& bots = ui::MakeRect(bg, "BottomPanel", {0, -390}, {1920, 300});
    screen.bots = &bots;
    Image& barBg = ui::MakeImage(bots.gameObject(), "LoadBar", Sprite::Find("bonus/counter_plate"), {0, -30}, {640, 84});
    barBg.type = Image::Type::Sliced;
    barBg.raycastTarget = false;
    // Smaller than its plate by 40 and 24, which leaves a rim of 20 at the ends and 12 above and
    // below. It starts empty and grows from the left through fillAmount.
    Image& fill = ui::MakeImage(barBg.gameObject(), "LoadFill", Sprite::Find("garage/bar_fill"), {}, {600, 60});
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::Left;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    screen.LoadFill = &fill;

    screen.starTxt = &StarCounter(canvas);
    CornerButton(canvas, "Back", "ui/button_back", "", 0).onClick = [&screen] { screen.GoToScene("Menu"); };
    // The star window behind the parental gate (a sum to answer): for grown-ups, small, top right.
    ParentalWindows gate = MakeParentalWindows(scene, {.withSettingsAndMore = false});
    // The parental windows know nothing of this screen; they hand the number of stars to this
    // callback, which passes it to SetStars.
    gate.manager->selectCar = [&screen](int stars) { screen.SetStars(stars); };
    screen.shopGroup = &gate.manager->Shop->gameObject();
    Button& shop = CornerButton(canvas, "StarShop", "ui/button_round_yellow", "garage/icon_star_plus", 1);
    // Copies the manager pointer, because gate is a local variable and is gone before the first
    // tap. The button asks the manager to open the shop rather than showing the window itself,
    // which keeps the parental gate in between.
    shop.onClick = [pm = gate.manager] { pm->OpenParent("Shop"); };

    UnlockLook panel = MakeUnlockPanel(canvas.gameObject(), "");
    screen.unlockGroup = panel.group;
    // Close comes first and the advert button second; code that uses the list by index depends on
    // this.
    screen.unlockButs = {&panel.close->gameObject(), &panel.watchAd->gameObject()};
    screen.unlockButNoAds = {0, -120};
    // This panel has one advert text, so the second entry is null and must be checked before use.
    screen.AdTxt = {panel.adText, nullptr};
    screen.unlockPriceTxt = panel.message;
    panel.watchAd->onClick = [&screen] { screen.WatchAd(); };
    panel.close->onClick = [&screen] { screen.CloseShop(); };
}

}  // namespace

// The level selection's back button leads to this name, so the two must stay the same.
void RegisterSelectTruckScene() { SceneManager::Register("SelectTruck", BuildSelectTruck); }

}  // namespace game
