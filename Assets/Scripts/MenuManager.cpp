/*
 * Start loads the saved choices and picks the banner's state; Update then moves that state forward
 * against the current time and answers the back key. EventDate ends state 1 and CheckDate ends
 * state 2, so both dates must be set before EventSet leaves 0. The button handlers flip an int
 * switch, change its picture and pass sound and music work on to SoundSwitches. AllowTap guards
 * scene changes, while localActive separately guards a language change.
 */
#include "Scripts/MenuManager.h"

#include <cstdio>

#include "Scripts/AdManager.h"
#include "Scripts/Linked.h"
#include "Scripts/Menu/Links.h"
#include "Scripts/Menu/ParentalManager.h"
#include "Scripts/MusicManager.h"
#include "Scripts/SceneChange.h"
#include "Scripts/SoundSwitches.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/l10n/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {

// A null window counts as closed, so the back key passes over empty BackWindows slots.
bool Shown(const GameObject* g) { return g && g->activeSelf(); }
}  // namespace

// The days are not padded and simply grow, while the rest is what remains under a day: 93784
// seconds reads "1d 02h 03m 04s".
std::string MenuManager::FormatTimeLeft(TimeSpan d) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%dd %02dh %02dm %02ds", d.Days(), d.Hours(), d.Minutes(), d.Seconds());
    return buf;
}

void MenuManager::QuitApplicationUtility::MoveAndroidApplicationToBack() { Device::MoveTaskToBack(); }

void MenuManager::Start() {
    StartEventBanner();

    isNBO = PlayerPrefs::GetInt("isNBO", 0);
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    LocaleID = PlayerPrefs::GetInt("LocaleID", 4);
    PlaceSelected(LocaleID);
    if (isNBO == 1) SetShown(MoreBut, false);

    musicManager = SoundSwitches::FindMusicPlayer();
    // With ShowAds at 0 this lookup leaves adManager as the scene set it, so later uses must still
    // test it for null.
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && ShowAds == 1) adManager = a->GetComponent<AdManager>();

    SoundOn = PlayerPrefs::GetInt("SoundOn", 1);
    MusicOn = PlayerPrefs::GetInt("MusicOn", 1);
    VibeOn = PlayerPrefs::GetInt("VibeOn", 1);
    // Switches that are on keep the pictures the scene gave them.
    if (SoundOn == 0) ShowToggle(0, false);
    if (MusicOn == 0)
        ShowToggle(1, false);
    else if (musicManager)
        musicManager->PlayMusic();  // starts the music on the first menu only
    if (VibeOn == 0) ShowToggle(2, false);
}

void MenuManager::StartEventBanner() {
    // EventOn holds here; each visit decides the banner afresh.
    EventDate = DateTime::Parse(EventDateString).value_or(DateTime{});
    // Read once, so every comparison below judges the same instant. For a start on the 10th at
    // 00:00, noon on the 8th hides the banner, noon on the 9th counts down to the start, and the
    // 10th at 00:00 already counts as running.
    const DateTime t = DateTime::Now();
    if (t >= EventDate) {
        CheckDate = EventDate.AddDays(kEventDays);
        if (t < CheckDate) {
            ShowBanner(true);
            SetShown(EventButs[0], false);
            SetShown(EventButs[1], true);
            if (EventStartsEnds) EventStartsEnds->SetText(Localization::Get("MainTable", "Ends"));
            EventSet = 2;
            SetShown(EventButs[2], false);
        } else {
            EventOn = false;
            SetShown(EventButs[3], false);
        }
    } else if (t > EventDate.AddDays(-1)) {
        // The end date is set here too, although the countdown runs to EventDate: when Update
        // moves from state 1 to 2 it uses CheckDate without working it out again.
        CheckDate = EventDate.AddDays(kEventDays);
        ShowBanner(true);
        if (EventStartsEnds) EventStartsEnds->SetText(Localization::Get("MainTable", "Starts"));
        EventSet = 1;
        SetShown(EventButs[2], false);
    } else {
        // EventOn false with EventSet still 0 keeps Update out of the countdown for this visit.
        EventOn = false;
        SetShown(EventButs[3], false);
    }
}

void MenuManager::ShowBanner(bool on) {
    if (!EventGroup) return;
    // All three change together: alpha alone would leave an unseen banner that still catches taps
    // meant for the buttons behind it.
    EventGroup->alpha = on ? 1.f : 0.f;
    EventGroup->interactable = on;
    EventGroup->blocksRaycasts = on;
}

void MenuManager::PlaceSelected(int localeID) {
    // Odd saved data leaves the marker where the scene put it rather than reading past the flags.
    if (!Selected || localeID < 0 || localeID >= static_cast<int>(Flags.size()) || !Flags[localeID]) return;
    Selected->SetAnchoredPosition(Flags[localeID]->anchoredPosition());
}

void MenuManager::ShowToggle(int which, bool on) {
    if (Image* img = ButSoundMusicVibe[which]) img->SetSprite(OnOff[on ? 0 : 1]);
}

void MenuManager::PlayTap() { SoundSwitches::PlayTap(audioSource, audioClip.empty() ? nullptr : audioClip[0]); }

