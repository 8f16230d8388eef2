/*
 * Builds the screen where the child picks wheels and an antenna for the truck. The WheelAntena
 * controller is made first, because everything after it either fills its fields or calls it from a
 * button. The truck preview and two sideways lists sit in a stage box, while the corner buttons,
 * star counter and unlock panel are made on the canvas itself. Taps go to the controller with the
 * item's index, and the controller finds that item's card and padlock in its own vectors.
 */
#include "Scenes/WheelsScene.h"

#include <string>

#include "Scenes/GarageLook.h"
#include "Scripts/Cars.h"
#include "Scripts/WheelAntena.h"
#include "platform/audio/AudioClip.h"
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

constexpr float kIcon = 160;   // icon card, a big target
// The pitch must stay above kIcon, or neighbouring cards overlap; these values leave a gap of 20.
constexpr float kPitch = 180;  // card to card along a list

// One sideways list of 64 cards, each a button with the item's picture and a padlock.
// `viewWidth` spans the whole screen, whatever its shape.
void ItemList(GameObject& parent, WheelAntena& screen, bool wheels, float y, float viewWidth) {
    const Cars& cars = Cars::Get();
    // For 64 items this gives 64 * 180 + 120 = 11640.
    const float width = WheelAntena::kItems * kPitch + 2 * 60;  // the ends clear of the screen edge
    ScrollRect& list = ui::MakeScrollArea(parent, wheels ? "WheelList" : "AntennaList", {0, y},
                                          {viewWidth, kIcon + 30}, {width, kIcon + 30});
    list.horizontal = true;
    list.vertical = false;
    list.movementType = ScrollRect::MovementType::Elastic;
    list.inertia = true;
    // Positions count from the centre, so a content wider than the view would open on its middle.
    // This shift brings the two left edges together: with a width of 11640 and a view of 1920 it
    // is 4860, and the list opens at item 0.
    list.content->SetAnchoredPosition({(width - viewWidth) / 2, 0});
    for (int i = 0; i < WheelAntena::kItems; ++i) {
        const std::string name = (wheels ? "Wheel" : "Antenna") + std::to_string(i);
        // The x runs from the content's left edge: half the width back, the 60 margin, half a
        // pitch to the first card's centre, then one pitch per item. For 64 items, card 0 is at
        // -5670 and card 1 at -5490.
        Button& card = ui::MakeButton(list.content->gameObject(), name, Sprite::Find("garage/slot_locked"),
                                      {-width / 2 + 60 + kPitch / 2 + kPitch * static_cast<float>(i), 0}, {kIcon, kIcon});
        Image& bg = *card.gameObject().GetComponent<Image>();
        bg.type = Image::Type::Sliced;
        const Sprite* icon = wheels ? TruckPicture::Wheel(cars, i) : TruckPicture::Antenna(cars, i);
        Image& pic = ui::MakeImage(card.gameObject(), name + "Icon", icon, {0, wheels ? 8.f : 4.f},
                                   wheels ? Vec2{118, 118} : Vec2{68, 136});
        // The picture lies over the card, so it must let taps through to the button beneath it.
        pic.raycastTarget = false;
        pic.preserveAspect = true;
        Image& lock = Picture(card.gameObject(), name + "Padlock", "garage/padlock", {48, -42}, {66, 77});
        if (wheels) {
            // The index is captured by value, because the loop variable is gone by the time of a
            // tap; the controller is captured by reference and must outlive the card.
            card.onClick = [&screen, i] { screen.TapWheel(i); };
            // Cards are pushed in item order, so the vector index equals the item index passed to
            // TapWheel. Skipping or reordering an item would mark the wrong card. The antenna
            // vectors keep the same rule.
            screen.SelectedWheels.push_back(&bg);
            screen.PadlockWheels.push_back(&lock.gameObject());
        } else {
            card.onClick = [&screen, i] { screen.TapAntena(i); };
            screen.SelectedAntena.push_back(&bg);
            screen.PadlockAntena.push_back(&lock.gameObject());
        }
    }
}

void BuildWheels(Scene& scene) {
    GameObject& controller = scene.CreateObject("WheelAntena");
    WheelAntena& screen = controller.AddComponent<WheelAntena>();
    screen.Trucks = &Cars::Get();
    screen.audioSource = &controller.AddComponent<AudioSource>();
    // The clips are told apart only by their position in this list, so a new one must not be put
    // in between without changing the controller.
    screen.audioClip = {AudioClip::Load("ui/tap2"), AudioClip::Load("ui/tap"), AudioClip::Load("ui/wheel"),
                        AudioClip::Load("ui/antenna"), AudioClip::Load("ui/unlock")};
    // Index 0 is the locked card's picture and 1 the open one. Cards are built with the locked
    // picture and their padlock in place.
    screen.ImgBG = {Sprite::Find("garage/slot_locked"), Sprite::Find("garage/slot")};
    screen.NoAntena = nullptr;  // no antenna: nothing stands on the roof

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    Backdrop(canvas, "garage/bg");
    RectTransform& stageBox = MakeStage(canvas);
    GameObject& stage = stageBox.gameObject();

    // The truck, big, on a turntable.
    // The layout's own box places the bottom panel, so it sits the same in every screen shape.
    screen.canvas = &stageBox;
    Picture(stage, "Turntable", "garage/turntable", {0, 25}, {760, 120});
    // This MakeTruck returns pointers to the parts of a picture, not a truck with physics; the
    // controller keeps them to change the sprites.
    TruckLook truck = MakeTruck(stage, "MainTruck", {0, 200}, 150);
    screen.MainTruckImg = truck.body;
    screen.MainWheelImg = {truck.wheels[0], truck.wheels[1]};
    screen.MainAntenaImg = truck.antenna;
    screen.mountScale = truck.mountScale;
    // The antenna picture is placed itself: its mount moves with it.
    screen.MainAntenaImg = truck.antenna;

    RectTransform& bots = ui::MakeRect(stage, "BottomPanel", {0, -445}, {1920, 310});
    screen.bots = &bots;
    // The lists lie inside the scaled stage, so the canvas width is divided by the stage's scale
    // to fill the screen. A canvas 1920 wide with a stage scale of 0.8 needs a view of 2400.
    const float viewWidth = canvas.rectTransform().size().x / stageBox.transform().localScale().x;
    // The two lists are 200 apart and each view is 190 high, so they do not overlap and a drag
    // lands in just one of them.
    ItemList(bots.gameObject(), screen, true, 285, viewWidth);
    ItemList(bots.gameObject(), screen, false, 85, viewWidth);

    screen.starTxt = &StarCounter(canvas);
    CornerButton(canvas, "Back", "ui/button_back", "", 0).onClick = [&screen] { screen.GoToScene("SelectTruck"); };
    CornerButton(canvas, "Home", "ui/button_home", "", 1).onClick = [&screen] { screen.GoToScene("Menu"); };
    Button& go = RoundButton(stage, "Go", "bonus/but_next", "", {720, 170}, 260);
    go.onClick = [&screen] { screen.GoToScene("Game"); };

    UnlockLook panel = MakeUnlockPanel(root, "250");
    screen.unlockGroup = panel.group;
    screen.AdBut = &panel.watchAd->gameObject();
    screen.AdTxt = panel.adText;
    panel.watchAd->onClick = [&screen] { screen.WatchAd(); };
    panel.close->onClick = [&screen] { screen.CloseShop(); };
}

}  // namespace

void RegisterWheelsScene() { SceneManager::Register("Wheels", BuildWheels); }

}  // namespace game
