#include "Scripts/ClawGameManager.h"

#include <algorithm>

#include "Scripts/Cars.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {
ClawRules PrizeMachineRules() {
    ClawRules r;
    r.questKind = "8";
    r.questBeforeWait = true;
    r.hideBackAtFinish = false;
    r.interstitialOnLeave = false;
    r.endOfFrameWait = false;
    r.backScene = "Menu";
    return r;
}
}  // namespace

ClawGameManager::ClawGameManager() : ClawMachine(PrizeMachineRules()) {}

void ClawGameManager::ShowCoins() {
    if (coinTxt) coinTxt->SetText(Localization::FormatInt(Coins));
}

void ClawGameManager::SetUpPrizes() {
    // 2.
    Coins = PlayerPrefs::GetInt("Coins", 0);
    CarString = PlayerPrefs::GetString("CarString", "");
    CarSplit = SplitList(CarString);
    NumCars = PlayerPrefs::GetInt("NumCars", 128);
    ShowCoins();
    // Only trucks that have a picture can be prizes: odd saved counts never reach past the catalogue.
    const int catalogue = Trucks ? Trucks->Count() : 0;
    const int count = std::min(NumCars, catalogue);
    auto show = [&](int prize, int truck) {
        setTruckID[prize] = truck;
        if (prize < static_cast<int>(PrizesImages.size()) && PrizesImages[prize] && truck < catalogue)
            PrizesImages[prize]->SetSprite(Trucks->carSpritesA[truck]);
    };
    // 3. Trucks not owned yet, in truck-number order.
    int i = 0;
    for (int n = 0; n < count && i < kPrizeCount; ++n)
        if (n < static_cast<int>(CarSplit.size()) && CarSplit[n] == "0") show(i++, n);
    // 4. The rest: any truck, owned or not, repeats allowed.
    for (int j = i; j < kPrizeCount; ++j) show(j, count > 0 ? Random::Range(0, count) : 0);
}

void ClawGameManager::PayForGrab() {
    // The machine is only offered with a coin; a turn reached without one still grabs, and the
    // balance never goes below nothing.
    Coins = std::max(0, SaturatingAdd(Coins, -1));
    PlayerPrefs::SetInt("Coins", Coins);
    ShowCoins();
}

void ClawGameManager::Award(int GrabID) {
    if (GrabID < 0 || GrabID >= kPrizeCount) return;
    // 1.-2. The truck won is the child's own; the list keeps its length.
    const int n = setTruckID[GrabID];
    if (n < static_cast<int>(CarSplit.size())) CarSplit[n] = "1";
    CarString = JoinList(CarSplit);
    const platform::PrefsBatch batch;  // the truck won and its selection land together
    PlayerPrefs::SetString("CarString", CarString);
    // 3. And it is the truck of the next race.
    PlayerPrefs::SetInt("TruckID", n);
}

}  // namespace game
