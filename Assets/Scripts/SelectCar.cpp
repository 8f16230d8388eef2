/*
 * Runs the truck grid from the saved state to the race. Start reads the preferences, builds
 * ownership and prices and draws one page; DoTruck then chooses an owned truck, buys an affordable
 * one or opens the unlock panel. Choosing starts TruckSelected, which plays its timed steps and
 * ends in GoToScene. AllowScroll shuts out taps and page turns while the panel or the drive-in is
 * up, and AllowTap lets a single departure through. Update collects advert rewards and answers the
 * back key.
 */
#include "Scripts/SelectCar.h"

#include <algorithm>

#include "Scripts/AdManager.h"
#include "Scripts/Cars.h"
#include "Scripts/ClipList.h"
#include "Scripts/PagedGrid.h"
#include "Scripts/QuestRecord.h"
#include "Scripts/RaceFlow.h"
#include "Scripts/RewardedUnlock.h"
#include "Scripts/SceneChange.h"
#include "Scripts/TruckBlink.h"
#include "Scripts/TruckPrices.h"
#include "Scripts/UnlockPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {
constexpr int kPerPage = PagedGrid::kTrucksPerPage;
constexpr float kGrownSlot = 1.5f;
constexpr float kWheelSpin = -5;  // degrees per frame on the drive-in
}  // namespace

void SelectCar::PlayClip(int index) {
    PlayListed(audioSource, audioClip, index);
}

void SelectCar::ShowStars() {
    if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
}

void SelectCar::SetQuest(const std::string& qID, int qAdd, int qProg) { quest::SetQuest(qID, qAdd, qProg); }

void SelectCar::SetStars(int Amt) {
    Stars = Amt;
    ShowStars();
}

void SelectCar::Start() {
    // 1.
    TruckID = PlayerPrefs::GetInt("TruckID", 0);
    WheelID = PlayerPrefs::GetInt("WheelID", 0);
    AntenaID = PlayerPrefs::GetInt("AntenaID", 0);
    Stars = PlayerPrefs::GetInt("Stars", 0);
    NextLevel = PlayerPrefs::GetInt("NextLevel", 0);
    ShowStars();
    // 2. The list is as long as the trucks there are pictures of.
    NumCars = PlayerPrefs::GetInt("NumCars", 128);
    // NumCars has to be settled before the flags, prices and page count below, which are sized by
    // it. With 128 saved and 100 pictures it becomes 100.
    if (Trucks) NumCars = std::clamp(NumCars, 0, Trucks->Count());
    CarSplit = OwnedFlags::Read("CarString", "", NumCars);
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    // 3.
    adManager = RewardedUnlock::Find(ShowAds);
    if (adManager) {
        adManager->ShowAd("Banner");
    } else {
        if (unlockButs[0])
            if (auto* rt = unlockButs[0]->GetComponent<RectTransform>()) rt->SetAnchoredPosition(unlockButNoAds);
        for (GameObject* g : {unlockButs[1], AdTxt[0], AdTxt[1]})
            if (g) g->SetActive(false);
    }
    // 4., 5. The screen opens on the page of the current truck; an odd saved truck opens the
    // nearest page that holds trucks, never an empty one far past the last.
    TruckPrices = TruckPrices::Build(NumCars, TruckPrices::kLatePriceCarSelect);
    Pages = PagedGrid::PageCount(NumCars, kPerPage);
    // Truck 37 on pages of 15 opens page 37 / 15 = 2, which holds trucks 30 to 44. The clamp needs
    // Pages to be at least 1, or its upper bound would fall below its lower one.
    PageID = std::clamp(TruckID / kPerPage, 0, Pages - 1);
    // 6., 7.
    if (Trucks) {
        for (Image* img : MainWheelImg) TruckPicture::Show(img, TruckPicture::Wheel(*Trucks, WheelID));
        // For antenna 0, or an id that has no picture, the first image takes NoAntena and the
        // second falls back to antenna 1.
        if (AntenaID != 0 && TruckPicture::Antenna(*Trucks, AntenaID)) {
            for (Image* img : MainAntenaImg) TruckPicture::Show(img, TruckPicture::Antenna(*Trucks, AntenaID));
        } else {
            TruckPicture::Show(MainAntenaImg[0], NoAntena);
            TruckPicture::Show(MainAntenaImg[1], TruckPicture::Antenna(*Trucks, 1));
        }
        TruckPicture::PlaceMount(Antena, *Trucks, TruckID, mountScale);
    }
    // 8.
    SetUpIcons();
    if (scrollRect) scrollRect->onValueChanged.AddListener([this](Vec2 p) { OnValueChange(p); });
    // 9.
    if (bots && canvas) {
        const float H = canvas->size().y;
        // The height follows the canvas: with H = 1300, y is (1300 - 300) * -0.5 - 300 + 300 =
        // -500. x stays as the scene has it.
        bots->SetAnchoredPosition({bots->anchoredPosition().x, (H - 300) * -0.5f - 300 + 300});
    }
}

