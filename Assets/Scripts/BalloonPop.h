#pragma once
// The balloon pop bonus round after every race: ten balloons rise one after another, each pop
// pays 3 stars, and when the last one has left the screen the final buttons slide in with the
// next steps (the next race, the prize claw machine with a coin, the maze drop with maze balls,
// the menu). A rewarded advert offer pays 500 stars. After the event race the event variant shows
// its own background and buttons.
#include <array>
#include <string>
#include <vector>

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

class BalloonPop : public platform::Behaviour {
public:
    static constexpr int kBalloons = 10;
    static constexpr int kStarIcons = 12;
    static constexpr int kReleaseSteps = 36;  // physics steps between two balloons
    static constexpr int kStarsPerBalloon = 3;
    static constexpr int kAdvertStars = 500;

    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::AudioClip*> audioClip;  // [0] pop, [1] tap on a scene change, [2] advert reward
    std::vector<platform::RectTransform*> Balloon;      // 10, each a button calling PopBalloon(i)
    std::vector<platform::Animator*> animBalloon;       // one per balloon
    platform::Text* starTxt = nullptr;
    std::vector<platform::RectTransform*> starIcon;  // 12 flying stars, used in turn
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
    std::array<int, kBalloons> BalloonNum{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // rise order
    std::array<float, kBalloons> BalloonSpeed{};  // canvas units per physics step, by rise order
    std::array<bool, kBalloons> BalloonAvailable{true, true, true, true, true, true, true, true, true, true};
    int MoveBalloon = 1;  // balloons (in rise order) rising
    int counter = 0;      // physics steps since the last release
    int iconID = 0;
    int MazeBalls = 0;
    int Stars = 0;
    int Coins = 0;
    int ShowAds = 1;
    bool FinishBallon = false;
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
    void reshuffle(std::array<int, kBalloons>& nums1, std::array<float, kBalloons>& nums2);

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
