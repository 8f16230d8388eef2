/*
 * Runs the drops: loads the saved counts, launches the ball, raises the multiplier on bumper hits,
 * then plays the prize sequence and readies the next drop. MazeDrag::OnEndDrag calls ShootBall;
 * EndMazeDrop starts the routine RunWin, which pays with the multiplier AddScore has built up.
 * RestartMazeDrop has to come before another drop, because it resets the multiplier and unlocks
 * the knob. AllowTap stays false from EndMazeDrop until RunWin is about to show the finish
 * buttons.
 */
#include "Mazedrop/Scripts/MazeDrop.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Mazedrop/Scripts/MazeBall.h"
#include "Mazedrop/Scripts/MazeDrag.h"
#include "Scripts/AdManager.h"
#include "Scripts/ClipList.h"
#include "Scripts/Linked.h"
#include "Scripts/SceneChange.h"
#include "Scripts/StarBurst.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

void MazeDrop::Start() {
    if (isGame) {
        MazeBalls = PlayerPrefs::GetInt("MazeBalls", 0);
        if (BallsTxt) BallsTxt->SetText("x" + std::to_string(MazeBalls));
        Stars = PlayerPrefs::GetInt("Stars", 0);
        if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
        EventCar = PlayerPrefs::GetInt("EventCar", -1);
        if (EventCar >= 0) {
            if (BGImage && BGEvent) BGImage->SetSprite(BGEvent);
            SetShown(MenuCar, false);
        }
    }
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    // Unless ShowAds is 1, adManager stays null, and with it the banner, the rewarded drop and its
    // button are skipped.
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && ShowAds == 1)
        adManager = a->GetComponent<AdManager>();
    if (adManager) adManager->HideAd();
    // Taken before any star has travelled: RunWin moves a star to the centre and needs these world
    // positions to put it back.
    for (int i = 0; i < kSlots; ++i)
        if (WinStars[i]) WinStarsPosition[i] = WinStars[i]->transform().position().xy();
}

void MazeDrop::Update() {
    // WatchReward sets CheckReward, and this polls until the manager reports the reward. Clearing
    // the flag makes one advert give one restart.
    if (CheckReward && adManager && adManager->GiveReward) {
        // The rewarded drop costs no ball.
        CheckReward = false;
        adManager->ResetReward();
        RestartMazeDrop();
    }
    if (SceneChange::BackKeyPressed()) GoToScene(isGame ? "Menu" : "Mini");
}

// For a knob pulled halfway shotPower is −50, so MazeDrag passes 17 to 17.5 plus 12.5, about 30,
// as the upward speed.
void MazeDrop::ShootBall(float Power) {
    if (!_Ball) return;
    _Ball->SetBodyType(RigidbodyType2D::Dynamic);
    _Ball->SetVelocity({0, Power});
    PlayOnce(2);  // the spring lets go
}

void MazeDrop::ShowMultiplier() {
    if (!timesTxt) return;
    timesTxt->SetText("X" + std::to_string(finalScore));
}

void MazeDrop::AddScore() {
    // The meters are full after eight hits: later hits only bounce.
    if (myScore >= 1) return;
    // From 1, seven hits give 2 to 8; the eighth makes 9 here and is then raised to 10. 0.125 is
    // exact in binary, so eight additions reach exactly 1 and the comparisons hold.
    ++finalScore;
    myScore += 0.125f;
    for (size_t i = 0; i < AddPoints.size(); ++i) {
        if (AddPoints[i]) AddPoints[i]->fillAmount = myScore;
        if (myScore >= 1) {
            finalScore = 10;  // the eighth hit jumps past 9
            if (i < AddPointsAnim.size() && AddPointsAnim[i]) AddPointsAnim[i]->Play("Mazewinner");
        }
    }
    // Covers an empty AddPoints, where the loop body does not run.
    if (myScore >= 1) finalScore = 10;
    if (isGame) {
        txtScale += 0.05f;
        if (timesTxtRT) {
            timesTxtRT->transform().SetLocalScale({txtScale, txtScale, txtScale});
            timesTxtRT->transform().SetLocalRotation(static_cast<float>(Random::Range(-7, 7)));
        }
        ShowMultiplier();
    }
    if (audioSource) {
        audioSource->Play();
        audioSource->pitch += 0.15f;
    }
}

void MazeDrop::EndMazeDrop(int AddStars, int TargetStar) {
    SetShown(ButBack, false);
    AllowTap = false;
    if (isGame) {
        // The ball is paid for on landing, not at launch. The rewarded drop is offered only at 0
        // balls, and the clamp keeps the count there instead of at −1.
        MazeBalls = std::max(SaturatingAdd(MazeBalls, -1), 0);
        if (BallsTxt) BallsTxt->SetText("x" + std::to_string(MazeBalls));
        PlayerPrefs::SetInt("MazeBalls", MazeBalls);
        if (WinTxt) WinTxt->SetText(std::to_string(AddStars) + " x " + std::to_string(finalScore));
    } else if (mainImg && TargetStar >= 0 && TargetStar < kSlots) {
        mainImg->SetSprite(animalSprites[TargetStar]);
    }
    // RunWin takes the slot first and the stars second, the reverse of this method; both are int,
    // so a mix-up would still compile.
    StartRoutine(RunWin(TargetStar, AddStars));
}

