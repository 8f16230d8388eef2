#pragma once
// The timed event screen: three racing trucks, each raced once every 4 hours (or at once after a
// rewarded advert), and a road of 50 wins with prizes beside it, the last one the event truck.
#include <array>
#include <string>

#include "Scripts/EventCalendar.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class AudioClip;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class AdManager;
class Cars;

class EventManager : public platform::Behaviour {
public:
    static constexpr int kWinsNeeded = 50;
    static constexpr int kStarIcons = 10;
    static constexpr float kUnitsPerWin = 30;
    static constexpr int kCodeTaps = 13;
    static constexpr double kCooldownHours = 4;
    static constexpr double kEventDays = event_calendar::kDays;

    const Cars* Trucks = nullptr;
    platform::AudioSource* audioSource = nullptr;  // tap sound
    const platform::AudioClip* Caching = nullptr;  // star prize payout
    const platform::AudioClip* WinClip = nullptr;  // a win added on this screen
    bool AllowTap = true;
    platform::Text* starTxt = nullptr;
    std::array<platform::RectTransform*, kStarIcons> starIcon{};
    platform::RectTransform* starTarget = nullptr;
    platform::RectTransform* Rays = nullptr;
    platform::RectTransform* CarIcon = nullptr;
    platform::RectTransform* RoadOn = nullptr;
    platform::Text* EventTimer = nullptr;
    // [0] … [2] the racing trucks, [3] and [5] the event truck, [4] the selected racing truck large.
    std::array<platform::Image*, 6> CarImg{};
    std::array<platform::Text*, 3> CarTimer{};
    std::array<platform::GameObject*, 3> CarTimerBG{};
    std::array<platform::GameObject*, 2> GameButs{};  // [0] race, [1] race after an advert
    // [0] the racing panel; [1] shown and [2] hidden once the event is over or won.
    std::array<platform::CanvasGroup*, 3> ShowGroups{};
    platform::ScrollRect* scrollRect = nullptr;
    platform::GameObject* StarsContainer = nullptr;  // the prize pop-up
    platform::Text* PrizeTxt = nullptr;
    std::array<platform::GameObject*, 3> GiftType{};  // [0] stars, [1] wheel set or antenna, [2] event truck
    platform::Text* GiftTxt = nullptr;
    platform::Image* Gift = nullptr;
    const platform::Sprite* AllOwned = nullptr;  // shown when a wheel or antenna prize finds nothing locked
    platform::Text* TitleTxt = nullptr;
    platform::Text* WinsTxt = nullptr;  // "12 / 50"

    bool EventOn = true;
    std::string EventDateString = event_calendar::kStart;
    std::array<int, 3> EventCars{11, 15, 71};
    std::array<bool, 3> EventCarReady{};
    int CarSelected = -1;
    platform::DateTime EventDate, CheckDate;
    std::array<platform::DateTime, 3> CarDate{};
    int Stars = 0;
    int EventWins = 0;
    int EventPrize = 0;
    int ShowAds = 1;
    bool CheckReward = false;
    AdManager* adManager = nullptr;
    std::array<int, kCodeTaps> WinCode1{}, WinCode2{}, WinCode3{};
    std::array<bool, 3> WinOn{true, true, true};
    int WinCounter = 0;
    int EventCarID = 154;

    void SelectTheTruck(int TruckID);
    void LetsRace(int IsAd);
    void WatchAd();
    void GoToScene(std::string SceneName);
    void RunWin(int WinID);

    // The countdown texts: "9d 05h 03m 07s" for the event, "3h 59m 07s" for a truck.
    static std::string EventTimeLeft(platform::TimeSpan left);
    static std::string TruckTimeLeft(platform::TimeSpan left);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;  // the rays turn

private:
    void SetUpButs();
    void CloseRacing();
    void GivePrize();
    void GivePart(const char* listKey, const char* idKey, const char* title, int partsCount);
    void GiveTruck();
    void AddWins(int wins);
    platform::Routine CollectStarPrize(int Amt);
    platform::Routine RemoveGift();
    platform::Routine MoveStar(platform::RectTransform* myStar, float delay);
    void ShowStars();
    void ShowWins();
    void ShowTruck(platform::Image* img, int truck);
    void ReadSavedState();
};

}  // namespace game
