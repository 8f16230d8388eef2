/*
 * Drives the event screen: trucks on cooldown, a road of prizes by win count, and the countdown to
 * the event's end. Start mends the saved state, pays a pending prize and opens or closes racing;
 * Update then keeps the clocks, frees trucks and waits for an ad's reward. EventOn tells whether
 * racing is open, and AllowTap is held off while a prize is on show. A win is saved with a pending
 * mark, which is cleared in the same batch as the reward it pays, so an interrupted payout is made
 * on a later visit.
 */
#include "Scripts/EventManager.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Scripts/AdManager.h"
#include "Scripts/Cars.h"
#include "Scripts/Linked.h"
#include "Scripts/SceneChange.h"
#include "Scripts/StarBurst.h"
#include "Scripts/TextFit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {

constexpr const char* kLongAgo = "2024/11/22 12:00:00";  // a cooldown long over
constexpr int kParts = 64;                               // wheel sets, antennas

// The road's prizes by win count: stars, or 0 for the wheel set, the antenna and the truck.
int StarPrize(int wins) {
    // Only an exact count pays stars; counts in between, such as 2 or 24, fall to the default and
    // give 0.
    switch (wins) {
        case 1: return 25;
        case 5: return 50;
        case 15: return 75;
        case 20: return 100;
        case 25: return 150;
        case 35: return 175;
        case 40: return 200;
        case 45: return 250;
        default: return 0;
    }
}

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

std::string EventManager::EventTimeLeft(TimeSpan left) {
    // Days are split off, so 9 days, 4 hours, 5 minutes and 9 seconds read "9d 04h 05m 09s".
    return std::to_string(left.Days()) + "d " + TwoDigits(left.Hours()) + "h " + TwoDigits(left.Minutes()) + "m " +
           TwoDigits(left.Seconds()) + "s";
}

std::string EventManager::TruckTimeLeft(TimeSpan left) {
    // Hours are taken from the whole span and not wrapped at a day: 25 hours, 3 minutes and 4
    // seconds read "25h 03m 04s".
    const int hours = static_cast<int>(left.TotalMilliseconds() / 3'600'000);
    return std::to_string(hours) + "h " + TwoDigits(left.Minutes()) + "m " + TwoDigits(left.Seconds()) + "s";
}

void EventManager::ShowStars() {
    if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
}

void EventManager::ShowWins() {
    if (WinsTxt) WinsTxt->SetText(Localization::FormatInt(EventWins) + " / " + Localization::FormatInt(kWinsNeeded));
}

void EventManager::ShowTruck(Image* img, int truck) {
    if (!img || !Trucks) return;
    // A truck number outside the list leaves the image as it was.
    if (truck >= 0 && truck < Trucks->Count()) img->SetSprite(Trucks->carSpritesA[truck]);
}

// The saved event keys as a sound record: odd values are mended once, saved, and said in the log.
void EventManager::ReadSavedState() {
    bool odd = false;
    EventWins = PlayerPrefs::GetInt("EventWins", 0);
    EventPrize = PlayerPrefs::GetInt("EventPrize", 0);
    if (EventWins < 0 || EventWins > kWinsNeeded) {
        // No prize is paid for a count this game never wrote.
        EventWins = std::clamp(EventWins, 0, kWinsNeeded);
        // Cleared in memory as well, since Start looks at this field and not at the saved key when
        // it decides to pay.
        EventPrize = 0;
        const PrefsBatch batch;
        PlayerPrefs::SetInt("EventWins", EventWins);
        PlayerPrefs::SetInt("EventPrize", 0);
        odd = true;
    }
    // One reading of the clock serves all three trucks, so they are judged against the same
    // moment.
    const DateTime now = DateTime::Now();
    for (int i = 0; i < 3; ++i) {
        const std::string key = "EventCarTimer" + std::to_string(i + 1);
        std::optional<DateTime> t = DateTime::Parse(PlayerPrefs::GetString(key, kLongAgo));
        if (!t) {
            // A missing key already reads as the long past date, so this branch is for text that
            // does not parse; either way the truck is ready.
            t = DateTime::Parse(kLongAgo);
            PlayerPrefs::SetString(key, kLongAgo);
            odd = true;
        } else if (*t > now.AddHours(kCooldownHours)) {
            // A clock put back never locks a truck for longer than one cooldown.
            t = now.AddHours(kCooldownHours);
            PlayerPrefs::SetString(key, t->ToString());
            odd = true;
        }
        CarDate[i] = *t;
    }
    // One warning covers however many values were mended.
    if (odd) Log::Warning("event: odd saved event progress; starting from a sound record");
}

