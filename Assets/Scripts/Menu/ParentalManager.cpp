/*
 * Runs the parents' area: a hold countdown guards the outside links and the settings, and a sum
 * guards the star shop. OpenParent starts either path; ParentCount ends in Unlock, while
 * CheckAnswer swaps the question panel for the shop panel. An advert asked for through ShowReward
 * is picked up later by Update, which saves the stars and fades an alert. The countdown's routine
 * handle and ParentRunning are shared by OpenParent, ParentCount and CancelParent and must change
 * together.
 */
#include "Scripts/Menu/ParentalManager.h"

#include <cmath>
#include <utility>

#include "Scripts/AdManager.h"
#include "Scripts/Linked.h"
#include "Scripts/Menu/Links.h"
#include "Scripts/RewardedUnlock.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetPath.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/render/Sprite.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {

Text* FirstText(GameObject* g) { return g ? g->GetComponentInChildren<Text>(true) : nullptr; }

// Null for a missing parent or too few children, so callers can chain it into FirstText without
// checks.
GameObject* Child(GameObject* g, size_t index) {
    if (!g) return nullptr;
    const auto& kids = g->transform().children();
    return index < kids.size() ? &kids[index]->gameObject() : nullptr;
}

}  // namespace

int ParentalManager::CountdownDigit(float secondsLeft) {
    // Nearest whole number, halves to the even neighbour: 2.5 shows 2 and 0.5 shows 0.
    const float whole = std::floor(secondsLeft);
    // The fraction is measured up from the floor, so it is never negative: 3.5 gives 3 and 0.5,
    // and the odd 3 rounds up to 4. A last frame at -0.02 gives -1 and 0.98, which rounds to 0.
    const float frac = secondsLeft - whole;
    int n = static_cast<int>(whole);
    if (frac > 0.5f || (frac == 0.5f && n % 2 != 0)) ++n;
    return n < 0 ? 0 : n;
}

void ParentalManager::Start() {
    // The star window's advert works whatever "ShowAds" says: the parent asked for it.
    if (GameObject* a = GameObject::FindWithTag("AdManager")) adManager = a->GetComponent<AdManager>();
    // With no advert manager in the scene, the button that offers an advert is hidden.
    if (!adManager) SetShown(ShopShowAd, false);
}

void ParentalManager::PlayClip(size_t index) {
    if (audioSource && index < audioClips.size() && audioClips[index]) audioSource->PlayOneShot(audioClips[index]);
}

