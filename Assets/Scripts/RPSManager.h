#pragma once
// Rock-paper-scissors against the game: the child throws with one of three hand buttons, both
// hands show at once, the winner's score goes up, and after a short pause the hands rest again.
// Gestures: 0 rock, 1 paper, 2 scissors; 1 beats 0, 2 beats 1, 0 beats 2. Nothing is saved.
#include <array>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Text;
}  // namespace platform

namespace game {

class RPSManager : public platform::Behaviour {
public:
    platform::AudioSource* audioSource = nullptr;
    // 0 leaving, 1 a throw, 2 the child scores, 3 the game scores.
    std::array<const platform::AudioClip*, 4> audioClip{};
    std::array<platform::Text*, 2> txtScore{};      // the child's, the game's
    std::array<platform::Animator*, 2> animHand{};  // "Hand1-<n>"/"Hand1Off", "Hand2-<n>"/"Hand2Off"
    bool AllowTap = true;
    bool AllowPlay = true;  // no throw in progress
    std::array<int, 2> gameScore{0, 0};

    void RunGame(int myChoice);
    void GoToScene(std::string SceneName);
    void SetQuest(std::string qID, int qAdd, int qProg);
    // 1 when a beats b, 2 when b beats a, 0 for a tie.
    static int Winner(int a, int b);

protected:
    void Start() override;
    void Update() override;  // back key

private:
    platform::Routine ResetGame(int Winner);
    void PlayClip(int index);
    void Rest();
};

}  // namespace game
