#pragma once
// Keeps a small child away from the outside links and the grown-up windows. Two gates: hold a
// button for 3 s (rate, share, the maker's page, more games, settings), or answer a small sum
// (the star window, where a rewarded advert pays 500 stars).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class AdManager;

class ParentalManager : public platform::Behaviour {
public:
    static constexpr float kHoldSeconds = 3;
    static constexpr int kRewardStars = 500;

    AdManager* adManager = nullptr;
    platform::GameObject* ParentGate = nullptr;          // the hold gate's window
    platform::Animator* Shop = nullptr;                  // the star window; state "ShopShake"
    // [0] the sum: its first child the question, children 1 … 4 the answer buttons (their first
    // child the number); [1] the star window's content; [2] more games; [3] settings.
    std::array<platform::GameObject*, 4> ShopShow{};
    platform::Text* StarTxt = nullptr;
    std::vector<const platform::AudioClip*> audioClips;  // [0] tap, [2] reward
    platform::CanvasGroup* AlertWindow = nullptr;
    std::array<platform::GameObject*, 5> ThankyouTxt{};  // [4] the reward text
    platform::Image* ParentTimer = nullptr;              // the ring, fill 1 … 0
    platform::Text* ParentTxt = nullptr;                 // "Hold for 3"
    platform::AudioSource* audioSource = nullptr;
    const platform::Sprite* ShareTexture = nullptr;      // the picture sent with the share sheet
    platform::GameObject* ShopShowAd = nullptr;          // the watch-advert button
    // The car selection screen's SetStars, when the star window sits in that screen.
    std::function<void(int)> selectCar;

    int Stars = 0;
    int MathAnswer = 0;
    bool ParentRunning = false;
    bool CheckReward = false;
    int RewardRequest = 0;  // which rewarded request is this screen's
    std::array<int, 4> Answers{};

    void OpenParent(std::string toOpen);
    void CancelParent();
    void CheckAnswer(int myID);
    void CloseWindow(std::string WindowClose);
    void ShowReward();

    // What the countdown shows with `secondsLeft` to go: the nearest whole number, a half going
    // to the even one (3, 2, 1, 0 in turn).
    static int CountdownDigit(float secondsLeft);

protected:
    void Start() override;
    void Update() override;  // the reward check

private:
    platform::Routine ParentCount(std::string Unlock);
    platform::Routine ShareGame();
    platform::Routine ShowAlert();
    void MakeQuestion(int lowestDecoy);
    void Unlock(const std::string& what);
    void ShowStars();
    void PlayClip(size_t index);
    platform::RoutineId countRoutine_ = 0;
};

}  // namespace game
