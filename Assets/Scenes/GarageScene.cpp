/*
 * Lays out the garage screen and connects it to a single SelectTruck component, which is created
 * first because the button handlers capture it. The builder stores pointers to the pictures, texts
 * and buttons in that component, and taps and drags call back into it. One tab number, 0 to 2,
 * ties together the wall tint, the tab button and the arrow colours. Most widgets sit in the
 * scaled stage; the backdrop, star counter and back button sit on the canvas.
 */
#include "Scenes/GarageScene.h"

#include <string>

#include "Scenes/GarageLook.h"
#include "Scripts/Cars.h"
#include "Scripts/GridDrag.h"
#include "Scripts/SelectTruck.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;
using namespace garage_look;

namespace {

constexpr Vec2 kSlotSize{220, 120};  // grown by 1.2 when previewed, still clear of its neighbours
// A previewed slot reaches 132 x 72 from its centre and a plain neighbour 110 x 60, so these
// pitches leave 43 units free sideways and 18 between rows.
constexpr float kColumnPitch = 285;
constexpr float kRowPitch = 150;
// Three rows make the grid 450 high, so its top is at -90 + 225 = 135, exactly where the tabs end
// (215 - 80). Moving one means moving the other.
constexpr float kGridY = -90;

// A truck icon: the body with two plain wheels, so it reads as a truck.
Image& TruckIcon(GameObject& parent, const std::string& name, Vec2 pos, float width) {
    // The body is 3.2 metres long, as in MakeTruck, which gives the scale for the rest. A width of
    // 130 makes u about 40.6, so the body is 69 high. The wheels are children of the body and move
    // and hide with it.
    const float u = width / 3.2f;
    Image& body = ui::MakeImage(parent, name, nullptr, pos, {width, 1.7f * u});
    body.raycastTarget = false;
    body.preserveAspect = true;
    for (float x : {-1.05f, 1.05f})
        Picture(body.gameObject(), name + "Wheel", "wheels/wheel_00", {x * u, -0.75f * u}, {u, u});
    return body;
}

// A wide bottom-bar button with a label.
Button& BarButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    Button& b = ui::MakeButton(parent, name, Sprite::Find(sprite), pos, size);
    // Slicing keeps the rounded ends in shape when the picture is stretched to a wide button.
    if (auto* img = b.gameObject().GetComponent<Image>()) img->type = Image::Type::Sliced;
    return b;
}