void EventManager::Start() {
    // 1.
    ReadSavedState();
    EventCarID = PlayerPrefs::GetInt("EventCarID", 154);
    Stars = PlayerPrefs::GetInt("Stars", 0);
    ShowStars();
    ShowWins();
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && ShowAds == 1) adManager = a->GetComponent<AdManager>();
    // The bonus round's banner would cover the title along the top edge.
    if (adManager) adManager->HideAd();
    // 2.
    if (TitleTxt) {
        TitleTxt->SetText(Localization::Get("MainTable", "EventTitle1") + " " + Localization::Get("MainTable", "EventTitle2"));
        FitTextHeight(*TitleTxt, 30);
    }
    // 3.
    if (EventWins > 0) {
        // The road is drawn to scale: each win moves the truck icon by kUnitsPerWin, and the lit
        // road always reaches 70 units beyond the icon's position.
        const float x = static_cast<float>(EventWins) * kUnitsPerWin;
        if (CarIcon) CarIcon->transform().SetLocalPosition({x + 100, 0, 0});
        if (RoadOn) RoadOn->SetSize({x + 170, 80});
        if (EventPrize == 1) {
            // Only the copy in memory is cleared here. The saved mark stays until the reward
            // itself is stored, so quitting during the star animation does not lose the prize.
            EventPrize = 0;
            GivePrize();
        }
    }
    // 4.
    for (int i = 0; i < 3; ++i) ShowTruck(CarImg[i], EventCars[i]);
    // Images 0 to 2 are the trucks to race with, 3 and 5 show the truck to be won, and 4 is filled
    // by SetUpButs with the current choice.
    ShowTruck(CarImg[3], EventCarID);
    ShowTruck(CarImg[5], EventCarID);
    // 5, 6.
    if (EventWins >= kWinsNeeded) CloseRacing();
    // Past 25 wins the road starts scrolled to its far end, where the icon now is.
    if (EventWins > 25 && scrollRect) scrollRect->SetHorizontalNormalizedPosition(1);
    // 7.
    if (EventOn) {
        EventDate = DateTime::Parse(EventDateString).value_or(DateTime{});
        CheckDate = EventDate.AddDays(kEventDays);
        const DateTime now = DateTime::Now();
        if (now < CheckDate) {
            for (int i = 0; i < 3; ++i)
                if (CarDate[i] < now) {
                    // A cooldown ending at exactly this moment is left to Update, whose test also
                    // accepts equal times.
                    EventCarReady[i] = true;
                    SetShown(CarTimerBG[i], false);
                    // The first ready truck becomes the choice. If none is ready, SetUpButs falls
                    // back to truck 0.
                    if (CarSelected < 0) CarSelected = i;
                }
            SetUpButs();
        } else {
            CloseRacing();
        }
    }
}

