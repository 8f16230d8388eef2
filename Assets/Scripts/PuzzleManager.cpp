/*
 * Runs one jigsaw round from the picture choice to the finish screen. Start shows the best time
 * and opens taps half a second later; SetPuzzle then puts in the chosen sprites, starts the clock
 * and shows the board. From there PuzzleCollider drives the round: its Start fills in Pieces, and
 * it calls SetPiece for each piece that lands until the count starts FinishIt. Leaving goes
 * through GoToScene, which describes this screen's steps to SceneChange.
 */
#include "Scripts/PuzzleManager.h"

#include "Scripts/AdManager.h"
#include "Scripts/QuestRecord.h"
#include "Scripts/SceneChange.h"
#include "Scripts/TimerBar.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

std::string PuzzleManager::FormatTime(float time) { return TimerBar::FormatTime(time); }

void PuzzleManager::SetQuest(std::string qID, int qAdd, int qProg) { quest::SetQuest(qID, qAdd, qProg); }

void PuzzleManager::PlayOnce(const AudioClip* clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void PuzzleManager::Start() {
    BestTxt = Localization::Get("MainTable", "Best") + " : ";
    // The saved time is a hundred times what FormatTime takes, so 4250 shows as FormatTime(42.5).
    // Zero, also the default for a missing key, means no best time yet, and the label is left
    // alone.
    const float best = PlayerPrefs::GetFloat("Puzzle", 0);
    if (best > 0 && BestTimes) BestTimes->SetText(BestTxt + FormatTime(best / 100));
    // With adverts switched off adManager is not looked up, so the later advert calls check it for
    // null.
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && PlayerPrefs::GetInt("ShowAds", 1) == 1)
        adManager = a->GetComponent<AdManager>();
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
    StartRoutine(SetTap());
}

Routine PuzzleManager::SetTap() {
    co_await WaitForSeconds(0.5f);
    AllowTap = true;
}

void PuzzleManager::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("Mini");
}

void PuzzleManager::SetPuzzle(int PuzzleID) {
    // Once the board is out the choice is made; a second picture tap in the same moment is ignored.
    if (!AllowTap || (PuzzleHolder && PuzzleHolder->activeSelf())) return;
    if (adManager) adManager->HideAd();
    PlayOnce(TapSound);
    if (IntroScreen) IntroScreen->SetActive(false);
    if (timerBar && timerBar->transform().parent())
        timerBar->transform().parent()->gameObject().SetActive(true);
    if (timerBar) timerBar->StartCount("Puzzle", BestTxt);
    // Picture 0 is the board as built; the others bring their own pictures.
    if (PuzzleID != 0) {
        if (PuzBG && PuzzleID >= 0 && PuzzleID < static_cast<int>(PuzzleBG.size()))
            PuzBG->SetSprite(PuzzleBG[PuzzleID]);
        // Pieces and silhouettes take the same sprite at the same index, which keeps piece i
        // matched to silhouette i. Numbers other than 1 and 2 use the last set.
        const auto& set = PuzzleID == 1 ? PuzzlePeices2 : PuzzleID == 2 ? PuzzlePeices3 : PuzzlePeices4;
        for (int i = 0; i < 9; ++i) {
            if (PuzPieces[i]) PuzPieces[i]->SetSprite(set[i]);
            if (PuzPeices2[i]) PuzPeices2[i]->SetSprite(set[i]);
        }
    }
    if (PuzzleHolder) PuzzleHolder->SetActive(true);
}

void PuzzleManager::SetPiece() {
    ++PieceCounter;
    // Tested for equality after the increment, so FinishIt starts once: with nine pieces, on the
    // ninth call and on no later one.
    if (PieceCounter == Pieces) {
        PlayOnce(YaySound);
        StartRoutine(FinishIt());
    }
}

Routine PuzzleManager::FinishIt() {
    // 1. The whole picture in place of the pieces.
    for (Image* img : PuzPieces)
        if (img) img->color = Color{0, 0, 0, 0};
    for (Image* img : PuzPeices2)
        if (img) img->color = Color{0, 0, 0, 0};
    if (PuzBG) PuzBG->color = Color::White();
    if (PuzOutline) PuzOutline->color = Color{0, 0, 0, 0};
    // 2, 3.
    if (timerBar) timerBar->StopCount();
    // Recorded before the five-second wait, so leaving while the finished picture is on show does
    // not lose the quest advance.
    SetQuest("4", 1, 1);
    // 4.
    co_await WaitForSeconds(5.0f);
    if (adManager) adManager->ShowAd("Banner");
    if (FinishScreen) FinishScreen->SetActive(true);
    if (butBack) butBack->SetActive(false);
    if (timerBar)
        if (auto* rt = timerBar->gameObject().GetComponent<RectTransform>())
            rt->SetAnchoredPosition({10, -150});
}

void PuzzleManager::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    // A replay sets no interstitial. The null check here is also what lets the lambda use
    // adManager unchecked.
    if (adManager && SceneName != "MiniJigsaw")
        row.interstitial = [this] { adManager->ShowAd("Interstitial"); };
    row.tapSound = [this] { PlayOnce(TapSound); };
    row.replayScene = "MiniJigsaw";
    row.endOfFrameWait = true;
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
