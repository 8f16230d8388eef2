#pragma once
// The main menu, the hub the game comes back to: the child's buttons into the game, the grown-ups'
// buttons behind the parental gate, the sound, music and vibration switches and the languages in
// the settings window, the timed event's banner with its countdown, and the drifting clouds.
#include <array>
#include <string>
#include <vector>

#include "Scripts/EventCalendar.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class Animator;
class AudioClip;
class AudioMixer;
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class AdManager;
class MusicManager;
class ParentalManager;

class MenuManager : public platform::Behaviour {
public:
    std::vector<platform::RectTransform*> MenuClouds;
    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::AudioClip*> audioClip;  // [0] tap, [1] the event-soon tap
    ParentalManager* parentalManager = nullptr;
    std::array<platform::Image*, 3> ButSoundMusicVibe{};  // sound, music, vibration
    std::array<const platform::Sprite*, 2> OnOff{};       // on, off
    platform::AudioMixer* masterVol = nullptr;
    // [0] the leave-the-game dialog; [1] … [3] the other windows the back key closes, in order.
    std::array<platform::GameObject*, 4> BackWindows{};
    platform::GameObject* MoreBut = nullptr;
    std::vector<platform::RectTransform*> Flags;  // in the order of the languages
    platform::RectTransform* Selected = nullptr;
    platform::CanvasGroup* EventGroup = nullptr;
    // [0] shown while the event starts soon, [1] shown while it runs, [2] hidden while the banner
    // is up, [3] hidden when there is no event.
    std::array<platform::GameObject*, 4> EventButs{};
    platform::Text* EventTimer = nullptr;
    platform::Text* EventStartsEnds = nullptr;
    platform::Animator* EventSoon = nullptr;
    AdManager* adManager = nullptr;
    bool AllowTap = true;
    int SoundOn = 1, VibeOn = 1, MusicOn = 1;
    int isNBO = 1;
    int ShowAds = 1;
    int LocaleID = 4;
    bool localActive = false;
    MusicManager* musicManager = nullptr;
    bool EventOn = true;
    int EventSet = 0;  // 0 none, 1 starts soon, 2 running
    std::string EventDateString = event_calendar::kStart;
    platform::DateTime EventDate;
    platform::DateTime CheckDate;

    static constexpr double kEventDays = event_calendar::kDays;

    void SetSound();
    void SetMusic();
    void SetVibration();
    void ChangeLanguage(int _localeID);
    void OpenURL(std::string URL);
    void OpenParent(std::string openType);
    void GoToScene(std::string SceneName);
    void QuitApp();
    void ContinueApp();
    void ShowSoon();

    // "2d 05h 07m 09s": whole days, then hours, minutes and seconds as two digits.
    static std::string FormatTimeLeft(platform::TimeSpan d);

    // Leaving from the menu sends the app to the background instead of quitting it.
    class QuitApplicationUtility {
    public:
        static void MoveAndroidApplicationToBack();
    };

protected:
    void Start() override;
    void Update() override;       // the event countdown, then the back key
    void FixedUpdate() override;  // the clouds

private:
    platform::Routine SetLocale(int _localeID);
    void StartEventBanner();
    void ShowBanner(bool on);
    void PlaceSelected(int localeID);
    void ShowToggle(int which, bool on);
    void PlayTap();
};

}  // namespace game