// Draws the page PageID points at. Start calls it once, and LerpPage hands it to the slide as a
// callback, so PageID must already be the new page when a slide begins.
void SelectCar::SetUpIcons() {
    PagedGrid::ShowArrows(LeftRightBut[0], LeftRightBut[1], PageID, Pages);
    for (int i = 0; i < kSlots; ++i) {
        // Widened before the multiplication, so an extreme page number fails the range check below
        // instead of overflowing an int.
        const long long k = i + static_cast<long long>(kPerPage) * PageID;
        GameObject* slot = SelectedImg[i] ? &SelectedImg[i]->gameObject() : nullptr;
        // A page from odd saved data (below the first, beyond the last) shows empty slots.
        if (k < 0 || k >= NumCars) {
            if (slot) slot->SetActive(false);
            continue;
        }
        if (slot) slot->SetActive(true);
        const int truck = static_cast<int>(k);
        if (TruckImg[i] && Trucks) TruckImg[i]->SetSprite(TruckPicture::Pair(*Trucks, truck)[0]);
        const bool locked = !CarSplit.Owned(truck);
        if (Padlock[i]) Padlock[i]->SetActive(locked);
        if (SelectedImg[i]) SelectedImg[i]->SetSprite(ImgBG[locked ? 0 : 1]);
        if (locked && TruckPriceTxt[i]) TruckPriceTxt[i]->SetText(std::to_string(TruckPrices::Of(TruckPrices, truck)));
    }
}

// Repaints one slot after an unlock, without redrawing the page. Truck 32 on page 2 gives 32 - 30
// = slot 2; a truck that is not on the current page falls outside the slots and nothing is
// painted.
void SelectCar::MarkOwned(int k) {
    const int slot = k - kPerPage * PageID;
    if (slot < 0 || slot >= kSlots) return;
    if (SelectedImg[slot]) SelectedImg[slot]->SetSprite(ImgBG[1]);
    if (Padlock[slot]) Padlock[slot]->SetActive(false);
}