Routine MazeDrop::RunWin(int TargetStar, int AddStars) {
    prizeRunning_ = true;
    // A slot outside 0 to 4 gives no star: the travel and the return are skipped, the rest of the
    // sequence still runs.
    RectTransform* star = TargetStar >= 0 && TargetStar < kSlots ? WinStars[TargetStar] : nullptr;
    // The slot's star travels to the middle of the screen.
    while (star) {
        const Vec2 p = star->anchoredPosition();
        const float d = p.Length();
        if (d * d < 1e-10f) break;
        const float step = 400 * Time::deltaTime();
        // Covers 400 units a second. At 100 units away with a step of 8, p shrinks to 92% of
        // itself; once the step reaches the remaining distance the star lands exactly on zero, so
        // it cannot overshoot.
        star->SetAnchoredPosition(d <= step ? Vec2{} : p - p * (step / d));
        co_await NextFrame();
    }
    SetShown(WinContainer, true);
    if (!isGame && WinAnim) WinAnim->Play("StarWinMini");
    if (star) {
        const Vec3 was = star->transform().position();
        star->transform().SetPosition(
            {WinStarsPosition[TargetStar].x, WinStarsPosition[TargetStar].y, was.z});
    }
    co_await WaitForSeconds(1.5f);

    // A 50-star slot at multiplier 4 pays 200. finalScore is read only now, so it must not be
    // reset earlier in the sequence.
    const int amount = finalScore * AddStars;
    if (isGame) {
        if (WinAnim) WinAnim->Play("WinStarPoof");
        if (WinTxt) WinTxt->SetText(Localization::FormatInt(amount));
        co_await WaitForSeconds(1);
        PlayOnce(1);
        for (int j = 0; j < kBurstStars && j < static_cast<int>(starIcon.size()); ++j) {
            RectTransform* s = starIcon[j];
            if (!s) continue;
            s->transform().SetLocalPosition({0, 0, 0});
            if (auto* img = s->gameObject().GetComponent<Image>()) img->color = Color::White();
            // The first star gets −0.05 and the tenth 0.4; MoveStar adds 0.5, so Fly receives 0.45
            // to 0.9. The flights are separate routines that RunWin does not await; it only waits
            // a fixed time before raising the total.
            StartRoutine(MoveStar(s, static_cast<float>(j - 1) * 0.05f));
        }
        co_await WaitForSeconds(1.5f);
        Stars = SaturatingAdd(Stars, amount);
        if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
        PlayerPrefs::SetInt("Stars", Stars);
        co_await WaitForSeconds(1.5f);
    } else {
        co_await WaitForSeconds(1.5f);
    }

    if (adManager) adManager->ShowAd("Banner");
    AllowTap = true;
    if (isGame) {
        SetShown(ButPlayAd[0], MazeBalls >= 1);
        // With no balls and no advert manager, neither play-again button shows.
        SetShown(ButPlayAd[1], MazeBalls < 1 && adManager);
        SetShown(ButPlayAd[2], EventCar < 0);
        SetShown(ButPlayAd[3], EventCar >= 0);
    }
    SetShown(FinishContainer, true);
    SetShown(ButBack, true);
    prizeRunning_ = false;
}

Routine MazeDrop::MoveStar(RectTransform* myStar, float delay) {
    return StarBurst::Fly(myStar, starTarget, delay + 0.5f, star_flights::kMaze);
}

void MazeDrop::RestartMazeDrop() {
    if (adManager) adManager->HideAd();
    SetShown(WinContainer, false);
    myScore = 0;
    finalScore = 1;
    if (isGame) {
        txtScale = 0.6f;
        if (timesTxtRT) {
            timesTxtRT->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
            timesTxtRT->transform().SetLocalRotation(0);
        }
        ShowMultiplier();
    }
    for (Image* m : AddPoints)
        if (m) m->fillAmount = 0;
    for (Animator* a : AddPointsAnim)
        if (a) a->Play("Maze");
    if (audioSource) audioSource->pitch = 1;
    if (mazeBall) mazeBall->ResetBall();
    if (mazeDrag) mazeDrag->ResetDrag();
    SetShown(FinishContainer, false);
}

void MazeDrop::WatchReward() {
    if (!adManager) return;
    adManager->ShowAd("Rewarded");
    CheckReward = true;
}

void MazeDrop::PlayOnce(int index) {
    PlayListed(audioPlay, audioClip, index);
}

void MazeDrop::GoToScene(const std::string& SceneName) {
    // No advert on the way out: the screen's own row has none.
    SceneChangeRow row;
    row.tapSound = [this] { PlayOnce(0); };
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
