/*
 * Runs the garage, where one grid serves three lists, trucks, wheels and antennas, picked by
 * SelectType 0, 1 or 2. Each list has a previewed id, a chosen id in its Tmp field, a page and
 * ownership flags. DoTruck moves the preview, and the choice too when the item is owned;
 * BuyContent, or a reward collected in Update, turns a locked item into the choice through Unlock.
 * GoToScene saves only the choices. AllowScroll gates the taps, page turns and purchases.
 */
#include "Scripts/SelectTruck.h"

#include <algorithm>

#include "Scripts/AdManager.h"
#include "Scripts/Cars.h"
#include "Scripts/ClipList.h"
#include "Scripts/Linked.h"
#include "Scripts/PagedGrid.h"
#include "Scripts/RaceFlow.h"
#include "Scripts/RewardedUnlock.h"
#include "Scripts/TruckBlink.h"
#include "Scripts/TruckPrices.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {

constexpr int kPerPage = PagedGrid::kTrucksPerPage;
constexpr int kItemPrice = TruckPrices::kGarageItemPrice;
// Indexed by list, so the order has to match SelectType: trucks, wheels, antennas.
const char* const kFlagKeys[3] = {"CarString", "WheelString", "AntenaString"};

void SetText(Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Sets both looks and scale in either case, so calling it for a whole page also undoes the
// previous highlight.
void Highlight(Image* bg, bool previewed, const std::array<const Sprite*, 2>& looks) {
    if (!bg) return;
    bg->SetSprite(looks[previewed ? 1 : 0]);
    const float s = previewed ? 1.2f : 1.f;
    bg->transform().SetLocalScale({s, s, 1});
}

}  // namespace

void SelectTruck::PlayClip(int index) {
    PlayListed(audioSource, audioClip, index);
}

void SelectTruck::ShowStars() {
    if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
}

// Returns the field itself, so the paging helpers work on the page of the right list. Any value
// other than 0 or 1 means the antennas, here and in the other lookups by list.
int& SelectTruck::PageOf(int tab) { return tab == 0 ? PageIDA : (tab == 1 ? PageIDB : PageIDC); }
// Wheels and antennas have the same number of items, so they share PagesB and NumItems.
int SelectTruck::PageCountOf(int tab) const { return tab == 0 ? Pages : PagesB; }
int SelectTruck::ItemCountOf(int tab) const { return tab == 0 ? NumCars : NumItems; }
OwnedFlags& SelectTruck::FlagsOf(int tab) { return tab == 0 ? CarSplit : (tab == 1 ? WheelSplit : AntenaSplit); }
// The preview may be an item that is still locked; the Tmp fields hold the choice.
int SelectTruck::PreviewOf(int tab) const { return tab == 0 ? TruckID : (tab == 1 ? WheelID : AntenaID); }

// TruckSprites is also what FixedUpdate blinks with, so the blink follows the truck set here.
void SelectTruck::ShowTruck(int k) {
    if (!Trucks) return;
    TruckSprites = TruckPicture::Pair(*Trucks, k);
    for (Image* img : MainTruckImg) TruckPicture::Show(img, TruckSprites[0]);
}

void SelectTruck::ShowWheel(int w) {
    if (!Trucks) return;
    for (Image* img : MainWheelImg) TruckPicture::Show(img, TruckPicture::Wheel(*Trucks, w));
}

void SelectTruck::ShowAntenna(int a) {
    if (!Trucks) return;
    TruckPicture::Show(MainAntenaImg[0], TruckPicture::OnTruck(*Trucks, a, NoAntena));
    TruckPicture::Show(MainAntenaImg[1], TruckPicture::Antenna(*Trucks, a));
}

