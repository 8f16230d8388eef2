/*
 * Drives the screen where stars buy wheel sets and antennas for the chosen truck. Start loads the
 * saved choice, stars and ownership flags and dresses the truck and the lists from them. Both tap
 * handlers lead to TapItem, which fits the item, sells it or opens the unlock panel; a reward
 * collected later in Update finishes through UnlockRewardItem. AllowTap is the guard they share,
 * false while the panel is up or a scene change runs. Ownership and stars are saved at the
 * purchase, the chosen ids only when leaving through GoToScene.
 */
#include "Scripts/WheelAntena.h"

#include "Scripts/AdManager.h"
#include "Scripts/Cars.h"
#include "Scripts/ClipList.h"
#include "Scripts/Linked.h"
#include "Scripts/QuestRecord.h"
#include "Scripts/RaceFlow.h"
#include "Scripts/RewardedUnlock.h"
#include "Scripts/SceneChange.h"
#include "Scripts/TruckBlink.h"
#include "Scripts/UnlockPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

void WheelAntena::PlayClip(int index) {
    PlayListed(audioSource, audioClip, index);
}

void WheelAntena::ShowStars() {
    if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
}

void WheelAntena::SetQuest(const std::string& qID, int qAdd, int qProg) { quest::SetQuest(qID, qAdd, qProg); }

void WheelAntena::FitWheel(int w) {
    if (!Trucks) return;
    for (Image* img : MainWheelImg) TruckPicture::Show(img, TruckPicture::Wheel(*Trucks, w));
}

void WheelAntena::FitAntenna(int a) {
    if (Trucks) TruckPicture::Show(MainAntenaImg, TruckPicture::OnTruck(*Trucks, a, NoAntena));
}

void WheelAntena::MarkOwned(bool wheel, int i) {
    if (GameObject* lock = At(wheel ? PadlockWheels : PadlockAntena, i)) lock->SetActive(false);
    if (Image* bg = At(wheel ? SelectedWheels : SelectedAntena, i)) bg->SetSprite(ImgBG[1]);
}

void WheelAntena::Start() {
    // 1.
    TruckID = PlayerPrefs::GetInt("TruckID", 0);
    WheelID = PlayerPrefs::GetInt("WheelID", 0);
    AntenaID = PlayerPrefs::GetInt("AntenaID", 0);
    Stars = PlayerPrefs::GetInt("Stars", 0);
    NextLevel = PlayerPrefs::GetInt("NextLevel", 0);
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    // 2.
    adManager = RewardedUnlock::Find(ShowAds);
    if (!adManager) {
        if (AdBut) AdBut->SetActive(false);
        if (AdTxt) AdTxt->SetActive(false);
    }
    // 3.
    AntenaSplit = OwnedFlags::Read("AntenaString", OwnedFlags::Fresh(kItems, 1), kItems);
    WheelSplit = OwnedFlags::Read("WheelString", OwnedFlags::Fresh(kItems, 5), kItems);
    // 4.
    ShowStars();
    // 5., 6.
    if (Trucks) {
        TruckSprites = TruckPicture::Pair(*Trucks, TruckID);
        TruckPicture::Show(MainTruckImg, TruckSprites[0]);
        FitWheel(WheelID);
        if (MainAntenaImg) TruckPicture::PlaceMount(MainAntenaImg->rectTransform(), *Trucks, TruckID, mountScale);
        FitAntenna(AntenaID);
    }
    // 7.
    if (bots && canvas) {
        const float H = canvas->size().y;
        // For a canvas height of 1080, y becomes -385 - 310 + 250 = -445; x is kept.
        bots->SetAnchoredPosition({bots->anchoredPosition().x, (H - 310) * -0.5f - 310 + 250});
    }
    // 8.
    for (int i = 0; i < kItems; ++i) {
        if (WheelSplit.Owned(i)) MarkOwned(true, i);
        if (AntenaSplit.Owned(i)) MarkOwned(false, i);
    }
}

void WheelAntena::TapWheel(int myWheelID) { TapItem(true, myWheelID); }

void WheelAntena::TapAntena(int myAntenaID) { TapItem(false, myAntenaID); }

