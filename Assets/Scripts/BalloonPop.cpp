/*
 * Joins the rise and burst of BalloonRise to the star balance, the adverts and the ways out. Start
 * loads the saved counts, picks the next step on offer and places the balloons; FixedUpdate then
 * raises them until RiseStep reports the end, which brings in the final buttons. Stars is the
 * working balance: pops and the advert reward both go through PayStars, and GoToScene hands over
 * the step that saves it. AllowTap links the two, since PayStars writes the balance itself once
 * that flag is false.
 */
#include "Scripts/BalloonPop.h"

#include <algorithm>
#include <climits>

#include "Scripts/AdManager.h"
#include "Scripts/ClipList.h"
#include "Scripts/Linked.h"
#include "Scripts/QuestRecord.h"
#include "Scripts/SceneChange.h"
#include "Scripts/StarBurst.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/l10n/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

void BalloonPop::ShowStars() {
    if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
}

void BalloonPop::PayStars(int add) {
    Stars = SaturatingAdd(Stars, add);
    ShowStars();
    // The balance was saved when the child tapped out; stars paid in the moment before the next
    // scene opens would otherwise vanish with the screen.
    if (!AllowTap) PlayerPrefs::SetInt("Stars", Stars);
}

void BalloonPop::PlayClip(int index) {
    PlayListed(audioSource, audioClip, index);
}

void BalloonPop::SetQuest(const std::string& qID, int qAdd, int qProg) { quest::SetQuest(qID, qAdd, qProg); }

void BalloonPop::Start() {
    // 1. After the event race: its background, no menu truck.
    EventCar = PlayerPrefs::GetInt("EventCar", -1);
    // The default of -1 means no event race; car 0 already counts as one.
    if (isEventVariant()) {
        if (BGImage && BGEvent) BGImage->SetSprite(BGEvent);
        SetShown(MenuCar, false);
    }
    // 2.
    MazeBalls = PlayerPrefs::GetInt("MazeBalls", 0);
    if (MazeBalls > 0)
        for (Text* t : BallsTxt)
            if (t) t->SetText("x" + std::to_string(MazeBalls));
    // 3.
    Stars = PlayerPrefs::GetInt("Stars", 0);
    Coins = PlayerPrefs::GetInt("Coins", 0);
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    // 4. Adverts only with the manager and adverts on.
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && ShowAds == 1) adManager = a->GetComponent<AdManager>();
    // Null when adverts are off or no manager was found. The offers are then hidden, because
    // WatchAd would do nothing.
    if (adManager)
        adManager->HideAd();
    else
        for (GameObject* p : ShowAdPopup) SetShown(p, false);
    // 5. The next step on offer.
    if (!isEventVariant()) {
        // A coin wins over maze balls: 2 coins and 5 balls show button 1, no coin and 5 balls
        // button 2, neither button 0. The loop hides the other two.
        const int shown = Coins > 0 ? 1 : (MazeBalls <= 0 ? 0 : 2);
        for (int i = 0; i < 3; ++i) SetShown(At(ClawMiniBut, i), i == shown);
    } else if (MazeBalls > 0) {
        SetShown(At(ClawMiniBut, 3), true);
    }
    // 6.
    ShowStars();
    // 7., 8. Random places and speeds, shuffled.
    PlaceBalloons();
}

void BalloonPop::FixedUpdate() {
    // RiseStep returns true on one step only, so the buttons slide in and the quest is credited
    // once.
    if (RiseStep()) RunButs();
}

void BalloonPop::Update() {
    if (CheckReward && adManager && adManager->GiveReward) {
        // Cleared before paying, so one request pays once: 120 stars become 620 and later frames
        // skip this block.
        CheckReward = false;
        adManager->ResetReward();
        PayStars(kAdvertStars);
        PlayClip(2);
        if (WinContainer) {
            WinContainer->SetActive(true);
            StartRoutine(RemoveWinContainer());
        }
    }
    if (SceneChange::BackKeyPressed()) GoToScene("Menu");
}

void BalloonPop::PopBalloon(int BalloonID) {
    // Must come before the payment: Burst marks the balloon as popped, so a second tap on it stops
    // here and earns nothing.
    if (!CanPop(BalloonID)) return;
    // 2.
    PayStars(kStarsPerBalloon);
    ++popcounter;
    // 3., 4.
    Burst(BalloonID, [this](RectTransform* star, float delay) { StartRoutine(MoveStar(star, delay)); });
    PlayClip(0);
}

// Only the picture of the payment; PopBalloon has already added the stars when the flight starts.
Routine BalloonPop::MoveStar(RectTransform* myStar, float delay) {
    return StarBurst::Fly(myStar, starTarget, delay, star_flights::kBonus);
}

void BalloonPop::RunButs() {
    // 1. The whole round's pops at once.
    SetQuest("11", popcounter, 50);
    // 2.
    if (adManager) adManager->ShowAd("Banner");
    // 3.
    if (Animator* a = At(finalButs, isEventVariant() ? 1 : 0)) a->Play("FinalButsMove");
}

void BalloonPop::WatchAd() {
    if (!adManager) return;
    ShowInter = false;
    adManager->ShowAd("Rewarded");
    CheckReward = true;
}

Routine BalloonPop::RemoveWinContainer() {
    co_await WaitForSeconds(2);
    if (WinContainer) WinContainer->SetActive(false);
}

void BalloonPop::GoToScene(const std::string& SceneName) {
    SceneChangeRow row;
    // SceneName is captured by copy, because the reference may be to a temporary, as with "Menu"
    // from Update.
    row.ownSteps = [this, SceneName] {
        const PrefsBatch batch;
        PlayerPrefs::SetInt("Stars", Stars);
        // The truck screen then leads straight on to the next race.
        if (SceneName == "SelectTruck") PlayerPrefs::SetInt("NextLevel", 1);
    };
    // WatchAd clears ShowInter, so a child who asked for the rewarded advert gets no second one on
    // leaving.
    if (ShowInter && adManager) row.interstitial = [this] { adManager->ShowAd("Interstitial"); };
    row.tapSound = [this] { PlayClip(1); };
    row.endOfFrameWait = true;
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