void SelectTruck::Start() {
    // 1.
    PageIDA = PlayerPrefs::GetInt("PageIDA", 0);
    PageIDB = PlayerPrefs::GetInt("PageIDB", 0);
    PageIDC = PlayerPrefs::GetInt("PageIDC", 0);
    TruckID = PlayerPrefs::GetInt("TruckID", 0);
    Stars = PlayerPrefs::GetInt("Stars", 0);
    WheelID = PlayerPrefs::GetInt("WheelID", 0);
    AntenaID = PlayerPrefs::GetInt("AntenaID", 0);
    NextLevel = PlayerPrefs::GetInt("NextLevel", 0);
    ShowStars();
    // 2.
    AntenaTmp = AntenaID;
    WheelTmp = WheelID;
    TruckTmp = TruckID;
    tmpPageIDA = PageIDA;
    tmpPageIDB = PageIDB;
    tmpPageIDC = PageIDC;
    // 4. (before the lists: the truck list is as long as the trucks there are pictures of)
    NumCars = PlayerPrefs::GetInt("NumCars", 128);
    if (Trucks) NumCars = std::clamp(NumCars, 0, Trucks->Count());
    Pages = PagedGrid::PageCount(NumCars, kPerPage);
    // 3.
    AntenaSplit = OwnedFlags::Read("AntenaString", OwnedFlags::Fresh(NumItems, 1), NumItems);
    WheelSplit = OwnedFlags::Read("WheelString", OwnedFlags::Fresh(NumItems, 1), NumItems);
    CarSplit = OwnedFlags::Read("CarString", "", NumCars);
    // 5. - 7.
    TruckPrices = TruckPrices::Build(NumCars, TruckPrices::kLatePriceGarage);
    ShowTruck(TruckID);
    ShowWheel(WheelID);
    ShowAntenna(AntenaID);
    if (Trucks) TruckPicture::PlaceMount(Antena, *Trucks, TruckID, mountScale);
    // Null is an ordinary state for the manager: SetButtons, ShowPrice and WatchAd each test for
    // it.
    adManager = RewardedUnlock::Find(PlayerPrefs::GetInt("ShowAds", 1));
    // 8., 9.
    SetUpIcons();
    if (scrollRect) scrollRect->onValueChanged.AddListener([this](Vec2 p) { OnValueChange(p); });
    // 10.
    if (bots && canvas) {
        const float H = canvas->size().y;
        // The height follows the canvas: with H = 1600, y is (1600 - 600) * -0.5 - 600 + 150 =
        // -950.
        bots->SetAnchoredPosition({bots->anchoredPosition().x, (H - 600) * -0.5f - 600 + 150});
    }
}

// The last button also needs an advert manager, so a caller may ask for it without testing whether
// adverts are on.
void SelectTruck::SetButtons(bool but0, bool but1, bool but2, bool but3) {
    const bool flags[4] = {but0, but1, but2, but3 && adManager != nullptr};
    for (int k = 0; k < 4; ++k) SetShown(SelectionButs[k], flags[k]);
}

// Draws the open list's page afresh: arrows, item pictures, padlocks and highlight. Start and
// SetSelectionType call it directly, and the slide gets it as a callback.
void SelectTruck::SetUpIcons() {
    const int p = PageOf(SelectType);
    const int P = PageCountOf(SelectType);
    const int N = ItemCountOf(SelectType);
    const int v = PreviewOf(SelectType);
    const OwnedFlags& F = FlagsOf(SelectType);
    // 1., 2.
    PagedGrid::ShowArrows(LeftRightBut[0], LeftRightBut[1], p, P);
    // The six arrow pictures come in pairs, one pair to a list: k / 2 runs 0, 0, 1, 1, 2, 2, so
    // with the wheels open pictures 2 and 3 show.
    for (int k = 0; k < 6; ++k) SetShown(LeftRightButImg[k], k / 2 == SelectType);
    // 3.
    for (int i = 0; i < kSlots; ++i) {
        // Each slot holds a picture for all three lists. They are switched before the range check,
        // so that an empty slot also drops the picture of the list shown before.
        SetShown(TruckImg[i] ? &TruckImg[i]->gameObject() : nullptr, SelectType == 0);
        SetShown(WheelImg[i] ? &WheelImg[i]->gameObject() : nullptr, SelectType == 1);
        SetShown(AntenaImg[i] ? &AntenaImg[i]->gameObject() : nullptr, SelectType == 2);
        // Widened before the multiplication, so an extreme saved page fails the range check
        // instead of overflowing.
        const long long k = i + static_cast<long long>(kPerPage) * p;
        GameObject* slot = SelectedImg[i] ? &SelectedImg[i]->gameObject() : nullptr;
        // Odd saved pages (below the first, beyond the last) show empty slots.
        if (k < 0 || k >= N) {
            SetShown(slot, false);
            continue;
        }
        SetShown(slot, true);
        const int item = static_cast<int>(k);
        if (Trucks) {
            if (SelectType == 0 && TruckImg[i]) TruckImg[i]->SetSprite(TruckPicture::Pair(*Trucks, item)[0]);
            if (SelectType == 1 && WheelImg[i]) WheelImg[i]->SetSprite(TruckPicture::Wheel(*Trucks, item));
            if (SelectType == 2 && AntenaImg[i]) AntenaImg[i]->SetSprite(TruckPicture::Antenna(*Trucks, item));
        }
        SetShown(Padlock[i], !F.Owned(item));
        // Compared with the preview, not the choice, so a locked item being looked at is the one
        // lit up.
        Highlight(SelectedImg[i], item == v, ImgBG);
    }
}

