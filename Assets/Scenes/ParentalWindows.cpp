/*
 * Builds the windows around the parental gate and plugs their parts into one ParentalManager,
 * which takes all button presses. The manager is created first because every window stores
 * pointers in its fields or captures it in a handler. All windows share one canvas, where later
 * siblings are drawn on top, so the order of the Make calls also sets what covers what. Everything
 * starts out of sight, and nothing here opens a window.
 */
#include "Scenes/ParentalWindows.h"

#include <string>

#include "Scenes/SceneParts.h"
#include "Scripts/LocalizedText.h"
#include "Scripts/Menu/ParentalManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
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

using namespace scene_parts;

// A full-screen shade that dims the screen and keeps fingers off what lies beneath.
void Shade(GameObject& parent) {
    // Raycasts are left at their default here; turning them off would let taps reach the screen
    // below.
    Image& shade = ui::MakeImage(parent, "Shade", Sprite::White(), {}, {1920, 1080});
    shade.rectTransform()->Stretch();
    shade.color = Color::Bytes(20, 16, 40, 150);
}

// The picture is sliced, so its border keeps its thickness at each of the window sizes used here.
Image& Panel(GameObject& parent, const std::string& name, Vec2 size) {
    Image& p = ui::MakeImage(parent, name, Sprite::Find("menu/window"), {}, size);
    p.type = Image::Type::Sliced;
    return p;
}

// The window is the object to show or hide, shade included; the panel is where content goes. Both
// belong to the scene.
struct WindowParts {
    GameObject* window;
    GameObject* panel;
};

// A hidden full-screen window: shade, panel, and a close button at the panel's top right.
WindowParts Window(GameObject& root, const std::string& name, Vec2 panelSize, const std::string& closeName,
                   ParentalManager& pm, const std::string& closeWhat) {
    RectTransform& w = ui::MakeRect(root, name, {}, {1920, 1080});
    w.Stretch();
    Shade(w.gameObject());
    Image& panel = Panel(w.gameObject(), name + "Panel", panelSize);
    // The button's centre lies 40 units inside the corner, so with a half size of 75 it sticks out
    // 35 past both edges. For a 1240 by 820 panel the centre is at (580, 370).
    Button& close = ui::MakeButton(panel.gameObject(), closeName, Sprite::Find("menu/but_close"),
                                   {panelSize.x / 2 - 40, panelSize.y / 2 - 40}, {150, 150});
    close.onClick = [&pm, closeWhat] { pm.CloseWindow(closeWhat); };
    w.gameObject().SetActive(false);
    return {&w.gameObject(), &panel.gameObject()};
}

// Builds the gate by hand instead of through Window, as it has no close button. The manager
// receives the whole gate, the ring and the text line as separate pointers.
void MakeHoldGate(GameObject& root, ParentalManager& pm) {
    RectTransform& gate = ui::MakeRect(root, "ParentGate", {}, {1920, 1080});
    gate.Stretch();
    Shade(gate.gameObject());
    Image& panel = Panel(gate.gameObject(), "ParentGatePanel", {760, 640});
    GameObject& p = panel.gameObject();
    // Three pictures share one centre, so their order matters: the pale back first, then the ring
    // that fills, then the lock on top.
    Picture(p, "GateRingBack", "menu/ring_back", {0, 60}, {340, 340});
    Image& ring = Picture(p, "GateRing", "menu/ring", {0, 60}, {340, 340});
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillOrigin = Image::RadialTop;
    // The ring fills from the top, running counterclockwise.
    ring.fillClockwise = false;
    Picture(p, "GateLock", "menu/lock", {0, 60}, {170, 170});
    Text& timer = InkLabel(p, "GateTimer", "", {0, -210}, {700, 110}, 72);
    pm.ParentGate = &gate.gameObject();
    pm.ParentTimer = &ring;
    pm.ParentTxt = &timer;
    gate.gameObject().SetActive(false);
}

