#pragma once
// The garage: three tabs (trucks, wheel sets, antennas) over one large truck picture. Tapping an
// icon previews it on the truck; an owned item becomes the choice at once, a locked one brings up
// its price, and an unlock button when the stars are there. Leaving saves the choices (never a
// locked preview) with the page each was chosen on, and leads on towards the race.
#include <array>
#include <string>
#include <vector>

#include "Scripts/OwnedFlags.h"
#include "Scripts/TruckPicture.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Button;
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

class SelectTruck : public platform::Behaviour {
public:
    static constexpr int kSlots = 15;

    const Cars* Trucks = nullptr;
    platform::RectTransform* bots = nullptr;
    std::array<platform::Image*, kSlots> TruckImg{};
    std::array<platform::Image*, kSlots> WheelImg{};
    std::array<platform::Image*, kSlots> AntenaImg{};
    std::array<platform::Image*, kSlots> SelectedImg{};
    std::array<platform::GameObject*, kSlots> Padlock{};
    std::array<const platform::Sprite*, 2> ImgBG{};  // [0] normal, [1] the previewed item
    std::array<platform::Image*, 2> MainTruckImg{};
    std::array<platform::Image*, 3> MainWheelImg{};
    std::array<platform::Image*, 2> MainAntenaImg{};
    platform::RectTransform* Antena = nullptr;
    AntennaMountScale mountScale;
    const platform::Sprite* NoAntena = nullptr;
    std::array<const platform::Sprite*, 2> TruckSprites{};
    platform::RectTransform* canvas = nullptr;
    platform::GameObject* priceBG = nullptr;
    std::array<platform::Text*, 2> PriceTxt{};  // [0] price line, [1] not-enough-stars prompt
    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* scrollContent = nullptr;
    std::array<platform::GameObject*, 2> LeftRightBut{};
    std::array<platform::GameObject*, 6> LeftRightButImg{};
    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::AudioClip*> audioClip;  // [0] slide, [1] tap, [2] wheel, [3] antenna, [4] unlocked
    std::array<platform::GameObject*, 4> SelectionButs{};
    std::array<platform::Text*, 3> ButTxt{};  // [0] unlock label, [1] price on it, [2] watch-ad label
    platform::Text* starTxt = nullptr;
    platform::Animator* anim = nullptr;
    bool AllowScroll = true;
    float scrollX = 0;
    OwnedFlags CarSplit, AntenaSplit, WheelSplit;
    std::vector<int> TruckPrices;
    int blinkCounter = 0;
    int PageIDA = 0, PageIDB = 0, PageIDC = 0;
    int tmpPageIDA = 0, tmpPageIDB = 0, tmpPageIDC = 0;
    int TruckID = 0;
    int Stars = 0;
    int NumCars = 0;
    int WheelID = 0;
    int WheelTmp = 0, AntenaTmp = 0, TruckTmp = 0;
    int AntenaID = 0;
    int Pages = 1;
    int PagesB = 5;
    int NumItems = 64;
    int SelectType = 0;
    int NextLevel = 0;
    // The rewarded advert (the other truck screens have one; here it unlocks the previewed item).
    AdManager* adManager = nullptr;
    bool CheckReward = false;
    int RewardRequest = 0;  // which rewarded request is this screen's
    int ItemReward = 0;
    int ItemRewardType = 0;

    void SetSelectionType(int SelectionType);
    void DoTruck(int TruckTap);
    void MoveLeftRight(int Movement);
    void startDrag() {}
    void endDrag();
    void BuyContent();
    void WatchAd();
    void GoToScene(std::string SceneName);
    void OnValueChange(platform::Vec2 position);
    void SetUpIcons();
    void SetButtons(bool but0, bool but1, bool but2, bool but3);

protected:
    void Start() override;
    void Update() override;       // reward check
    void FixedUpdate() override;  // blink

private:
    platform::Routine LerpPage(int Direction);
    void PlayClip(int index);
    void ShowStars();
    void ShowTruck(int k);
    void ShowWheel(int w);
    void ShowAntenna(int a);
    void ShowPrice(int k);
    void Unlock(int k, int tab, int page);
    int& PageOf(int tab);
    int PageCountOf(int tab) const;
    int ItemCountOf(int tab) const;
    OwnedFlags& FlagsOf(int tab);
    int PreviewOf(int tab) const;
};

}  // namespace game
