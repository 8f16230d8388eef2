#pragma once
// Memory eggs: pairs of dinosaurs hidden in eggs, three board sizes, each with its own best time.
// Two taps crack two eggs; a second later they show a star if the dinosaurs match, or close again.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/random/RandomGenerator.h"
#include "platform/render/Sprite.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
}  // namespace platform

namespace game {

class AdManager;
class TimerBar;

class EggManager : public platform::Behaviour {
public:
    std::vector<int> cardsInDeck;                 // pictures not dealt yet
    platform::Template EggPrefab;                 // child 0 the picture, child 2 the star
    platform::GameObject* IntroScreen = nullptr;  // the level choice
    platform::GameObject* EggHolder = nullptr;
    platform::GameObject* FinishScreen = nullptr;
    platform::GameObject* BackBut = nullptr;
    std::array<platform::GameObject*, 24> Eggs{};  // dealt eggs by position
    std::array<const platform::Sprite*, 13> Dinos{};
    const platform::AudioClip* CrackSound = nullptr;
    const platform::AudioClip* LoseSound = nullptr;
    const platform::AudioClip* WinSound = nullptr;
    const platform::AudioClip* YaySound = nullptr;
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* TapSound = nullptr;
    bool TapCount = false;  // one egg of a pair is open
    int CurrentEgg = 100;   // picture of the first open egg; 100 none
    int EggClose = 100;     // position of the first open egg; 100 none
    bool AllowTap = true;
    int WinCounter = 0;
    int toCounter = 3;
    bool TapAllowed = false;  // the level buttons work
    AdManager* adManager = nullptr;
    TimerBar* timerBar = nullptr;
    std::array<platform::Text*, 3> BestTimes{};
    std::string BestTxt = "BEST : ";

    void StartGame(int NumEggs);
    // The click of a dealt egg; its name is its position.
    void CustomButton_onClick(platform::GameObject& tapped);
    void GoToScene(std::string SceneName);
    // Fisher–Yates from the end, with a generator of its own.
    template <class T>
    static void Shuffle(std::vector<T>& list);
    static std::string FormatTime(float time);
    void SetQuest(std::string qID, int qAdd, int qProg);

protected:
    void Start() override;
    void Update() override;  // back key

private:
    platform::Routine SetTap2();
    platform::Routine SetTap(int otherID, bool Correct);
    platform::Routine FinishIt();
    void PlayOnce(const platform::AudioClip* clip);
    void PlayOn(int position, const std::string& state, int child = -1);
};

// A fresh generator for every shuffle, seeded from the clock as a new generator of a general
// engine is, so the deal differs from game to game without touching the shared draws.
std::uint32_t ShuffleSeed();

template <class T>
void EggManager::Shuffle(std::vector<T>& list) {
    platform::RandomGenerator rng(ShuffleSeed());
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = rng.Next(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace game