// A wheel and an antenna are bought alike; they differ in their sound, their list and their quest.
void WheelAntena::TapItem(bool wheel, int item) {
    if (!AllowTap || item < 0 || item >= kItems) return;
    // References, so that the choice and the ownership written below land in the wheel or antenna
    // members themselves.
    OwnedFlags& split = wheel ? WheelSplit : AntenaSplit;
    int& chosen = wheel ? WheelID : AntenaID;
    const int fitClip = wheel ? 2 : 3;
    const auto fit = [&] { wheel ? FitWheel(item) : FitAntenna(item); };
    if (split.Owned(item)) {
        chosen = item;
        PlayClip(0);
        PlayClip(fitClip);
        fit();
    } else if (Stars < kPrice) {
        PlayClip(1);
        AllowTap = false;
        // The reward arrives in a later Update, so the item and its kind are kept here for
        // UnlockRewardItem.
        ItemReward = item;
        ItemRewardType = wheel ? 0 : 1;
        StartRoutine(ShowUnlock());
    } else {
        chosen = item;
        fit();
        // Reached only with at least kPrice stars, so the balance cannot drop below 0: 250 leaves
        // 0, while 249 takes the branch above.
        Stars -= kPrice;
        ShowStars();
        PlayClip(fitClip);
        PlayClip(4);
        MarkOwned(wheel, item);
        split.Own(item);
        // The item unlocked, the stars paid and the quest count land together.
        const platform::PrefsBatch batch;
        // Join has to follow Own, or the saved list would lack the new item.
        PlayerPrefs::SetString(wheel ? "WheelString" : "AntenaString", split.Join(kItems));
        PlayerPrefs::SetInt("Stars", Stars);
        SetQuest(wheel ? "9" : "10", 1, 1);
    }
}

Routine WheelAntena::ShowUnlock() { return UnlockPanel::Show(unlockGroup, &AllowTap); }

void WheelAntena::CloseShop() {
    PlayClip(0);
    // Stopped first: a ShowUnlock left waiting would, at the end of its 5 s, hide a panel opened
    // since and open the taps again. A stopped routine never hands the guard back, so AllowTap is
    // set by hand below.
    StopAllRoutines();
    UnlockPanel::Close(unlockGroup);
    AllowTap = true;
}

void WheelAntena::WatchAd() { RewardedUnlock::Request(adManager, CheckReward, RewardRequest); }

void WheelAntena::UnlockRewardItem() {
    const int item = ItemReward;
    if (ItemRewardType == 1) {
        // The whole block hangs on Own returning true, so an item it refuses brings no sound, save
        // or quest count. No stars are taken on this path.
        if (AntenaSplit.Own(item)) {
            AntenaID = item;
            FitAntenna(item);
            PlayClip(3);
            PlayClip(4);
            MarkOwned(false, item);
            PlayerPrefs::SetString("AntenaString", AntenaSplit.Join(kItems));
            SetQuest("10", 1, 1);
        }
    } else if (WheelSplit.Own(item)) {
        WheelID = item;
        FitWheel(item);
        PlayClip(2);
        PlayClip(4);
        MarkOwned(true, item);
        PlayerPrefs::SetString("WheelString", WheelSplit.Join(kItems));
        SetQuest("9", 1, 1);
    }
    // Done whether or not an item was unlocked, so the panel cannot stay up with the taps shut.
    StopAllRoutines();
    UnlockPanel::Close(unlockGroup);
    AllowTap = true;
}

void WheelAntena::Update() {
    if (RewardedUnlock::Collect(adManager, CheckReward, RewardRequest)) UnlockRewardItem();
    if (SceneChange::BackKeyPressed()) {
        // The panel comes first because GoToScene returns at once while AllowTap is false.
        if (UnlockPanel::IsUp(unlockGroup))
            CloseShop();
        else
            GoToScene("Menu");
    }
}

void WheelAntena::FixedUpdate() { TruckBlink::Step(blinkCounter, MainTruckImg, TruckSprites); }

void WheelAntena::GoToScene(std::string SceneName) {
    if (!AllowTap) return;
    // A screen missing from this build: nothing is saved or stopped, and the taps stay open.
    if (!RaceFlow::InBuild(SceneName, NextLevel)) return;
    {
        const platform::PrefsBatch batch;
        PlayerPrefs::SetInt("WheelID", WheelID);
        PlayerPrefs::SetInt("AntenaID", AntenaID);
    }
    // Before StartRoutine, since stopping afterwards would end the scene change too. AllowTap then
    // goes false, which turns away further taps while the change runs.
    StopAllRoutines();
    AllowTap = false;
    PlayClip(1);
    StartRoutine(RaceFlow::GoScene(SceneName, NextLevel, true));
}

}  // namespace game