// Builds one window with two pages in the same panel: the sum, visible at first, and the star
// content, hidden until the manager swaps them.
void MakeStarWindow(GameObject& root, ParentalManager& pm) {
    WindowParts parts = Window(root, "StarWindow", {1240, 820}, "CloseShop", pm, "Shop");
    GameObject& w = *parts.window;
    GameObject& panel = *parts.panel;
    // A wrong answer shakes the panel from side to side.
    Animator& anim = w.AddComponent<Animator>();
    AnimationClip idle{"Idle", false};
    // The animator sits on the window and addresses the panel by name, so the path is read from
    // the object and follows a change of its name.
    idle.Float(panel.name(), AnimProperty::PositionX, {{0, 0}});
    anim.AddState("Idle", idle);
    AnimationClip shake{"ShopShake", false};
    // The swings shrink from 40 to 12 and end at 0, which is the panel's resting place, so it is
    // not left off centre.
    shake.Float(panel.name(), AnimProperty::PositionX,
                {{0, 0}, {0.06f, -40}, {0.14f, 40}, {0.22f, -30}, {0.30f, 25}, {0.38f, -12}, {0.45f, 0}});
    anim.AddState("ShopShake", shake);
    pm.Shop = &anim;

    // The sum: its children in this order are read by the manager (question, then four answers).
    RectTransform& question = ui::MakeRect(panel, "StarQuestion", {0, -20}, {1100, 700});
    GameObject& q = question.gameObject();
    InkLabel(q, "Question", "", {0, 150}, {900, 150}, 110);
    for (int k = 0; k < 4; ++k) {
        // The four answers stand at x = -405, -135, 135 and 405. With a width of 240 that leaves
        // gaps of 30, and the last one ends at 525, inside the 550 of half the question area.
        Button& b = ui::MakeButton(q, "Answer" + std::to_string(k), Sprite::Find("menu/answer"),
                                   {-405.f + 270.f * k, -100}, {240, 185});
        Text& t = InkLabel(b.gameObject(), "Answer" + std::to_string(k) + "Text", "", {0, 6}, {220, 150}, 92);
        t.color = Color::White();
        t.outline = true;
        // The index is captured by value, so each button reports its own number from 0 to 3.
        b.onClick = [&pm, k] { pm.CheckAnswer(k); };
    }
    // This heading comes after the answers on purpose: it becomes child 5 and leaves the indices 0
    // to 4 as the manager reads them.
    Words(q, "ForGrownUps", "ForGrownUps", {0, 290}, {900, 90}, 56);
    pm.ShopShow[0] = &q;

    // The content behind the sum: the star total and the advert that pays 500.
    RectTransform& content = ui::MakeRect(panel, "StarContent", {0, 0}, {1100, 700});
    GameObject& c = content.gameObject();
    Picture(c, "StarIcon", "bonus/star", {-200, 170}, {200, 200});
    Text& total = InkLabel(c, "StarTotal", "0", {200, 170}, {520, 160}, 110);
    total.alignment = TextAnchor::MiddleLeft;
    pm.StarTxt = &total;
    Button& watch = ui::MakeButton(c, "WatchAdStars", Sprite::Find("menu/but_watch_ad"), {-150, -150}, {260, 260});
    watch.onClick = [&pm] { pm.ShowReward(); };
    Picture(c, "WatchAdStarsStar", "bonus/star", {90, -150}, {120, 120});
    InkLabel(c, "WatchAdStarsText", "+500", {250, -150}, {260, 120}, 86);
    pm.ShopShowAd = &watch.gameObject();
    c.SetActive(false);
    // The slots are fixed by number: 0 is the sum, 1 the star content, 2 the more-games window and
    // 3 the settings window.
    pm.ShopShow[1] = &c;
}

// The alert is hidden by zero alpha and its object stays active. Since it is still there, it must
// not block raycasts, or it would swallow taps in the middle of the screen unseen.
void MakeAlert(GameObject& root, ParentalManager& pm) {
    CanvasGroup& alert = ui::MakeGroup(root, "RewardAlert", {0, 0}, {900, 300});
    alert.alpha = 0;
    alert.interactable = false;
    alert.blocksRaycasts = false;
    Image& plate = ui::MakeImage(alert.gameObject(), "RewardAlertPlate", Sprite::Find("menu/title_plate"), {}, {900, 260});
    plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    Text& t = Words(plate.gameObject(), "RewardText", "StarsThanks", {0, 4}, {840, 220}, 68);
    t.color = Color::White();
    t.outline = true;
    pm.AlertWindow = &alert;
    pm.ThankyouTxt[4] = &t.gameObject();
}

}  // namespace

// The returned pointers refer to objects the scene owns. Without the settings and more windows,
// both panel pointers stay null, so callers must check them or know which option they passed.
ParentalWindows MakeParentalWindows(Scene& scene, ParentalWindowsOptions options) {
    ParentalWindows out;
    GameObject& holder = scene.CreateObject("ParentalManager");
    ParentalManager& pm = holder.AddComponent<ParentalManager>();
    pm.audioSource = &holder.AddComponent<AudioSource>();
    // Clips are chosen by position, so the empty middle entry has to stay to keep the unlock sound
    // at index 2.
    pm.audioClips = {AudioClip::Load("ui/tap"), nullptr, AudioClip::Load("ui/unlock")};
    pm.ShareTexture = Sprite::Find("app/icon");
    out.manager = &pm;

    Canvas& canvas = ui::MakeCanvas(scene, "ParentalCanvas", 10);
    GameObject& root = canvas.gameObject();
    if (options.withSettingsAndMore) {
        WindowParts more = Window(root, "MoreWindow", {1240, 760}, "CloseMore", pm, "More");
        out.morePanel = more.panel;
        Words(*more.panel, "MoreTitle", "MoreGames", {0, 260}, {900, 110}, 76);
        WindowParts settings = Window(root, "SettingsWindow", {1300, 860}, "CloseSettings", pm, "Settings");
        out.settingsPanel = settings.panel;
        pm.ShopShow[2] = more.window;
        pm.ShopShow[3] = settings.window;
    }
    // These three come after the optional windows so that they appear above them, with the alert
    // on top of all.
    MakeStarWindow(root, pm);
    MakeHoldGate(root, pm);
    MakeAlert(root, pm);
    return out;
}

}  // namespace game