// The argument is a slot on the page, not a truck: slot 3 on page 1 is truck 3 + 15 = 18. The tap
// then ends in one of three ways, for a truck that is owned, too dear or affordable.
void SelectCar::DoTruck(int TruckTap) {
    if (!AllowScroll || TruckTap < 0 || TruckTap >= kSlots) return;
    const long long kk = TruckTap + static_cast<long long>(kPerPage) * PageID;
    if (kk < 0 || kk >= NumCars) return;  // an empty slot holds no truck
    const int k = static_cast<int>(kk);
    const int price = TruckPrices::Of(TruckPrices, k);
    if (CarSplit.Owned(k)) {
        // 1.
        TruckID = k;
        // Scrolling, taps and the grid's own group are all shut here, and TruckSelected does not
        // open them again: a choice runs on towards the race.
        if (scrollRect) scrollRect->horizontal = false;
        if (SelectedImg[TruckTap]) SelectedImg[TruckTap]->transform().SetLocalScale({kGrownSlot, kGrownSlot, 1});
        AllowScroll = false;
        if (scrollGroup) scrollGroup->interactable = false;
        PlayClip(1);
        // 2.
        if (Trucks) {
            TruckSprites = TruckPicture::Pair(*Trucks, k);
            TruckPicture::Show(MainTruckImg, TruckSprites[0]);
            TruckPicture::PlaceMount(Antena, *Trucks, k, mountScale);
        }
        // 3.
        StartRoutine(TruckSelected());
        // Lets FixedUpdate blink the truck, so it comes after TruckSprites has been filled above.
        CarRunning = true;
    } else if (Stars < price) {
        PlayClip(4);
        AllowScroll = false;
        // Kept because the reward arrives later, through Update; UnlockRewardTruck then knows
        // which truck it is for.
        TruckReward = k;
        if (unlockPriceTxt) unlockPriceTxt->SetText(Localization::FormatInt(price));
        StartRoutine(ShowUnlock());
    } else {
        // 1. - 4. One tap unlocks; a second tap chooses.
        PlayClip(1);
        // The bought truck becomes the current one at once, but its id is saved only on leaving,
        // in GoToScene.
        TruckID = k;
        // The branch above has ruled out a price higher than the balance, so this cannot go below
        // zero: 500 stars and a price of 300 leave 200.
        Stars -= price;
        ShowStars();
        CarSplit.Own(k);
        MarkOwned(k);
        PlayClip(2);
        // The stars paid, the truck unlocked and the quest count land together.
        const platform::PrefsBatch batch;
        PlayerPrefs::SetInt("Stars", Stars);
        PlayerPrefs::SetString("CarString", CarSplit.Join());
        SetQuest("8", 1, 1);
    }
}

// Started by DoTruck for an owned truck. It can be ended at any of its waits by StopAllRoutines,
// which is how the back key cuts the drive-in or the loading bar short.
Routine SelectCar::TruckSelected() {
    // 1.
    PlayClip(3);
    co_await WaitForSeconds(0.5f);
    // 2. The grid fades away.
    for (float c = 0.5f; c > 0;) {
        c -= 2 * Time::deltaTime();
        if (scrollGroup) scrollGroup->alpha = std::max(c, 0.f);
        co_await NextFrame();
    }
    if (scrollGroup) scrollGroup->alpha = 0;
    // 3. The truck drives in on spinning wheels while the buttons fade in.
    const Vec2 from = MainTruck ? MainTruck->anchoredPosition() : Vec2{};
    for (float c = 0; c < 1;) {
        c += Time::deltaTime();
        const float t = std::clamp(c, 0.f, 1.f);
        if (MainTruck) MainTruck->SetAnchoredPosition({from.x + (0 - from.x) * t, from.y});
        // Two of the three wheel images turn; the third gets its picture in Start and is left
        // still here.
        for (int i = 0; i < 2; ++i)
            if (MainWheelImg[i]) {
                Transform& w = MainWheelImg[i]->transform();
                w.SetLocalRotation(w.localRotation() + kWheelSpin);
            }
        if (butGroup) butGroup->alpha = std::min(c, 1.f);
        co_await NextFrame();
    }
    // 4.
    if (butGroup) {
        butGroup->alpha = 1;
        butGroup->interactable = true;
        butGroup->blocksRaycasts = true;
    }
    if (MainTruck) MainTruck->SetAnchoredPosition({0, from.y});
    // 5. The loading bar; when it is full the race flow goes on by itself.
    for (float c = 0; c < 5;) {
        c += Time::deltaTime();
        // After 2.5 s the bar stands at 2.5 / 5 = 0.5. The min holds it at full when the last
        // frame overshoots 5 s.
        if (LoadFill) LoadFill->fillAmount = std::min(c / 5, 1.f);
        co_await NextFrame();
    }
    if (LoadFill) LoadFill->fillAmount = 1;
    // GoToScene stops all of this screen's routines, this one included, so the call has to stay
    // the last step.
    GoToScene("Game");
}