void ParentalManager::OpenParent(std::string toOpen) {
    PlayClip(0);
    // The shop skips the hold countdown because its own sum is the gate.
    if (toOpen != "Shop") {
        SetShown(ParentGate, true);
        // A second gated press while one counts restarts the count rather than running two.
        if (countRoutine_) StopRoutine(countRoutine_);
        countRoutine_ = StartRoutine(ParentCount(std::move(toOpen)));
        return;
    }
    if (adManager) adManager->HideAd();
    if (Shop) Shop->gameObject().SetActive(true);
    SetShown(ShopShow[0], true);
    SetShown(ShopShow[1], false);
    MakeQuestion(2);
    Stars = PlayerPrefs::GetInt("Stars", 0);
    ShowStars();
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine ParentalManager::ParentCount(std::string Unlock) {
    ParentRunning = true;
    float T = kHoldSeconds;
    if (ParentTimer) ParentTimer->fillAmount = 1;
    const std::string prefix = Localization::Get("MainTable", "HoldFor");
    while (T > 0) {
        T -= Time::deltaTime();
        if (ParentTxt) ParentTxt->SetText(prefix + std::to_string(CountdownDigit(T)));
        if (ParentTimer) ParentTimer->fillAmount = T > 0 ? T / kHoldSeconds : 0;
        co_await NextFrame();
    }
    SetShown(ParentGate, false);
    // The parameter hides the method of the same name, so `this->` is needed to call it.
    this->Unlock(Unlock);
    PlayClip(0);
    ParentRunning = false;
    // Forgets the finished routine, so a later press or cancel does not try to stop it.
    countRoutine_ = 0;
}

void ParentalManager::Unlock(const std::string& what) {
    if (what == "Rate")
        Device::OpenURL(links::StorePage());
    else if (what == "Share")
        StartRoutine(ShareGame());
    else if (what == "Facebook")
        Device::OpenURL(links::SocialPage());
    else if (what == "More")
        SetShown(ShopShow[2], true);
    else if (what == "Settings")
        SetShown(ShopShow[3], true);
    // Anything else: the gate has closed and nothing opens.
}

void ParentalManager::CancelParent() {
    if (!ParentRunning) return;
    // Only the countdown stops: a reward alert that is fading goes on fading.
    if (countRoutine_) StopRoutine(countRoutine_);
    countRoutine_ = 0;
    ParentRunning = false;
    SetShown(ParentGate, false);
}

void ParentalManager::MakeQuestion(int lowestDecoy) {
    const int a = Random::Range(2, 9);
    const int b = Random::Range(2, 9);
    // Each part is 2 to 8, since the upper bound is left out, so the sum lies between 4 and 16.
    MathAnswer = a + b;
    if (Text* q = FirstText(Child(ShopShow[0], 0))) q->SetText(std::to_string(a) + " + " + std::to_string(b) + " = ?");
    Answers[0] = MathAnswer;
    for (int i = 1; i < 4; ++i) Answers[i] = Random::Range(lowestDecoy, 90);
    // The answer starts in slot 0 and is shuffled with the decoys; CheckAnswer compares values, so
    // no slot has to be remembered.
    for (int i = 0; i < 4; ++i) std::swap(Answers[i], Answers[Random::Range(0, 4)]);
    // Child 0 of the panel holds the question, so answer k is written to child k + 1.
    for (size_t k = 0; k < Answers.size(); ++k)
        if (Text* t = FirstText(Child(ShopShow[0], k + 1))) t->SetText(std::to_string(Answers[k]));
}

void ParentalManager::CheckAnswer(int myID) {
    PlayClip(0);
    if (myID < 0 || myID >= static_cast<int>(Answers.size())) return;
    if (Answers[myID] == MathAnswer) {
        SetShown(ShopShow[0], false);
        SetShown(ShopShow[1], true);
        return;
    }
    if (Shop) Shop->Play("ShopShake", 0);
    // A wrong answer brings a new sum, so trying the buttons in turn does not work through one
    // fixed set.
    MakeQuestion(3);
}

void ParentalManager::CloseWindow(std::string WindowClose) {
    PlayClip(0);
    if (WindowClose == "Shop") {
        if (Shop) Shop->gameObject().SetActive(false);
    } else if (WindowClose == "More") {
        SetShown(ShopShow[2], false);
    } else if (WindowClose == "Settings") {
        SetShown(ShopShow[3], false);
    }
}

void ParentalManager::ShowReward() { RewardedUnlock::Request(adManager, CheckReward, RewardRequest); }

void ParentalManager::ShowStars() {
    if (StarTxt) StarTxt->SetText(Localization::FormatInt(Stars));
}

void ParentalManager::Update() {
    // On frames with no reward to collect, nothing below runs.
    if (!RewardedUnlock::Collect(adManager, CheckReward, RewardRequest)) return;
    // Read afresh: stars another screen saved meanwhile are kept.
    Stars = SaturatingAdd(PlayerPrefs::GetInt("Stars", 0), kRewardStars);
    PlayerPrefs::SetInt("Stars", Stars);
    ShowStars();
    // Of the thank-you texts only entry 4 is shown, and any left on from before are hidden.
    for (size_t i = 0; i < ThankyouTxt.size(); ++i) SetShown(ThankyouTxt[i], i == 4);
    PlayClip(2);
    if (selectCar) selectCar(Stars);
    StartRoutine(ShowAlert());
}

Routine ParentalManager::ShowAlert() {
    if (!AlertWindow) co_return;
    AlertWindow->alpha = 1;
    co_await WaitForSeconds(2.0f);
    float c = 1;
    // After two full seconds the alert fades over about one more, as c falls from 1 by the frame
    // time; the alpha is held at 0 when the last step overshoots.
    while (c > 0) {
        c -= Time::deltaTime();
        AlertWindow->alpha = c > 0 ? c : 0;
        co_await NextFrame();
    }
    AlertWindow->alpha = 0;
}

Routine ParentalManager::ShareGame() {
    co_await WaitForEndOfFrame();
    Device::Share share;
    share.subject = links::kShareSubject;
    share.text = std::string(links::kShareText) + links::GamePage();
    // The picture is optional; without one, the text and link are shared alone.
    if (ShareTexture) share.imagePath = ShareTexture->file();
    Device::ShareSheet(share);
}

}  // namespace game
