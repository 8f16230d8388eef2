#pragma once
// The maze drop: the child pulls the plunger knob and lets go, the ball shoots up the lane, falls
// through the pegs and bumpers and comes to rest in one of five slots. Every bumper hit raises the
// multiplier; the slot's stars times the multiplier are the prize. The game variant spends one
// saved maze ball per drop and pays the stars; the mini variant of the hub is free and shows the
// slot's animal instead.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Rigidbody2D;
class Image;
class Animator;
class AudioSource;
class AudioClip;
class Text;
class RectTransform;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace game {

class AdManager;
class MazeBall;
class MazeDrag;

class MazeDrop : public platform::Behaviour {
public:
    static constexpr int kSlots = 5;
    static constexpr int kBurstStars = 10;

    platform::Rigidbody2D* _Ball = nullptr;
    std::vector<platform::Image*> AddPoints;            // bumper meters, filled by myScore
    std::vector<platform::Animator*> AddPointsAnim;     // one per meter
    platform::AudioSource* audioSource = nullptr;       // bumper sound, higher with every hit
    platform::AudioSource* audioPlay = nullptr;         // one-shots
    std::vector<const platform::AudioClip*> audioClip;  // [0] tap on leaving, [1] star burst, [2] launch
    platform::Text* timesTxt = nullptr;                 // "X" and the multiplier (game variant)
    platform::RectTransform* timesTxtRT = nullptr;
    MazeBall* mazeBall = nullptr;
    MazeDrag* mazeDrag = nullptr;
    platform::GameObject* WinContainer = nullptr;             // the prize display
    platform::GameObject* FinishContainer = nullptr;          // the finish buttons
    std::array<platform::RectTransform*, kSlots> WinStars{};  // one star per slot
    std::array<platform::Vec2, kSlots> WinStarsPosition{};    // their world positions at start
    platform::Text* WinTxt = nullptr;
    platform::Animator* WinAnim = nullptr;
    platform::Text* starTxt = nullptr;
    std::vector<platform::RectTransform*> starIcon;  // at least 10 burst stars
    platform::RectTransform* starTarget = nullptr;   // the star counter they fly to
    platform::Text* BallsTxt = nullptr;              // "x" and the maze balls
    // [0] play again, [1] play again after a rewarded advert, [2] ordinary, [3] event way out
    std::array<platform::GameObject*, 4> ButPlayAd{};
    platform::Image* mainImg = nullptr;  // the slot's animal (mini variant)
    std::array<const platform::Sprite*, kSlots> animalSprites{};
    platform::GameObject* ButBack = nullptr;
    platform::SpriteRenderer* BGImage = nullptr;  // the sky behind the board, in the world
    const platform::Sprite* BGEvent = nullptr;
    platform::GameObject* MenuCar = nullptr;
    int MazeBalls = 0;
    int Stars = 0;
    int ShowAds = 1;
    float myScore = 0;   // bumper progress 0 … 1 in eighths
    int finalScore = 1;  // the multiplier
    float txtScale = 0.6f;
    bool CheckReward = false;
    AdManager* adManager = nullptr;
    bool AllowTap = true;
    bool isGame = true;  // set per scene: false in the hub's free variant
    int EventCar = -1;

    void ShootBall(float Power);
    void AddScore();
    void EndMazeDrop(int AddStars, int TargetStar);
    void RestartMazeDrop();
    void WatchReward();
    void GoToScene(const std::string& SceneName);

    // The prize sequence is running (landed, finish buttons not yet shown).
    bool prizeRunning() const { return prizeRunning_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine RunWin(int TargetStar, int AddStars);
    platform::Routine MoveStar(platform::RectTransform* myStar, float delay);
    void ShowMultiplier();
    void PlayOnce(int index);
    bool prizeRunning_ = false;
};

}  // namespace game