Routine SelectCar::ShowUnlock() { return UnlockPanel::Show(unlockGroup, &AllowScroll); }

// The panel's opening routine may still be running, so the routines are stopped before the panel
// is closed and taps are let in again.
void SelectCar::CloseShop() {
    PlayClip(1);
    StopAllRoutines();
    UnlockPanel::Close(unlockGroup);
    AllowScroll = true;
}

// Only places the request. CheckReward and RewardRequest carry it over to Update, which asks for
// the result each frame.
void SelectCar::WatchAd() { RewardedUnlock::Request(adManager, CheckReward, RewardRequest); }

// Called by Update once the reward is collected; no stars are taken. When Own returns false
// nothing is marked, saved or counted for the quest, but the panel still closes and taps open
// again.
void SelectCar::UnlockRewardTruck() {
    // 1. - 3.
    PlayClip(1);
    if (CarSplit.Own(TruckReward)) {
        TruckID = TruckReward;
        MarkOwned(TruckReward);
        PlayClip(2);
        PlayerPrefs::SetString("CarString", CarSplit.Join());
        SetQuest("8", 1, 1);
    }
    // 4.
    StopAllRoutines();
    UnlockPanel::Close(unlockGroup);
    AllowScroll = true;
}

void SelectCar::Update() {
    // Collected before the back key is looked at, so a reward and a back press in the same frame
    // both take effect.
    if (RewardedUnlock::Collect(adManager, CheckReward, RewardRequest)) UnlockRewardTruck();
    if (!SceneChange::BackKeyPressed()) return;
    // Back closes one layer at a time: the star window first, then the unlock panel, and with
    // neither up it leaves for the menu.
    if (shopGroup && shopGroup->activeSelf())
        shopGroup->SetActive(false);
    else if (UnlockPanel::IsUp(unlockGroup))
        CloseShop();
    else
        GoToScene("Menu");
}

void SelectCar::FixedUpdate() {
    if (CarRunning) TruckBlink::Step(blinkCounter, MainTruckImg, TruckSprites);
}

void SelectCar::MoveLeftRight(int Movement) {
    if (!AllowScroll) return;
    PlayClip(1);
    // The page turns before the slide starts, so the redraw done during the slide shows the new
    // page.
    PagedGrid::TurnByArrow(PageID, Pages, Movement);
    StartRoutine(LerpPage(Movement));
}

void SelectCar::endDrag() {
    if (!AllowScroll) return;
    // The direction comes from scrollX, the content position that OnValueChange last noted, and is
    // passed on to the slide.
    StartRoutine(LerpPage(PagedGrid::TurnByDrag(PageID, Pages, scrollX)));
}

void SelectCar::OnValueChange(Vec2) {
    if (scrollContent) scrollX = scrollContent->anchoredPosition().x;
}

Routine SelectCar::LerpPage(int Direction) {
    return PagedGrid::Slide(Direction, {scrollRect, scrollContent, &AllowScroll, [this] { PlayClip(0); },
                                        [this] { SetUpIcons(); }});
}

void SelectCar::GoToScene(std::string SceneName) {
    if (!AllowTap) return;
    // A screen missing from this build: nothing is saved or stopped, and the taps stay open.
    if (!RaceFlow::InBuild(SceneName, NextLevel)) return;
    // 1.
    StopAllRoutines();
    AllowTap = false;
    // 2. Leaving this screen ends any event race.
    {
        const platform::PrefsBatch batch;
        PlayerPrefs::SetInt("EventCar", -1);
        PlayerPrefs::SetInt("TruckID", TruckID);
        PlayerPrefs::SetInt("PageID", PageID);
    }
    // 3.
    StartRoutine(RaceFlow::GoScene(SceneName, NextLevel, true));
    PlayClip(1);
}

}  // namespace game