void EventManager::CloseRacing() {
    // Switches off the countdowns in Update and the taps in RunWin, and makes Start skip its
    // racing step once all wins are in.
    EventOn = false;
    if (CanvasGroup* g = ShowGroups[0]) {
        g->alpha = 0;
        // Being transparent does not stop a group from taking touches, so input is turned off
        // separately.
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    if (ShowGroups[1]) ShowGroups[1]->alpha = 1;
    if (ShowGroups[2]) ShowGroups[2]->alpha = 0;
}

void EventManager::GivePrize() {
    if (const int amount = StarPrize(EventWins); amount > 0) {
        SetShown(StarsContainer, true);
        // Gift panel 0 is for stars, 1 for a wheel set or antenna, 2 for the truck.
        for (int k = 0; k < 3; ++k) SetShown(GiftType[k], k == 0);
        if (PrizeTxt) PrizeTxt->SetText("x" + Localization::FormatInt(amount));
        // The stars are added and saved inside the routine, not here.
        StartRoutine(CollectStarPrize(amount));
    } else if (EventWins == 10) {
        GivePart("WheelString", "WheelID", "NewWheels", kParts);
    } else if (EventWins == 30) {
        GivePart("AntenaString", "AntenaID", "NewAntenna", kParts);
    } else if (EventWins == kWinsNeeded) {
        GiveTruck();
    }
}

// The first locked wheel set or antenna is unlocked and fitted.
void EventManager::GivePart(const char* listKey, const char* idKey, const char* title, int partsCount) {
    SetShown(StarsContainer, true);
    for (int k = 0; k < 3; ++k) SetShown(GiftType[k], k == 1);
    if (GiftTxt) {
        GiftTxt->SetText(Localization::Get("MainTable", title));
        FitTextHeight(*GiftTxt, 40);
    }
    StartRoutine(RemoveGift());
    const bool wheels = std::string(listKey) == "WheelString";
    // Readers' defaults: wheel sets 0 … 4 owned, antenna 0 (none) owned.
    const std::string def = wheels ? "1,1,1,1," + RepeatList("1", partsCount - 5, "0") : RepeatList("1", partsCount - 1, "0");
    // With nothing saved, the first locked entry is wheel set 5 or antenna 1, so that is the part
    // a new player gets.
    std::vector<std::string> list = SplitList(PlayerPrefs::GetString(listKey, def));
    list.resize(partsCount, "0");  // a short list counts its missing entries as locked
    const auto first = std::find(list.begin(), list.end(), "0");
    // The part given and the prize marked paid land together, so a stop between them never gives
    // a second part on the next visit.
    const PrefsBatch batch;
    if (first == list.end()) {
        // Nothing is left to unlock: a substitute picture is shown, the lists stay as they are,
        // and the prize still counts as paid below.
        if (Gift) Gift->SetSprite(AllOwned);
    } else {
        const int id = static_cast<int>(first - list.begin());
        *first = "1";
        if (Gift && Trucks) {
            const auto& pics = wheels ? Trucks->Wheels : Trucks->Antenas;
            if (id < static_cast<int>(pics.size())) Gift->SetSprite(pics[id]);
        }
        // Storing the id fits the part; the list entry records that it is owned.
        PlayerPrefs::SetInt(idKey, id);
        PlayerPrefs::SetString(listKey, JoinList(list));
    }
    PlayerPrefs::SetInt("EventPrize", 0);
}

void EventManager::GiveTruck() {
    SetShown(StarsContainer, true);
    for (int k = 0; k < 3; ++k) SetShown(GiftType[k], k == 2);
    StartRoutine(RemoveGift());
    const PrefsBatch batch;  // the truck given and the prize marked paid land together
    // The truck won also becomes the selected one.
    PlayerPrefs::SetInt("TruckID", EventCarID);
    const std::string cars = PlayerPrefs::GetString("CarString", "");
    if (EventCarID >= 0) {
        const std::vector<std::string> list = SplitList(cars);
        // Only an entry that exists and is "0" is rewritten, so an owned truck or a shorter list
        // is left alone.
        if (static_cast<size_t>(EventCarID) < list.size() && list[EventCarID] == "0")
            PlayerPrefs::SetString("CarString", SetListEntry(cars, static_cast<size_t>(EventCarID), "1"));
    }
    PlayerPrefs::SetInt("EventPrize", 0);
}

Routine EventManager::CollectStarPrize(int Amt) {
    co_await WaitForSeconds(1);
    AllowTap = false;
    if (audioSource) {
        audioSource->Play();
        if (Caching) audioSource->PlayOneShot(Caching);
    }
    for (int k = 0; k < kStarIcons; ++k) {
        RectTransform* star = starIcon[k];
        if (!star) continue;
        // Puts every icon back at its starting point, visible again, before its flight.
        star->transform().SetLocalPosition({-90, 0, 0});
        if (auto* img = star->gameObject().GetComponent<Image>()) img->color = Color::White();
        // Flights are staggered: with the half second MoveStar adds, the first three icons get
        // delays of 0.45, 0.5 and 0.55 seconds.
        StartRoutine(MoveStar(star, static_cast<float>(k - 1) * 0.05f));
    }
    // The total changes only after the icons have had time to fly.
    co_await WaitForSeconds(1.5f);
    // Saturates, so a huge total stops at the limit instead of overflowing.
    Stars = SaturatingAdd(Stars, Amt);
    ShowStars();
    {
        const PrefsBatch batch;  // the stars and the prize marked paid land together
        PlayerPrefs::SetInt("Stars", Stars);
        PlayerPrefs::SetInt("EventPrize", 0);
    }
    co_await WaitForSeconds(1.5f);
    SetShown(StarsContainer, false);
    AllowTap = true;
}

Routine EventManager::RemoveGift() {
    // Holds off leaving and racing for the five seconds the gift is on show.
    AllowTap = false;
    co_await WaitForSeconds(5);
    SetShown(StarsContainer, false);
    AllowTap = true;
}

Routine EventManager::MoveStar(RectTransform* myStar, float delay) {
    // An ordinary function, not a coroutine: it hands back the routine made by StarBurst::Fly for
    // StartRoutine to run.
    StarFlight t = star_flights::kQuest;
    return StarBurst::Fly(myStar, starTarget, delay + 0.5f, t);
}

void EventManager::SelectTheTruck(int TruckID) {
    if (TruckID < 0 || TruckID > 2) return;
    CarSelected = TruckID;
    if (audioSource) audioSource->Play();
    SetUpButs();
}

void EventManager::SetUpButs() {
    // No choice yet, as when all trucks are cooling down, counts as truck 0, which keeps the
    // indexing below valid.
    if (CarSelected < 0) CarSelected = 0;
    const bool ready = EventCarReady[CarSelected];
    SetShown(GameButs[0], ready);
    // A truck still cooling down offers the ad button instead, and only when there is an ad
    // manager to serve it.
    SetShown(GameButs[1], !ready && adManager != nullptr);
    if (Rays && CarImg[CarSelected]) {
        const Vec3 p = CarImg[CarSelected]->transform().localPosition();
        Rays->transform().SetLocalPosition({p.x, p.y - 35, 0});
    }
    ShowTruck(CarImg[4], EventCars[CarSelected]);
}

void EventManager::LetsRace(int IsAd) {
    // A race starts only when the screen can leave; otherwise a cooldown would begin for nothing.
    if (!AllowTap) return;
    if (CarSelected < 0) CarSelected = 0;
    // Stops Update and RunWin from acting on the event while the scene is being left.
    EventOn = false;
    // A race earned by an ad starts no cooldown; a normal one locks this truck for kCooldownHours.
    // The saved keys count trucks from 1, the arrays from 0.
    if (!IsAd)
        PlayerPrefs::SetString("EventCarTimer" + std::to_string(CarSelected + 1),
                               DateTime::Now().AddHours(kCooldownHours).ToString());
    // The choice of truck and the scene to follow the loading screen are stored before the change
    // of scene.
    PlayerPrefs::SetInt("EventCar", EventCars[CarSelected]);
    PlayerPrefs::SetString("SceneName", "Game");
    GoToScene("LoadGame");
}

void EventManager::WatchAd() {
    if (!adManager) return;
    adManager->ShowAd("Rewarded");
    // The reward is not known yet; this flag makes Update watch for it.
    CheckReward = true;
}

void EventManager::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    row.tapSound = [this] {
        if (audioSource) audioSource->Play();
    };
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

void EventManager::AddWins(int wins) {
    // Capped at the goal, so the last jump lands exactly on the count that gives the truck.
    EventWins = std::min(kWinsNeeded, EventWins + wins);
    {
        const PrefsBatch batch;  // a win is never saved without its pending prize
        PlayerPrefs::SetInt("EventWins", EventWins);
        // Only marks the prize as due; Start pays it the next time the screen opens.
        PlayerPrefs::SetInt("EventPrize", 1);
    }
    ShowWins();
    if (audioSource && WinClip) audioSource->PlayOneShot(WinClip);
}

void EventManager::RunWin(int WinID) {
    if (!EventOn || WinCounter >= kCodeTaps) return;
    const std::array<const std::array<int, kCodeTaps>*, 3> codes{&WinCode1, &WinCode2, &WinCode3};
    // All three codes are followed at once, and one wrong tap at any position rules a code out for
    // good. The WinOn flags therefore have to start as true.
    for (int c = 0; c < 3; ++c)
        if ((*codes[c])[WinCounter] != WinID) WinOn[c] = false;
    // Nothing is decided before the last tap, and nothing is given once the goal is reached.
    if (++WinCounter < kCodeTaps || EventWins >= kWinsNeeded) return;
    // If more than one code still fits, the first in this order wins.
    if (WinOn[0]) {
        AddWins(1);
    } else if (WinOn[1]) {
        CarSelected = Random::Range(0, 3);
        LetsRace(1);
    } else if (WinOn[2]) {
        AddWins(10);
    }
}

void EventManager::Update() {
    if (CheckReward && adManager && adManager->GiveReward) {
        // Both the flag and the manager's reward are cleared before the race, so one ad gives one
        // race.
        CheckReward = false;
        adManager->ResetReward();
        LetsRace(1);
    }
    if (EventOn) {
        const DateTime now = DateTime::Now();
        if (CheckDate > now) {
            if (EventTimer) EventTimer->SetText(EventTimeLeft(CheckDate - now));
        } else {
            CloseRacing();
        }
    }
    // Tested again because CloseRacing may have just switched the event off above.
    if (EventOn) {
        const DateTime now = DateTime::Now();
        for (int i = 0; i < 3; ++i) {
            if (EventCarReady[i]) continue;
            // Equal times count as over, so the countdown below is never given a zero or negative
            // span.
            if (!(CarDate[i] > now)) {
                EventCarReady[i] = true;
                SetShown(CarTimerBG[i], false);
                // Refreshes the buttons, so if this truck is the chosen one the race button
                // replaces the ad button.
                SetUpButs();
            } else if (CarTimer[i]) {
                CarTimer[i]->SetText(TruckTimeLeft(CarDate[i] - now));
            }
        }
    }
    if (SceneChange::BackKeyPressed()) GoToScene("Menu");
}

void EventManager::FixedUpdate() {
    // Turning in the fixed step keeps the speed independent of the frame rate.
    if (Rays) Rays->transform().SetLocalRotation(Rays->transform().localRotation() - 1);
}

}  // namespace game
