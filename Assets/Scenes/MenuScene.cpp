/*
 * Builds the main menu: sky and title, the row of buttons to other scenes, the grown-ups' corner,
 * the event banner, the contents of the parental windows and the leave dialog. Each helper makes
 * its part and stores pointers in the one MenuManager, which the button handlers then call. The
 * parental windows are made before the corner and the window contents, because these need their
 * manager and panels. Overlapping or later windows start hidden, by switching the object off or by
 * a group's alpha.
 */
#include "Scenes/MenuScene.h"

#include <algorithm>
#include <string>

#include "Scenes/ParentalWindows.h"
#include "Scenes/SceneParts.h"
#include "Scripts/LocalizedText.h"
#include "Scripts/Menu/Links.h"
#include "Scripts/Menu/ParentalManager.h"
#include "Scripts/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Sprite.h"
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

using namespace scene_parts;

// `size` is a square box: the picture keeps its own proportions inside it, so art that isn't
// square is fitted and not stretched. The Image is fetched from the button without a check, so
// MakeButton must have put one there.
Button& RoundButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, float size) {
    Button& b = ui::MakeButton(parent, name, Sprite::Find(sprite), pos, {size, size});
    b.gameObject().GetComponent<Image>()->preserveAspect = true;
    return b;
}

// The clouds start spread over the whole loop (-1920 … 1920), so some are always in the sky.
void MakeClouds(GameObject& root, MenuManager& menu) {
    const Vec2 at[] = {{-1700, 400}, {-1050, 300}, {-420, 430}, {300, 330}, {820, 460}, {1400, 280}};
    const float scale[] = {1.0f, 0.75f, 0.9f, 0.7f, 0.85f, 1.1f};
    // Position and scale go together by index, and both lists must hold six entries. The scale
    // multiplies the picture's size: the fourth cloud, at 0.7, is 224 by 126.
    for (int i = 0; i < 6; ++i) {
        Image& c = Picture(root, "Cloud" + std::to_string(i), "menu/cloud", at[i], {320 * scale[i], 180 * scale[i]});
        menu.MenuClouds.push_back(c.rectTransform());
    }
}

// The row is symmetrical about the middle: the outer buttons are centred at 539 either way and
// reach to 654. Play is the largest and the only one that pulses.
void MakeChildButtons(GameObject& root, MenuManager& menu) {
    struct Row {
        const char* name;
        const char* sprite;
        const char* scene;
        Vec2 pos;
        float size;
    };
    const Row rows[] = {
        // Sized so the row still fits a 4:3 tablet between its safe edges.
        {"Garage", "menu/but_garage", "Garage", {-539, -160}, 230},
        {"MiniGames", "menu/but_mini", "Mini", {-297, -200}, 230},
        {"Play", "menu/but_play", "SelectTruck", {0, -130}, 340},
        {"Quests", "menu/but_quests", "Quests", {297, -200}, 230},
        {"Stats", "menu/but_stats", "Stats", {539, -160}, 230},
    };
    for (const Row& r : rows) {
        Button& b = RoundButton(root, r.name, r.sprite, r.pos, r.size);
        // The handler runs long after `rows` is gone, so it keeps its own copy of the scene's name
        // and no reference to the row.
        std::string scene = r.scene;
        b.onClick = [&menu, scene] { menu.GoToScene(scene); };
        if (std::string(r.name) == "Play") Pulse(b.gameObject(), 0.05f, 1.2f);
    }
}

// The grown-ups' corner, top left: every one of them goes through the parental gate. Two columns,
// so the corner stays clear of the title on a 4:3 tablet.
void MakeParentButtons(GameObject& canvasRoot, MenuManager& menu, ParentalManager& pm) {
    // The rectangle just encloses the grid: buttons of 130 at 70 either side of the middle span
    // 270 across, and three rows 140 apart span 410. Changing the spacing means changing this size
    // too, or the corner no longer sits flush.
    RectTransform& corner = ui::MakeRect(canvasRoot, "ParentCorner", {}, {270, 410});
    ui::Place(corner, ui::Anchor::TopLeft);
    GameObject& root = corner.gameObject();
    struct Row {
        const char* name;
        const char* sprite;
        const char* open;
        Vec2 pos;
    };
    const Row held[] = {
        {"Settings", "menu/but_settings", "Settings", {-70, 140}},
        {"Rate", "menu/but_rate", "Rate", {70, 140}},
        {"Share", "menu/but_share", "Share", {-70, 0}},
        {"Social", "menu/but_social", "Facebook", {70, 0}},
        {"More", "menu/but_more", "More", {-70, -140}},
    };
    for (const Row& r : held) {
        Button& b = RoundButton(root, r.name, r.sprite, r.pos, 130);
        std::string open = r.open;
        // These open on press and cancel on release, so a grown-up has to keep holding while the
        // gate decides. The word passed on comes from the `open` column and need not match the
        // object's name, as the Social row shows.
        b.onPress = [&menu, open] { menu.OpenParent(open); };
        b.onRelease = [&pm] { pm.CancelParent(); };
        // MenuManager needs this one button itself, so it is picked out by its key while the
        // others stay known only to their handlers.
        if (open == "More") menu.MoreBut = &b.gameObject();
    }
    Button& shop = RoundButton(root, "StarShop", "menu/but_starshop", {70, -140}, 130);
    // The shop opens on a finished tap, so there is no release handler to cancel it.
    shop.onClick = [&menu] { menu.OpenParent("Shop"); };
}

