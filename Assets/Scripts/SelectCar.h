#pragma once
// The car selection of the race flow (scene "SelectTruck"): trucks on pages of 15, each locked one
// under a padlock with its price. One tap on an affordable locked truck unlocks it; without the
// stars an unlock panel offers a rewarded advert. A tapped owned truck is chosen: its icon grows,
// the grid fades, the truck drives in on spinning wheels, the buttons fade in and a loading bar
// fills for 5 s, after which the screen goes on towards the race by itself.
#include <array>
#include <string>
#include <vector>

#include "Scripts/OwnedFlags.h"
#include "Scripts/TruckPicture.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class AudioClip;
class AudioSource;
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

class SelectCar : public platform::Behaviour {
public:
    static constexpr int kSlots = 15;

    const Cars* Trucks = nullptr;
    platform::RectTransform* bots = nullptr;
    std::array<platform::Image*, kSlots> TruckImg{};
    std::array<platform::Image*, kSlots> SelectedImg{};
    std::array<platform::GameObject*, kSlots> Padlock{};
    std::array<platform::Text*, kSlots> TruckPriceTxt{};
    std::array<const platform::Sprite*, 2> ImgBG{};  // [0] locked, [1] owned
    platform::RectTransform* MainTruck = nullptr;
    platform::Image* MainTruckImg = nullptr;
    std::array<platform::Image*, 3> MainWheelImg{};
    std::array<platform::Image*, 2> MainAntenaImg{};
    platform::RectTransform* Antena = nullptr;
    AntennaMountScale mountScale;
    const platform::Sprite* NoAntena = nullptr;
    std::array<const platform::Sprite*, 2> TruckSprites{};
    platform::RectTransform* canvas = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* scrollContent = nullptr;
    std::array<platform::GameObject*, 2> LeftRightBut{};
    platform::AudioSource* audioSource = nullptr;
    // [0] page slide, [1] tap, [2] truck unlocked, [3] truck starts, [4] not enough stars
    std::vector<const platform::AudioClip*> audioClip;
    platform::Image* LoadFill = nullptr;
    platform::Text* starTxt = nullptr;
    platform::CanvasGroup* scrollGroup = nullptr;
    platform::CanvasGroup* butGroup = nullptr;
    platform::CanvasGroup* unlockGroup = nullptr;
    std::array<platform::GameObject*, 2> unlockButs{};  // [1] watch advert, [0] the other button
    platform::Vec2 unlockButNoAds{0, -470};             // where [0] goes when there are no adverts
    std::array<platform::GameObject*, 2> AdTxt{};
    platform::Text* unlockPriceTxt = nullptr;           // the price the panel names
    platform::GameObject* shopGroup = nullptr;          // the star window of this scene's parental gate
    AdManager* adManager = nullptr;
    bool AllowScroll = true;
    float scrollX = 0;
    OwnedFlags CarSplit;
    std::vector<int> TruckPrices;
    int blinkCounter = 0;
    int PageID = 0;
    int Pages = 1;
    int TruckID = 0;
    int WheelID = 0, AntenaID = 0;
    int Stars = 0;
    int NumCars = 0;
    int NextLevel = 0;
    bool AllowTap = true;
    bool CarRunning = false;
    int ShowAds = 1;
    bool CheckReward = false;
    int RewardRequest = 0;  // which rewarded request is this screen's
    int TruckReward = 0;

    void DoTruck(int TruckTap);
    void MoveLeftRight(int Movement);
    void endDrag();
    void WatchAd();
    void CloseShop();
    void GoToScene(std::string SceneName);
    void SetStars(int Amt);
    void OnValueChange(platform::Vec2 position);
    void SetUpIcons();

protected:
    void Start() override;
    void Update() override;       // reward check, back key
    void FixedUpdate() override;  // blink

private:
    platform::Routine TruckSelected();
    platform::Routine ShowUnlock();
    platform::Routine LerpPage(int Direction);
    void UnlockRewardTruck();
    void SetQuest(const std::string& qID, int qAdd, int qProg);
    void PlayClip(int index);
    void ShowStars();
    void MarkOwned(int k);
};

}  // namespace game
