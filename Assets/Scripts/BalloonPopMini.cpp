#include "Scripts/BalloonPopMini.h"

#include "Scripts/AdManager.h"
#include "Scripts/ClipList.h"
#include "Scripts/QuestRecord.h"
#include "Scripts/SceneChange.h"
#include "Scripts/StarBurst.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

namespace {

constexpr const char* kSelf = "MiniBalloon";  // playing again goes through the loading screen
constexpr const char* kQuestMiniGame = "5";   // daily quest: finish a mini-game

}  // namespace

void BalloonPopMini::PlayClip(int index) {
    PlayListed(audioSource, audioClip, index);
}

void BalloonPopMini::SetQuest(const std::string& qID, int qAdd, int qProg) {
    quest::SetQuest(qID, qAdd, qProg);
}

void BalloonPopMini::Start() {
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && ShowAds == 1)
        adManager = a->GetComponent<AdManager>();
    if (adManager) adManager->HideAd();
    PlaceBalloons();
}

void BalloonPopMini::FixedUpdate() {
    if (RiseStep()) RunButs();
}

void BalloonPopMini::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("Mini");
}

void BalloonPopMini::PopBalloon(int BalloonID) {
    // Also after the end: balloons still in view pop, which changes nothing but the picture.
    if (!CanPop(BalloonID)) return;
    Burst(BalloonID, [this](RectTransform* star, float delay) { StartRoutine(MoveStar(star, delay)); });
    PlayClip(0);
}

Routine BalloonPopMini::MoveStar(RectTransform* myStar, float delay) {
    return StarBurst::Fly(myStar, nullptr, delay, star_flights::kBurstOnly);
}

void BalloonPopMini::RunButs() {
    if (adManager) adManager->ShowAd("Banner");
    // Finished, whatever was popped.
    SetQuest(kQuestMiniGame, 1, 1);
    PlayClip(2);
    if (finalButs) finalButs->SetActive(true);
    if (backBut) backBut->SetActive(false);
}

void BalloonPopMini::GoToScene(const std::string& SceneName) {
    SceneChangeRow row;
    // Playing again is part of the game: no advert in between.
    if (SceneName != kSelf && adManager) row.interstitial = [this] { adManager->ShowAd("Interstitial"); };
    row.tapSound = [this] { PlayClip(1); };
    row.replayScene = kSelf;
    row.endOfFrameWait = true;
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
