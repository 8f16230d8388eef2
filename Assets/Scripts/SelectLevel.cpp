/*
 * Shows the levels with their ribbons and turns a tap into the saved level and a scene change.
 * Start loads the level, the ribbon list and the stars, opens the level's page and draws it; a
 * page turn changes PageID and then starts a slide that redraws through SetUpIcons. AllowScroll is
 * both the tap lock and the guard that SceneChange::Go closes, so leaving also ends paging.
 */
#include "Scripts/SelectLevel.h"

#include "Scripts/ClipList.h"
#include "Scripts/PagedGrid.h"
#include "Scripts/SceneChange.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

// Level ids count from 0: 17 opens page 17 / 6 = 2, and 53 the last page, 8. A negative id opens
// page 0.
int SelectLevel::OpeningPage(int levelID) {
    if (levelID < 6) return 0;
    if (levelID >= 48) return 8;
    return levelID / 6;
}

std::string SelectLevel::RibbonState(const std::string& entry) {
    if (entry == "1" || entry == "2" || entry == "3") return "Ribbon" + entry;
    return "Ribbon0";  // "0", "4" (no ribbon) and anything odd
}

void SelectLevel::PlayClip(int index) {
    PlayListed(audioSource, audioClip, index);
}

void SelectLevel::Start() {
    setLevelTxt = Localization::Get("MainTable", "Level") + " ";
    LevelID = PlayerPrefs::GetInt("LevelID", 0);
    LevelString = PlayerPrefs::GetString("LevelString", RepeatList("0", 71, "0"));
    LevelSplit = SplitList(LevelString);
    if (starTxt) starTxt->SetText(Localization::FormatInt(PlayerPrefs::GetInt("Stars", 0)));
    PageID = OpeningPage(LevelID);
    SetUpIcons();
    if (scrollRect) scrollRect->onValueChanged.AddListener([this](Vec2 p) { OnValueChangeLevel(p); });
}

void SelectLevel::SetUpIcons() {
    PagedGrid::ShowArrows(MoreButs[0], MoreButs[1], PageID, Pages);
    // Both rings are parked away first; the loop brings them back only when the current level is
    // on this page.
    for (RectTransform* h : highlights)
        if (h) h->transform().SetLocalPosition({-1000, -1000, 0});
    for (int i = 0; i < kSlots; ++i) {
        const int n = kSlots * PageID + i;
        // The pictures repeat every nine levels, and adding kPictures keeps the index in range for
        // a negative n as well. Slot 2 on page 3 is level 20: picture 20 % 9 = 2, label 21.
        if (LevelImg[i]) LevelImg[i]->SetSprite(LevelSprites[static_cast<size_t>(((n % kPictures) + kPictures) % kPictures)]);
        if (LevelTxt[i]) LevelTxt[i]->SetText(setLevelTxt + std::to_string(n + 1));
        if (n == LevelID && LevelImg[i])
            for (RectTransform* h : highlights)
                if (h) h->transform().SetLocalPosition(LevelImg[i]->transform().localPosition());
        // A list too short for this level shows it without a ribbon.
        const std::string entry = n >= 0 && n < static_cast<int>(LevelSplit.size()) ? LevelSplit[n] : "0";
        if (animStar[i]) animStar[i]->Play(RibbonState(entry));
    }
}

void SelectLevel::SetLevel(int LevelSet) {
    if (!AllowScroll) return;
    LevelID = LevelSet + kSlots * PageID;
    PlayerPrefs::SetInt("LevelID", LevelID);
    // Written here because GoToScene passes a row without a replayScene, so the routine it starts
    // does not store the target for the loading screen itself.
    PlayerPrefs::SetString("SceneName", "Game");
    GoToScene("LoadGame");
}

// Only hides arrows, ahead of the slide; whether one is shown is settled by ShowArrows in
// SetUpIcons. It must run after the page has turned, since it looks at the new PageID.
void SelectLevel::HideArrowAtEnd() {
    if (PageID == Pages - 1 && MoreButs[1]) MoreButs[1]->SetActive(false);
    if (PageID == 0 && MoreButs[0]) MoreButs[0]->SetActive(false);
}

void SelectLevel::MoveLeftRight(int Movement) {
    if (!AllowScroll) return;
    PlayClip(1);
    PagedGrid::TurnByArrow(PageID, Pages, Movement);
    HideArrowAtEnd();
    StartRoutine(LerpPage(Movement));
}

void SelectLevel::endDrag() {
    if (!AllowScroll) return;
    const int direction = PagedGrid::TurnByDrag(PageID, Pages, scrollX);
    HideArrowAtEnd();
    // The slide starts even if the drag did not turn the page; TurnByDrag's result tells it which
    // way to go.
    StartRoutine(LerpPage(direction));
}

void SelectLevel::OnValueChangeLevel(Vec2) {
    if (scrollContent) scrollX = scrollContent->anchoredPosition().x;
}

Routine SelectLevel::LerpPage(int Direction) {
    return PagedGrid::Slide(Direction, {scrollRect, scrollContent, &AllowScroll, [this] { PlayClip(0); },
                                        [this] { SetUpIcons(); }});
}

void SelectLevel::FixedUpdate() {
    const float turns[2] = {kHighlightTurn, -kHighlightTurn};
    for (int i = 0; i < 2; ++i)
        if (highlights[i]) {
            Transform& t = highlights[i]->transform();
            t.SetLocalRotation(t.localRotation() + turns[i]);
        }
}

void SelectLevel::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("SelectTruck");
}

void SelectLevel::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    row.tapSound = [this] { PlayClip(1); };
    SceneChange::Go(*this, AllowScroll, SceneName, row);
}

}  // namespace game
