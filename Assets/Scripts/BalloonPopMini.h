#pragma once
// The balloon pop mini-game of the hub: the bonus round's rising balloons without its economy.
// Twenty balloons, pops pay nothing and their stars only burst and fade, no counter, no event
// variant, no next steps, no rewarded advert. Reaching the end completes the mini-game quest;
// the final buttons play again (through the loading screen, no advert) or go back to the hub.
#include <string>
#include <vector>

#include "Scripts/BalloonRise.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class AudioClip;
class GameObject;
}  // namespace platform

namespace game {

class AdManager;

class BalloonPopMini : public platform::Behaviour, public BalloonRise<20> {
public:
    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::AudioClip*> audioClip;  // [0] pop, [1] tap on a scene change, [2] finish
    platform::GameObject* finalButs = nullptr;          // play again, leave: shown at the end
    platform::GameObject* backBut = nullptr;            // hidden at the end
    bool AllowTap = true;
    int ShowAds = 1;
    AdManager* adManager = nullptr;

    void PopBalloon(int BalloonID);
    void GoToScene(const std::string& SceneName);
    void RunButs();

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    platform::Routine MoveStar(platform::RectTransform* myStar, float delay);
    void SetQuest(const std::string& qID, int qAdd, int qProg);
    void PlayClip(int index);
};

}  // namespace game