void SelectTruck::SetSelectionType(int SelectionType) {
    if (!AllowScroll || SelectionType < 0 || SelectionType > 2) return;
    // 1.
    PlayClip(1);
    // A tap on the list already open only clicks: its preview and price panel stay as they are.
    if (SelectionType == SelectType) return;
    // 2.
    SelectType = SelectionType;
    if (anim) anim->SetInteger("BGType", SelectType);
    // 3. The other two lists' previews go back to their choices.
    if (priceBG) priceBG->SetActive(false);
    SetButtons(true, true, false, false);
    // Only a list whose preview has strayed is redrawn. With truck 4 chosen and locked truck 9 on
    // show, opening the wheels sets TruckID back to 4 and shows truck 4 again.
    if (SelectType != 0 && TruckID != TruckTmp) {
        TruckID = TruckTmp;
        ShowTruck(TruckID);
    }
    if (SelectType != 1 && WheelID != WheelTmp) {
        WheelID = WheelTmp;
        ShowWheel(WheelID);
    }
    if (SelectType != 2 && AntenaID != AntenaTmp) {
        AntenaID = AntenaTmp;
        ShowAntenna(AntenaID);
    }
    // The antenna's mount depends on the truck, so it goes back to its place on the chosen one.
    if (SelectType != 0 && Trucks) TruckPicture::PlaceMount(Antena, *Trucks, TruckTmp, mountScale);
    // 4.
    SetUpIcons();
}

// Fills the price panel for the previewed item, which DoTruck has found to be locked. Nothing is
// paid here; that is left to BuyContent. Trucks have a price each, while wheels and antennas share
// kItemPrice.
void SelectTruck::ShowPrice(int k) {
    const bool truck = SelectType == 0;
    const int price = truck ? TruckPrices::Of(TruckPrices, k) : kItemPrice;
    const char* what[3] = {"TRUCK", "WHEELS", "ANTENNA"};
    SetText(PriceTxt[0], "UNLOCK: " + std::to_string(price));
    // An equal balance is enough: 300 stars cover a price of 300. BuyContent draws the line at the
    // same point, so the unlock button is offered exactly when the stars suffice at the time of
    // the tap.
    const bool affordable = Stars >= price;
    if (affordable) {
        SetButtons(true, false, true, false);
        SetText(ButTxt[0], std::string("UNLOCK ") + what[SelectType]);
        SetText(ButTxt[1], std::to_string(price));
    } else {
        const char* prompt[3] = {"NOT ENOUGH STARS! WATCH A SHORT AD TO UNLOCK THIS TRUCK?",
                                 "NOT ENOUGH STARS! WATCH A SHORT AD TO UNLOCK THESE WHEELS?",
                                 "NOT ENOUGH STARS! WATCH A SHORT AD TO UNLOCK THIS ANTENNA?"};
        // With adverts off there is no advert to watch: the prompt points to the races instead.
        const char* noAdPrompt[3] = {"NOT ENOUGH STARS! WIN MORE IN A RACE TO UNLOCK THIS TRUCK.",
                                     "NOT ENOUGH STARS! WIN MORE IN A RACE TO UNLOCK THESE WHEELS.",
                                     "NOT ENOUGH STARS! WIN MORE IN A RACE TO UNLOCK THIS ANTENNA."};
        // The condition picks one of the two arrays and SelectType then picks the text, so both
        // arrays must keep the order of the lists.
        SetText(PriceTxt[1], (adManager ? prompt : noAdPrompt)[SelectType]);
        SetText(ButTxt[2], std::string("WATCH AD TO UNLOCK ") + what[SelectType]);
        SetButtons(!truck, false, false, true);
    }
    // The price stands at y = 40 while the prompt is shown with it, and at y = 0 alone.
    if (PriceTxt[0]) PriceTxt[0]->rectTransform()->SetAnchoredPosition(affordable ? Vec2{-30, 0} : Vec2{-30, 40});
    SetShown(PriceTxt[1] ? &PriceTxt[1]->gameObject() : nullptr, !affordable);
    SetShown(priceBG, true);
}

