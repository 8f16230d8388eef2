#pragma once
// The quest screen: three daily quests, rotated once on each later calendar day the screen is
// opened; finished quests become collectable here and pay 100 stars with a burst of flying stars.
#include <array>
#include <string>

#include "Scripts/QuestRecord.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class ChallengeManager : public platform::Behaviour {
public:
    static constexpr int kReward = 100;
    static constexpr int kStarIcons = 10;

    platform::AudioSource* audioSource = nullptr;  // tap sound
    const platform::AudioClip* Caching = nullptr;  // payout sound
    bool AllowTap = true;
    std::array<platform::Text*, 3> qTitleTxt{};
    std::array<platform::Text*, 3> qProgTxt{};
    std::array<platform::Image*, 3> qImg{};
    std::array<platform::Image*, 3> qProgImg{};
    std::array<const platform::Sprite*, 16> QuestSprites{};
    // Per slot: [0] shown while running, [1] the collect button, [2] the collected mark.
    std::array<platform::GameObject*, 3> Buts0{}, Buts1{}, Buts2{};
    platform::Text* starTxt = nullptr;
    std::array<platform::RectTransform*, kStarIcons> starIcon{};
    platform::RectTransform* starTarget = nullptr;
    std::array<int, 3> QuestInt{}, QuestProg{}, QuestClaimed{};
    std::array<int, 16> QuestProgress{};
    int Stars = 0;

    void CollectStars(int CollectID);
    void GoToScene(std::string SceneName);
    void SetUpQuests();

protected:
    void Start() override;
    void Update() override;  // back key

private:
    platform::Routine MoveStar(platform::RectTransform* myStar, float delay);
    void LoadRecord(const QuestRecord& r);
    QuestRecord Record() const;
    std::array<platform::GameObject*, 3>& ButsOf(int slot);
    void ShowStars();
    void ShowSlot(int slot);
    bool leaving_ = false;
};

}  // namespace game