void MenuManager::Update() {
    if (EventOn && EventSet > 0) {
        const DateTime t = DateTime::Now();
        if (EventSet == 1) {
            if (EventDate > t) {
                if (EventTimer) EventTimer->SetText(FormatTimeLeft(EventDate - t));
            } else {
                // The start was reached with the menu open. This frame only swaps the buttons and
                // the caption; the timer text follows on the next frame, from the state 2 branch.
                EventSet = 2;
                SetShown(EventButs[0], false);
                SetShown(EventButs[1], true);
                if (EventStartsEnds) EventStartsEnds->SetText(Localization::Get("MainTable", "Ends"));
            }
        } else if (EventSet == 2) {
            if (CheckDate > t) {
                if (EventTimer) EventTimer->SetText(FormatTimeLeft(CheckDate - t));
            } else {
                // The event ran out with the menu open: clearing both values stops the countdown
                // until Start decides again.
                EventSet = 0;
                EventOn = false;
                ShowBanner(false);
            }
        }
    }

    // The back key works whatever AllowTap says.
    if (!SceneChange::BackKeyPressed()) return;
    PlayTap();
    // One press does one thing. The leave dialog is tested first, so a second press takes it away
    // again; otherwise the first open window of 1 to 3 closes, and only with none open does the
    // dialog appear.
    if (Shown(BackWindows[0])) {
        SetShown(BackWindows[0], false);
        return;
    }
    for (int i = 1; i < 4; ++i)
        if (Shown(BackWindows[i])) {
            SetShown(BackWindows[i], false);
            return;
        }
    SetShown(BackWindows[0], true);
}

// Clouds move half a unit per fixed step, so their speed does not follow the frame rate. One at
// 1919.8 steps to 1920.3, is past the edge and restarts at -1920.
void MenuManager::FixedUpdate() {
    for (RectTransform* cloud : MenuClouds) {
        if (!cloud) continue;
        Vec3 p = cloud->transform().localPosition();
        p.x += 0.5f;
        if (p.x > 1920) p.x = -1920;
        p.z = 0;
        cloud->transform().SetLocalPosition(p);
    }
}

void MenuManager::SetSound() {
    // The state being switched to, not the present one: SoundOn 0 gives true. Picture, field and
    // SoundSwitches must all get this same value.
    const bool on = SoundOn == 0;
    ShowToggle(0, on);
    SoundOn = on ? 1 : 0;
    // On: the level comes back first, so the tap in the same step is heard.
    SoundSwitches::SetSound(on, audioSource, audioClip.empty() ? nullptr : audioClip[0]);
}

void MenuManager::SetMusic() {
    const bool on = MusicOn == 0;
    ShowToggle(1, on);
    MusicOn = on ? 1 : 0;
    SoundSwitches::SetMusic(on, audioSource, audioClip.empty() ? nullptr : audioClip[0]);
}

void MenuManager::SetVibration() {
    PlayTap();
    const bool on = VibeOn == 0;
    ShowToggle(2, on);
    VibeOn = on ? 1 : 0;
    // Runs only on the way from off to on; switching off stays still.
    if (on) Vibration::Vibrate();
    PlayerPrefs::SetInt("VibeOn", VibeOn);
}

void MenuManager::ChangeLanguage(int _localeID) {
    // A tap during a running change is dropped without a sound, so two changes cannot overlap and
    // finish in the wrong order.
    if (localActive) return;
    StartRoutine(SetLocale(_localeID));
    PlayTap();
}

Routine MenuManager::SetLocale(int _localeID) {
    localActive = true;
    co_await WaitUntil([] { return Localization::IsInitialized(); });
    // An id outside the available locales changes and saves nothing, yet the code still reaches
    // the line that clears localActive; otherwise the language buttons would stay dead.
    if (_localeID >= 0 && _localeID < static_cast<int>(Localization::AvailableLocales().size())) {
        Localization::Select(_localeID);
        PlaceSelected(_localeID);
        LocaleID = _localeID;
        PlayerPrefs::SetInt("LocaleID", LocaleID);
    }
    localActive = false;
}

void MenuManager::OpenURL(std::string URL) {
    PlayTap();
    // Only an exact match gets the version added. URL is this call's own copy, so the caller's
    // text stays as it was.
    if (URL == links::SupportPage()) URL += links::kSupportVersion;
    Device::OpenURL(URL);
}

void MenuManager::OpenParent(std::string openType) {
    if (openType != "Off") PlayTap();
    if (parentalManager) parentalManager->OpenParent(std::move(openType));
}

void MenuManager::GoToScene(std::string SceneName) {
    // Tested before anything else, so taps during a scene change make no sound. The missing-scene
    // branch returns before SceneChange::Go and leaves AllowTap open.
    if (!AllowTap) return;
    if (!SceneManager::HasScene(SceneName)) {
        // A screen still to come: the button answers, says so once, and the menu stays usable.
        PlayTap();
        Log::WarningOnce("menu-missing-" + SceneName, "menu: \"" + SceneName + "\" is not in this build yet");
        return;
    }
    SceneChangeRow row;
    // The truck screens then lead to the level selection rather than straight into a race.
    row.ownSteps = [] { PlayerPrefs::SetInt("NextLevel", 0); };
    row.tapSound = [this] { PlayTap(); };
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

void MenuManager::QuitApp() {
    if (adManager) adManager->HideAd();
    // Closed before the app goes to the back, as the same menu may still be there when the player
    // returns.
    SetShown(BackWindows[0], false);
    QuitApplicationUtility::MoveAndroidApplicationToBack();
}

void MenuManager::ContinueApp() {
    SetShown(BackWindows[0], false);
    PlayTap();
}

void MenuManager::ShowSoon() {
    if (audioSource && audioClip.size() > 1 && audioClip[1]) audioSource->PlayOneShot(audioClip[1]);
    if (EventSoon) EventSoon->Play("eventsoonon", 0);
}

}  // namespace game