// Shows the tapped item on the truck at once, owned or not, and spends nothing. Ownership decides
// whether it also becomes the choice or brings up the price. Slot 3 on page 1 is item 3 + 15 = 18.
void SelectTruck::DoTruck(int TruckTap) {
    if (!AllowScroll || TruckTap < 0 || TruckTap >= kSlots) return;
    const int p = PageOf(SelectType);
    const long long kk = TruckTap + static_cast<long long>(kPerPage) * p;
    if (kk < 0 || kk >= ItemCountOf(SelectType)) return;  // an empty slot holds nothing to tap
    const int k = static_cast<int>(kk);
    // 1.
    if (SelectType == 0) {
        PlayClip(1);
        TruckID = k;
        ShowTruck(k);
    } else if (SelectType == 1) {
        PlayClip(2);
        WheelID = k;
        ShowWheel(k);
    } else {
        AntenaID = k;
        if (k != 0) PlayClip(3);
        ShowAntenna(k);
    }
    // 2.
    if (!FlagsOf(SelectType).Owned(k)) {
        ShowPrice(k);
    } else {
        SetButtons(true, true, false, false);
        SetShown(priceBG, false);
        if (SelectType == 0) {
            TruckTmp = k;
            // The page is noted together with the choice, so the page saved on leaving is the one
            // where the item was chosen, not one merely turned to later.
            tmpPageIDA = p;
        } else if (SelectType == 1) {
            WheelTmp = k;
            tmpPageIDB = p;
        } else {
            AntenaTmp = k;
            tmpPageIDC = p;
        }
    }
    // 3.
    if (SelectType == 0 && Trucks) TruckPicture::PlaceMount(Antena, *Trucks, TruckID, mountScale);
    // 4.
    for (int i = 0; i < kSlots; ++i) Highlight(SelectedImg[i], i + kPerPage * p == k, ImgBG);
}

// The shared end of both ways to get an item, by stars or by advert. It changes the choice, the
// flags in memory and the screen; storing the flag list is left to the caller.
void SelectTruck::Unlock(int k, int tab, int page) {
    if (tab == 0) {
        TruckTmp = k;
        tmpPageIDA = page;
    } else if (tab == 1) {
        WheelTmp = k;
        tmpPageIDB = page;
    } else {
        AntenaTmp = k;
        tmpPageIDC = page;
    }
    FlagsOf(tab).Own(k);
    SetButtons(true, true, false, false);
    SetShown(priceBG, false);
    const int slot = k - kPerPage * page;
    // The list and page come as arguments because a reward may arrive after another list was
    // opened. The padlock is touched only if this list is on screen and the item is on the given
    // page: item 18 with page 1 is slot 3, with page 0 it is outside the slots.
    if (tab == SelectType && slot >= 0 && slot < kSlots) SetShown(Padlock[slot], false);
    PlayClip(4);
}

void SelectTruck::BuyContent() {
    if (!AllowScroll) return;
    // The item bought is the preview, that is, the one last tapped in the open list.
    const int k = PreviewOf(SelectType);
    const int p = PageOf(SelectType);
    // An unlock button left over for an item already owned, or an id from odd saved data, buys nothing.
    if (FlagsOf(SelectType).Owned(k) || k < 0 || k >= ItemCountOf(SelectType)) return;
    const int price = SelectType == 0 ? TruckPrices::Of(TruckPrices, k) : kItemPrice;
    // The balance is tested again at the moment of paying, which keeps it from going below zero:
    // 500 stars less a price of 300 leave 200.
    if (Stars < price) return;
    PlayClip(1);
    Stars -= price;
    ShowStars();
    Unlock(k, SelectType, p);
    // The stars paid and the item unlocked land together.
    const platform::PrefsBatch batch;
    // Both writes have to stay below the batch object and inside its scope, which ends with the
    // method.
    PlayerPrefs::SetInt("Stars", Stars);
    PlayerPrefs::SetString(kFlagKeys[SelectType], FlagsOf(SelectType).Join(SelectType == 0 ? -1 : NumItems));
}