// Top right: the event banner, and the sun that stands there when there is no event.
void MakeEventBanner(GameObject& root, MenuManager& menu) {
    Image& sun = Picture(root, "Sun", "menu/sun", {}, {230, 230});
    ui::Place(sun, ui::Anchor::TopRight);
    // The banner occupies the sun's corner but starts invisible and deaf to touches. The sun is
    // outside the group, so it stays visible while the group's alpha is 0.
    CanvasGroup& group = ui::MakeGroup(root, "EventBanner", {}, {640, 180});
    ui::Place(group, ui::Anchor::TopRight);
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    GameObject& g = group.gameObject();
    Image& plate = ui::MakeImage(g, "EventPlate", Sprite::Find("menu/event_plate"), {90, 0}, {460, 170});
    plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    Text& words = InkLabel(plate.gameObject(), "EventStartsEnds", "", {6, 36}, {420, 70}, 42);
    words.color = Color::White();
    words.outline = true;
    Text& timer = InkLabel(plate.gameObject(), "EventTimer", "", {6, -30}, {440, 80}, 48);
    timer.color = Color::White();
    timer.outline = true;

    // This button and the one for a running event stand on the same spot, with the second switched
    // off below. Their left edge is at -315 and the plate's right edge at 320, which fills the
    // group's width of 640.
    Button& soon = RoundButton(g, "EventSoonButton", "menu/but_event_soon", {-232, 0}, 166);
    soon.onClick = [&menu] { menu.ShowSoon(); };
    Animator& wiggle = soon.gameObject().AddComponent<Animator>();
    AnimationClip idle{"Idle", false};
    // Sets the button upright again, whatever angle it was left at.
    idle.Rotation("", {{0, 0}});
    wiggle.AddState("Idle", idle);
    AnimationClip bounce{"eventsoonon", false};
    bounce.Rotation("", {{0, 0}, {0.1f, -14}, {0.2f, 14}, {0.3f, -10}, {0.4f, 8}, {0.5f, 0}})
        .Scale("", {{0, {1, 1}}, {0.15f, {1.18f, 1.18f}}, {0.5f, {1, 1}}});
    wiggle.AddState("eventsoonon", bounce);
    Button& go = RoundButton(g, "EventButton", "menu/but_event", {-232, 0}, 166);
    go.onClick = [&menu] { menu.GoToScene("Event"); };
    Pulse(go.gameObject(), 0.06f, 1.0f);
    go.gameObject().SetActive(false);

    menu.EventGroup = &group;
    // MenuManager tells these apart by position only: soon button, event button, sun, plate.
    menu.EventButs = {&soon.gameObject(), &go.gameObject(), &sun.gameObject(), &plate.gameObject()};
    menu.EventTimer = &timer;
    menu.EventStartsEnds = &words;
    menu.EventSoon = &wiggle;
}

// The settings window's content: the three switches, the flags and the support link.
void FillSettings(GameObject& panel, MenuManager& menu) {
    Words(panel, "SettingsTitle", "Settings", {0, 345}, {800, 100}, 76);
    struct Toggle {
        const char* name;
        const char* icon;
        void (MenuManager::*call)();
    };
    // The order here is also the index of each state picture in ButSoundMusicVibe: 0 sound, 1
    // music, 2 vibration. The buttons stand at -300, 0 and 300.
    const Toggle toggles[] = {{"SoundToggle", "menu/icon_sound", &MenuManager::SetSound},
                              {"MusicToggle", "menu/icon_music", &MenuManager::SetMusic},
                              {"VibeToggle", "menu/icon_vibe", &MenuManager::SetVibration}};
    for (int i = 0; i < 3; ++i) {
        Button& b = RoundButton(panel, toggles[i].name, toggles[i].icon, {-300.f + 300.f * i, 200}, 180);
        // The member pointer is copied into the handler, because the table it comes from ends with
        // this function.
        auto call = toggles[i].call;
        b.onClick = [&menu, call] { (menu.*call)(); };
        // Each picture is built showing "on"; it says nothing about the stored setting until it is
        // given the right sprite from OnOff.
        menu.ButSoundMusicVibe[i] = &Picture(b.gameObject(), std::string(toggles[i].name) + "State", "menu/on", {64, -60}, {86, 86});
    }
    menu.OnOff = {Sprite::Find("menu/on"), Sprite::Find("menu/off")};

    // Flags in the order of the languages, four to a row.
    RectTransform& flags = ui::MakeRect(panel, "Flags", {0, -150}, {1000, 520});
    const auto& locales = Localization::AvailableLocales();
    const int n = static_cast<int>(locales.size());
    for (int i = 0; i < n; ++i) {
        const int row = i / 4, col = i % 4;
        // The last row may be short, and it is centred by its own count. With six languages the
        // second row holds two, at x = -117.5 and 117.5, while a full row runs from -352.5 to
        // 352.5. Three rows fit the height of 520, so a thirteenth language would fall outside it.
        const int inRow = std::min(4, n - row * 4);
        const Vec2 at{(col - (inRow - 1) / 2.f) * 235.f, 165.f - 165.f * row};
        Button& b = ui::MakeButton(flags.gameObject(), "Flag" + std::to_string(i),
                                   Sprite::Find("menu/flags/" + locales[i].code), at, {200, 140});
        // The index of the flag is the index of the locale, so the list must keep its order
        // between building the menu and the tap. The picture is found by the locale's code; a new
        // language needs a flag of that name.
        b.onClick = [&menu, i] { menu.ChangeLanguage(i); };
        menu.Flags.push_back(b.gameObject().GetComponent<RectTransform>());
    }
    // A little larger than a flag, so it shows 18 units at the sides and 16 above and below. It
    // starts in the middle of the flags and has to be moved to the current one.
    Image& marker = Picture(flags.gameObject(), "Selected", "menu/marker", {}, {236, 172});
    menu.Selected = marker.rectTransform();

    Button& support = RoundButton(panel, "Support", "menu/but_support", {-540, 320}, 140);
    support.onClick = [&menu] { menu.OpenURL(links::SupportPage()); };
}

