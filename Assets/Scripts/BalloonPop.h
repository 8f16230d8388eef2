#pragma once
// The balloon pop bonus round after every race: ten balloons rise one after another, each pop
// pays 3 stars, and when the last one has left the screen the final buttons slide in with the
// next steps (the next race, the prize claw machine with a coin, the maze drop with maze balls,
// the menu). A rewarded advert offer pays 500 stars. After the event race the event variant shows
// its own background and buttons.
#include <array>
#include <string>
#include <vector>

#include "Scripts/BalloonRise.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class AudioClip;
class RectTransform;
class Animator;
class Text;
class Image;
class Sprite;
class GameObject;
}  // namespace platform

namespace game {

class AdManager;

// The rising and popping (balloons, rise order, speeds, stars in turn) come from BalloonRise.
class BalloonPop : public platform::Behaviour, public BalloonRise<10> {
public:
    static constexpr int kStarsPerBalloon = 3;
    static constexpr int kAdvertStars = 500;

    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::AudioClip*> audioClip;  // [0] pop, [1] tap on a scene change, [2] advert reward
    platform::Text* starTxt = nullptr;
    platform::RectTransform* starTarget = nullptr;   // the counter icon they fly to
    std::vector<platform::Animator*> finalButs;      // [0] ordinary, [1] event variant
    // [0] neither claw coin nor maze ball, [1] claw coin (prize claw), [2] maze balls and no coin
    // (maze drop), [3] the event variant's maze drop
    std::vector<platform::GameObject*> ClawMiniBut;
    std::vector<platform::GameObject*> ShowAdPopup;  // the rewarded advert offers
    platform::GameObject* WinContainer = nullptr;    // the reward notice
    platform::Image* BGImage = nullptr;
    const platform::Sprite* BGEvent = nullptr;
    platform::GameObject* MenuCar = nullptr;
    std::vector<platform::Text*> BallsTxt;  // 2 maze-ball labels
    int MazeBalls = 0;
    int Stars = 0;
    int Coins = 0;
    int ShowAds = 1;
    bool AllowTap = true;
    AdManager* adManager = nullptr;
    bool CheckReward = false;
    bool ShowInter = true;
    int popcounter = 0;
    int EventCar = -1;

    void PopBalloon(int BalloonID);
    void WatchAd();
    void GoToScene(const std::string& SceneName);
    void RunButs();

    bool isEventVariant() const { return EventCar >= 0; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    platform::Routine MoveStar(platform::RectTransform* myStar, float delay);
    platform::Routine RemoveWinContainer();
    void SetQuest(const std::string& qID, int qAdd, int qProg);
    void ShowStars();
    void PayStars(int add);
    void PlayClip(int index);
};

}  // namespace game