void SelectTruck::WatchAd() {
    if (!AllowScroll || !adManager) return;
    // The item and its list are noted now, since the preview and the open list may have changed by
    // the time Update collects the reward.
    ItemReward = PreviewOf(SelectType);
    ItemRewardType = SelectType;
    RewardedUnlock::Request(adManager, CheckReward, RewardRequest);
}

void SelectTruck::Update() {
    if (!RewardedUnlock::Collect(adManager, CheckReward, RewardRequest)) return;
    const int tab = ItemRewardType;
    const int k = ItemReward;
    // The item may have been bought with stars while the advert was pending. Then, or for an id
    // outside the list, the reward changes and saves nothing.
    if (FlagsOf(tab).Owned(k) || k < 0 || k >= ItemCountOf(tab)) return;
    Unlock(k, tab, PageOf(tab));
    // No stars are spent on this path, so the flag list is the one thing to store, under the key
    // of the rewarded list and not of the open one.
    PlayerPrefs::SetString(kFlagKeys[tab], FlagsOf(tab).Join(tab == 0 ? -1 : NumItems));
}

void SelectTruck::MoveLeftRight(int Movement) {
    if (!AllowScroll) return;
    PlayClip(1);
    // Turns only the open list's page, before the slide starts, so that the redraw during the
    // slide finds the new page.
    PagedGrid::TurnByArrow(PageOf(SelectType), PageCountOf(SelectType), Movement);
    StartRoutine(LerpPage(Movement));
}

void SelectTruck::endDrag() {
    if (!AllowScroll) return;
    // scrollX is the content position OnValueChange last noted; the direction worked out from it
    // drives the slide.
    const int direction = PagedGrid::TurnByDrag(PageOf(SelectType), PageCountOf(SelectType), scrollX);
    StartRoutine(LerpPage(direction));
}

void SelectTruck::OnValueChange(Vec2) {
    if (scrollContent) scrollX = scrollContent->anchoredPosition().x;
}

// The slide is given the address of AllowScroll and callbacks that hold this screen, so it must
// not outlive the screen.
Routine SelectTruck::LerpPage(int Direction) {
    return PagedGrid::Slide(Direction, {scrollRect, scrollContent, &AllowScroll, [this] { PlayClip(0); },
                                        [this] { SetUpIcons(); }});
}

// Blinks whichever truck is on show, previewed or chosen, and only in the first of the truck
// images.
void SelectTruck::FixedUpdate() { TruckBlink::Step(blinkCounter, MainTruckImg[0], TruckSprites); }

void SelectTruck::GoToScene(std::string SceneName) {
    // AllowScroll is also the guard for leaving: once it is closed below, a second call ends here.
    if (!AllowScroll) return;
    // A screen missing from this build: nothing is saved or stopped, and the taps stay open.
    if (!RaceFlow::InBuild(SceneName, NextLevel)) return;
    // Only choices are saved: a locked truck that was only looked at is not.
    {
        const platform::PrefsBatch batch;
        PlayerPrefs::SetInt("WheelID", WheelTmp);
        PlayerPrefs::SetInt("AntenaID", AntenaTmp);
        PlayerPrefs::SetInt("TruckID", TruckTmp);
        PlayerPrefs::SetInt("PageIDA", tmpPageIDA);
        PlayerPrefs::SetInt("PageIDB", tmpPageIDB);
        PlayerPrefs::SetInt("PageIDC", tmpPageIDC);
    }
    AllowScroll = false;
    // Started after the preferences are written, so the scene change goes ahead with the new
    // choices already stored.
    StartRoutine(RaceFlow::GoScene(SceneName, NextLevel, false));
    PlayClip(1);
}

}  // namespace game