// The address is asked for at each tap, not while the menu is built.
void FillMore(GameObject& panel, MenuManager& menu) {
    Button& link = RoundButton(panel, "MoreGamesLink", "menu/but_more", {0, -40}, 300);
    link.onClick = [&menu] { menu.OpenURL(links::MoreGamesPage()); };
}

// Builds the dialog on its own canvas and returns it switched off, for the caller to put among the
// back windows. The root and the shade both stretch, so the dimming covers screens wider or taller
// than 1920 by 1080; the panel keeps its fixed size.
GameObject& MakeLeaveDialog(Scene& scene, MenuManager& menu) {
    Canvas& canvas = ui::MakeCanvas(scene, "DialogCanvas", 20);
    RectTransform& w = ui::MakeRect(canvas, "LeaveDialog", {}, {1920, 1080});
    w.Stretch();
    Image& shade = ui::MakeImage(w.gameObject(), "LeaveShade", Sprite::White(), {}, {1920, 1080});
    shade.rectTransform()->Stretch();
    shade.color = Color::Bytes(20, 16, 40, 150);
    Image& panel = ui::MakeImage(w.gameObject(), "LeavePanel", Sprite::Find("menu/window"), {}, {1000, 620});
    panel.type = Image::Type::Sliced;
    Words(panel.gameObject(), "LeaveText", "LeaveGame", {0, 150}, {900, 140}, 80);
    RoundButton(panel.gameObject(), "Quit", "menu/but_quit", {-200, -110}, 220).onClick = [&menu] { menu.QuitApp(); };
    RoundButton(panel.gameObject(), "Continue", "ui/button_play", {200, -110}, 220).onClick = [&menu] {
        menu.ContinueApp();
    };
    w.gameObject().SetActive(false);
    return w.gameObject();
}

void BuildMenu(Scene& scene) {
    GameObject& holder = scene.CreateObject("MenuManager");
    MenuManager& menu = holder.AddComponent<MenuManager>();
    menu.audioSource = &holder.AddComponent<AudioSource>();
    menu.audioClip = {AudioClip::Load("ui/tap"), AudioClip::Load("ui/whoosh")};
    menu.masterVol = &AudioMixer::Main();

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    Image& bg = ui::MakeImage(root, "Background", Sprite::Find("menu/bg"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;
    MakeClouds(root, menu);
    Image& plate = Picture(root, "TitlePlate", "menu/title_plate", {0, 190}, {720, 150});
    // Slicing keeps the plate's corners undistorted, and with the aspect released the middle can
    // stretch to the full 720 by 150.
    plate.type = Image::Type::Sliced;
    plate.preserveAspect = false;
    Text& title = InkLabel(plate.gameObject(), "Title", "Brumbleton 2", {0, 4}, {690, 140}, 100);
    title.wrap = false;
    title.color = Color::White();
    title.outline = true;
    title.outlineWidth = 6;

    // Must come before the corner, the settings and the More window, which use the manager and
    // panels returned here.
    ParentalWindows windows = MakeParentalWindows(scene);
    menu.parentalManager = windows.manager;
    MakeChildButtons(root, menu);
    MakeParentButtons(root, menu, *windows.manager);
    MakeEventBanner(root, menu);
    FillSettings(*windows.settingsPanel, menu);
    FillMore(*windows.morePanel, menu);

    ParentalManager& pm = *windows.manager;
    // The list is positional, with the leave dialog first and the shop itself last. The shop's
    // entries are read once, now, so MakeParentalWindows must already have filled them.
    menu.BackWindows = {&MakeLeaveDialog(scene, menu), pm.ShopShow[3], pm.ShopShow[2], &pm.Shop->gameObject()};
}

}  // namespace

void RegisterMenuScene() { SceneManager::Register("Menu", BuildMenu); }

}  // namespace game
