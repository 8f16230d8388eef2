#pragma once
// The level selection: the 54 levels six to a page on nine pages, each with its picture, its
// number and the ribbon of its best finish; the current level ringed by two turning highlights.
// Tapping a level saves it and starts the race through the loading screen.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class SelectLevel : public platform::Behaviour {
public:
    static constexpr int kLevels = 54;
    static constexpr int kSlots = 6;
    static constexpr int kPictures = 9;
    static constexpr float kHighlightTurn = 0.25f;  // degrees per physics step, the rings opposite ways

    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* scrollContent = nullptr;
    float scrollX = 0;
    bool AllowScroll = true;
    int Pages = 9;
    int PageID = 0;
    int LevelID = 0;
    std::array<const platform::Sprite*, kPictures> LevelSprites{};
    std::array<platform::Image*, kSlots> LevelImg{};
    std::array<platform::Text*, kSlots> LevelTxt{};
    platform::Text* starTxt = nullptr;
    std::array<platform::GameObject*, 2> MoreButs{};  // [0] previous page, [1] next page
    std::array<platform::RectTransform*, 2> highlights{};
    platform::AudioSource* audioSource = nullptr;
    std::vector<const platform::AudioClip*> audioClip;  // [0] page slide, [1] tap
    std::array<platform::Animator*, kSlots> animStar{};  // the ribbon of each slot
    std::string LevelString;
    std::vector<std::string> LevelSplit;
    std::string setLevelTxt = "LEVEL ";

    void SetLevel(int LevelSet);
    void MoveLeftRight(int Movement);
    void startDrag() {}
    void endDrag();
    void GoToScene(std::string SceneName);
    void OnValueChangeLevel(platform::Vec2 position);
    void SetUpIcons();

    // The page the screen opens on for a level: its own page, page 0 below 6, page 8 from 48 on.
    static int OpeningPage(int levelID);
    // The ribbon state for a saved entry: "Ribbon1" … "Ribbon3", else "Ribbon0".
    static std::string RibbonState(const std::string& entry);

protected:
    void Start() override;
    void Update() override;       // back key
    void FixedUpdate() override;  // the highlight rings turn

private:
    platform::Routine LerpPage(int Direction);
    void PlayClip(int index);
    void HideArrowAtEnd();
};

}  // namespace game