void BuildGarage(Scene& scene) {
    GameObject& controller = scene.CreateObject("SelectTruck");
    SelectTruck& screen = controller.AddComponent<SelectTruck>();
    screen.Trucks = &Cars::Get();
    screen.audioSource = &controller.AddComponent<AudioSource>();
    // Clips and slot pictures are handed over by position: whoosh is 0 and unlock 4, the plain
    // slot 0 and the preview 1. Add new ones at the end so the existing numbers hold.
    screen.audioClip = {AudioClip::Load("ui/whoosh"), AudioClip::Load("ui/tap"), AudioClip::Load("ui/wheel"),
                        AudioClip::Load("ui/antenna"), AudioClip::Load("ui/unlock")};
    screen.ImgBG = {Sprite::Find("garage/slot"), Sprite::Find("garage/slot_preview")};

    Canvas& canvas = ui::MakeCanvas(scene);
    Image& bg = Backdrop(canvas, "garage/bg");
    RectTransform& stageBox = MakeStage(canvas);
    GameObject& root = stageBox.gameObject();
    // The layout's own box places the bottom bar, so it sits the same in every screen shape.
    screen.canvas = &stageBox;
    // The wall takes the colour of the open tab.
    Animator& anim = bg.gameObject().AddComponent<Animator>();
    // The arrays here and below are indexed by tab: 0 trucks, 1 wheels, 2 antennas. Their order
    // has to agree with the number passed to SetSelectionType.
    const Color tints[3] = {Color::White(), Color::Bytes(210, 255, 215), Color::Bytes(255, 225, 200)};
    const char* states[3] = {"Trucks", "Wheels", "Antennas"};
    for (int t = 0; t < 3; ++t) {
        AnimationClip clip{states[t], false};
        clip.Tint("", {{0, tints[t]}});
        anim.AddState(states[t], clip);
        // Setting the integer "BGType" to a tab number selects the state of that tab, whose single
        // key at time 0 gives one steady tint.
        anim.MapInteger("BGType", t, states[t]);
    }
    screen.anim = &anim;

    // The large truck.
    Picture(root, "Turntable", "garage/turntable", {0, 185}, {560, 90});
    // The wheels reach down to 290 - 86.25 - 57.5, about 146, which stands them on the turntable
    // picture, whose lower edge is at 140.
    TruckLook truck = MakeTruck(root, "MainTruck", {0, 290}, 115);
    // The large truck takes the first entries of each array: one for body and antenna, two for
    // wheels. The entry after them is the icon on the matching tab, filled in the loop below.
    screen.MainTruckImg[0] = truck.body;
    screen.MainWheelImg[0] = truck.wheels[0];
    screen.MainWheelImg[1] = truck.wheels[1];
    screen.MainAntenaImg[0] = truck.antenna;
    screen.Antena = truck.mount;
    screen.mountScale = truck.mountScale;

    // The three tabs; each shows what is chosen in it.
    const char* tabNames[3] = {"TabTrucks", "TabWheels", "TabAntennas"};
    const char* tabBases[3] = {"ui/button_round_blue", "ui/button_round_green", "ui/button_round_orange"};
    for (int t = 0; t < 3; ++t) {
        Button& tab = RoundButton(root, tabNames[t], tabBases[t], "", {-700.f + 190.f * t, 215}, 160);
        // The tab number is captured by value because the loop variable is gone by the time of a
        // tap. The component is captured by reference and must live as long as the buttons.
        tab.onClick = [&screen, t] { screen.SetSelectionType(t); };
        GameObject& g = tab.gameObject();
        if (t == 0) screen.MainTruckImg[1] = &TruckIcon(g, "TabTruckIcon", {0, 8}, 130);
        if (t == 1) screen.MainWheelImg[2] = &Picture(g, "TabWheelIcon", "wheels/wheel_00", {0, 6}, {105, 105});
        if (t == 2) screen.MainAntenaImg[1] = &Picture(g, "TabAntennaIcon", "antennas/antenna_01", {0, 0}, {60, 120});
    }

    // The grid of 15.
    Grid grid = MakeGrid(root, {0, kGridY}, {5 * kColumnPitch, 3 * kRowPitch}, 815);
    screen.scrollRect = grid.scrollRect;
    screen.scrollContent = grid.content;
    screen.LeftRightBut = {grid.prev, grid.next};
    // The left arrow passes 1 and the right one -1, the reverse of the reading direction.
    grid.prevButton->onClick = [&screen] { screen.MoveLeftRight(1); };
    grid.nextButton->onClick = [&screen] { screen.MoveLeftRight(-1); };
    const Color arrowTints[3] = {Color::White(), Color::Bytes(150, 255, 170), Color::Bytes(255, 200, 130)};
    for (int t = 0; t < 3; ++t)
        for (int side = 0; side < 2; ++side) {
            GameObject& arrow = side == 0 ? *grid.prev : *grid.next;
            Image& pic = Picture(arrow, "ArrowLook" + std::to_string(t), side == 0 ? "ui/arrow_left" : "ui/arrow_right", {},
                                 {150, 150});
            pic.color = arrowTints[t];
            // Each arrow carries three coloured pictures on top of each other, one for each tab.
            // Entry 2 * t + side holds them in pairs, so the antenna tab uses 4 for left and 5 for
            // right.
            screen.LeftRightButImg[2 * t + side] = &pic.gameObject();
        }
    // The button's own picture is made clear instead of being removed: it keeps the touch area
    // while the coloured pictures are what is seen.
    for (GameObject* a : {grid.prev, grid.next})
        if (auto* img = a->GetComponent<Image>()) img->color = Color::Clear();
    // The drag listener sits on the same object as the scroll area and tells the controller when a
    // finger starts and lets go, so it can settle the page.
    GridDrag& drag = grid.scrollRect->gameObject().AddComponent<GridDrag>();
    drag.onBegin = [&screen] { screen.startDrag(); };
    drag.onEnd = [&screen] { screen.endDrag(); };
    for (int i = 0; i < SelectTruck::kSlots; ++i) {
        // Slots fill row by row from the top left, and i / 5 is meant as a whole-number division.
        // Slot 0 lands at (-570, 150), slot 7 at (0, 0) and slot 14 at (570, -150).
        const Vec2 at{(static_cast<float>(i % 5) - 2) * kColumnPitch, (1 - static_cast<float>(i / 5)) * kRowPitch};
        Button& slot = ui::MakeButton(grid.content->gameObject(), "Slot" + std::to_string(i), Sprite::Find("garage/slot"),
                                      at, kSlotSize);
        Image& bgImg = *slot.gameObject().GetComponent<Image>();
        bgImg.type = Image::Type::Sliced;
        screen.SelectedImg[i] = &bgImg;
        GameObject& g = slot.gameObject();
        // The same slots serve all three tabs, so each one holds a truck, a wheel and an antenna
        // picture in the same spot, and the controller has to choose which is seen.
        screen.TruckImg[i] = &TruckIcon(g, "TruckIcon", {0, 8}, 165);
        screen.WheelImg[i] = &Picture(g, "WheelIcon", "wheels/wheel_00", {0, 4}, {96, 96});
        screen.AntenaImg[i] = &Picture(g, "AntennaIcon", "antennas/antenna_00", {0, 2}, {52, 104});
        screen.Padlock[i] = &Picture(g, "Padlock", "garage/padlock", {80, -30}, {54, 63}).gameObject();
        // The handler passes the slot's place in the grid, captured by value for each button.
        slot.onClick = [&screen, i] { screen.DoTruck(i); };
    }

    // The price panel beside the truck.
    Image& price = ui::MakeImage(root, "PricePanel", Sprite::Find("ui/panel"), {560, 228}, {620, 180});
    price.type = Image::Type::Sliced;
    price.raycastTarget = false;
    Text& priceLine = Label(price.gameObject(), "PriceText", "", {-30, 0}, {520, 70}, 50);
    priceLine.color = Color::Bytes(255, 190, 40);
    Text& prompt = ui::MakeText(price.gameObject(), "PricePrompt", "", {0, -36}, {560, 80}, 24);
    prompt.fontStyle = FontStyle::Bold;
    prompt.color = Color::Bytes(43, 35, 64);
    prompt.raycastTarget = false;
    // The panel starts inactive, but the pointers to its texts are already stored, so they can be
    // filled before it is shown.
    screen.priceBG = &price.gameObject();
    screen.PriceTxt = {&priceLine, &prompt};
    price.gameObject().SetActive(false);

    // The bottom bar, placed from the canvas height when the screen starts.
    RectTransform& bots = ui::MakeRect(root, "BottomBar", {0, -690}, {1920, 600});
    screen.bots = &bots;
    GameObject& bar = bots.gameObject();
    Button& home = RoundButton(bar, "Home", "ui/button_home", "", {-700, 305}, 150);
    home.onClick = [&screen] { screen.GoToScene("Menu"); };
    Button& go = RoundButton(bar, "Go", "bonus/but_next", "", {700, 305}, 150);
    go.onClick = [&screen] { screen.GoToScene("Game"); };
    Button& unlock = BarButton(bar, "Unlock", "ui/button_rect_green", {0, 305}, {660, 140});
    unlock.onClick = [&screen] { screen.BuyContent(); };
    Text& unlockLabel = Label(unlock.gameObject(), "UnlockLabel", "", {-90, 4}, {440, 110}, 46);
    Picture(unlock.gameObject(), "UnlockStar", "bonus/star", {165, 4}, {90, 90});
    Text& unlockPrice = Label(unlock.gameObject(), "UnlockPrice", "", {250, 4}, {120, 100}, 50);
    // This button has the same place and size as the unlock button. Both start hidden, and showing
    // them together would put one over the other.
    Button& watch = BarButton(bar, "WatchAd", "ui/button_rect_blue", {0, 305}, {660, 140});
    watch.onClick = [&screen] { screen.WatchAd(); };
    Picture(watch.gameObject(), "WatchAdIcon", "bonus/but_watch_ad", {-250, 6}, {130, 110});
    Text& watchLabel = Label(watch.gameObject(), "WatchAdLabel", "", {70, 4}, {480, 120}, 36);
    // The order is the index the controller works with: 0 home, 1 go, 2 unlock, 3 watch advert.
    // The texts below follow the same rule: unlock label, unlock price, advert label.
    screen.SelectionButs = {&home.gameObject(), &go.gameObject(), &unlock.gameObject(), &watch.gameObject()};
    screen.ButTxt = {&unlockLabel, &unlockPrice, &watchLabel};
    unlock.gameObject().SetActive(false);
    watch.gameObject().SetActive(false);

    screen.starTxt = &StarCounter(canvas);
    // "SelectTruck" is a scene name here, not the component of this screen; the home button in the
    // bar leads to "Menu" instead.
    CornerButton(canvas, "Back", "ui/button_back", "", 0).onClick = [&screen] { screen.GoToScene("SelectTruck"); };
}

}  // namespace

// Has to run before the scene is asked for by this name.
void RegisterGarageScene() { SceneManager::Register("Garage", BuildGarage); }

}  // namespace game
