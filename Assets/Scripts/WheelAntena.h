#pragma once
// The wheels and antenna screen: the chosen truck stands large and blinks above two lists of 64
// wheel sets and 64 antennas. An owned item goes on the truck at once; a locked one is unlocked at
// once for 250 stars, or, without enough stars, the unlock panel offers a rewarded advert that
// unlocks it for free. Unlocks advance the daily quests for new wheels and new antennas.
#include <array>
#include <string>
#include <vector>

#include "Scripts/OwnedFlags.h"
#include "Scripts/TruckPicture.h"
#include "platform/core/Component.h"

namespace platform {
class AudioClip;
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
class Cars;

class WheelAntena : public platform::Behaviour {
public:
    static constexpr int kItems = 64;
    static constexpr int kPrice = 250;

    const Cars* Trucks = nullptr;
    platform::RectTransform* bots = nullptr;
    platform::RectTransform* canvas = nullptr;
    std::array<const platform::Sprite*, 2> TruckSprites{};
    const platform::Sprite* NoAntena = nullptr;
    platform::Image* MainTruckImg = nullptr;
    std::array<platform::Image*, 2> MainWheelImg{};
    platform::Image* MainAntenaImg = nullptr;
    AntennaMountScale mountScale;  // how the catalogue's mounts land on this screen's truck
    std::array<const platform::Sprite*, 2> ImgBG{};  // [1] marks an owned item
    std::vector<platform::GameObject*> PadlockWheels, PadlockAntena;
    std::vector<platform::Image*> SelectedWheels, SelectedAntena;
    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::AudioClip*> audioClip;  // [0] select, [1] tap, [2] wheel, [3] antenna, [4] unlocked
    platform::Text* starTxt = nullptr;
    platform::CanvasGroup* unlockGroup = nullptr;
    platform::GameObject* AdBut = nullptr;
    platform::GameObject* AdTxt = nullptr;
    AdManager* adManager = nullptr;
    int TruckID = 0;
    int WheelID = 0;
    int AntenaID = 0;
    int Stars = 0;
    OwnedFlags WheelSplit, AntenaSplit;
    int NextLevel = 0;
    int blinkCounter = 0;
    bool AllowTap = true;
    int ShowAds = 1;
    bool CheckReward = false;
    int RewardRequest = 0;  // which rewarded request is this screen's
    int ItemReward = 0;
    int ItemRewardType = 0;  // 0 wheel set, 1 antenna

    void TapWheel(int myWheelID);
    void TapAntena(int myAntenaID);
    void WatchAd();
    void CloseShop();
    void GoToScene(std::string SceneName);

protected:
    void Start() override;
    void Update() override;       // reward check, back key
    void FixedUpdate() override;  // blink

private:
    platform::Routine ShowUnlock();
    void UnlockRewardItem();
    void SetQuest(const std::string& qID, int qAdd, int qProg);
    void PlayClip(int index);
    void ShowStars();
    void TapItem(bool wheel, int item);
    void FitWheel(int w);
    void FitAntenna(int a);
    void MarkOwned(bool wheel, int i);
};

}  // namespace game
