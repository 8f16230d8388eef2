/*
 * Runs the memory game from level choice to finish screen. StartGame deals shuffled pairs onto the
 * chosen board, and each egg's click leads to CustomButton_onClick, which remembers the first egg
 * and passes the second to the SetTap routine for judging. TapAllowed guards the level buttons and
 * AllowTap the eggs, so no tap can disturb a deal or a pair being judged. An egg's name, its index
 * in Eggs and its place on the board are the same number and must stay so.
 */
#include "Scripts/EggManager.h"

#include <charconv>

#include "Scripts/AdManager.h"
#include "Scripts/Egg.h"
#include "Scripts/QuestRecord.h"
#include "Scripts/SceneChange.h"
#include "Scripts/TimerBar.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/clock/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {

// The three boards: eggs, record key, columns (leftmost, step, rightmost), rows, egg scale.
struct Board {
    int eggs;
    const char* key;
    float left, step, right;
    std::vector<float> rows;
    float scale;
};
// Columns times rows must hold all the eggs: -300 to 300 by 300 gives 3 columns in 2 rows for 6,
// by 200 gives 4 in 3 rows for 12, and -420 to 420 by 120 gives 8 in 3 rows for 24.
const Board kBoards[] = {
    {6, "Match1", -300, 300, 300, {50, -160}, 1.0f},
    {12, "Match2", -300, 200, 300, {100, -40, -180}, 0.9f},
    {24, "Match3", -420, 120, 420, {100, -40, -180}, 0.75f},
};

const Board* BoardFor(int eggs) {
    for (const Board& b : kBoards)
        if (b.eggs == eggs) return &b;
    return nullptr;
}

// An egg's name is its position on the board.
int PositionOf(const GameObject& egg) {
    int v = -1;
    const std::string& s = egg.name();
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole name has to be a number: "12" gives 12, while "12a" or an empty name gives -1.
    return ec == std::errc() && p == s.data() + s.size() ? v : -1;
}

}  // namespace

std::uint32_t ShuffleSeed() { return static_cast<std::uint32_t>(DateTime::Now().CivilMilliseconds()); }

std::string EggManager::FormatTime(float time) { return TimerBar::FormatTime(time); }

void EggManager::SetQuest(std::string qID, int qAdd, int qProg) { quest::SetQuest(qID, qAdd, qProg); }

void EggManager::Start() {
    // 1, 2. The records of the three boards under their buttons.
    BestTxt = Localization::Get("MainTable", "Best") + " : ";
    for (int k = 0; k < 3; ++k) {
        const float best = PlayerPrefs::GetFloat(kBoards[k].key, 0);
        // Records are stored in hundredths of a second, so 4250 is shown as 42.5 seconds; 0 means
        // no record yet.
        if (best > 0 && BestTimes[k]) BestTimes[k]->SetText(BestTxt + FormatTime(best / 100));
    }
    // 3.
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && PlayerPrefs::GetInt("ShowAds", 1) == 1)
        adManager = a->GetComponent<AdManager>();
    // 4.
    cardsInDeck.clear();
    // Thirteen pictures cover the largest board, whose 24 eggs need 12 different ones.
    for (int i = 0; i < 13; ++i) cardsInDeck.push_back(i);
    // 5.
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
    // The level buttons stay dead for the first half second of the scene.
    StartRoutine(SetTap2());
}

Routine EggManager::SetTap2() {
    co_await WaitForSeconds(0.5f);
    TapAllowed = true;
}

void EggManager::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("Mini");
}

void EggManager::PlayOnce(const AudioClip* clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void EggManager::PlayOn(int position, const std::string& state, int child) {
    if (position < 0 || position >= static_cast<int>(Eggs.size()) || !Eggs[position]) return;
    Transform* t = &Eggs[position]->transform();
    // With child at -1 the state plays on the egg itself, otherwise on that child; a missing child
    // is skipped quietly.
    if (child >= 0) t = child < t->childCount() ? t->GetChild(child) : nullptr;
    if (!t) return;
    if (auto* anim = t->gameObject().GetComponent<Animator>()) anim->Play(state, 0);
}

void EggManager::StartGame(int NumEggs) {
    const Board* board = BoardFor(NumEggs);
    if (!TapAllowed || !board) return;
    // One board a visit: a second level tap in the same moment must not deal over the first.
    TapAllowed = false;
    // 1.
    if (adManager) adManager->HideAd();
    PlayOnce(TapSound);
    // 2.
    toCounter = NumEggs / 2;
    if (IntroScreen) IntroScreen->SetActive(false);
    if (EggHolder) EggHolder->SetActive(true);
    if (timerBar && timerBar->transform().parent())
        timerBar->transform().parent()->gameObject().SetActive(true);
    // 3. Different pictures, each twice.
    if (timerBar) timerBar->StartCount(board->key, BestTxt);
    std::vector<int> deal;
    for (int pair = 0; pair < toCounter && !cardsInDeck.empty(); ++pair) {
        const int c = Random::Range(0, static_cast<int>(cardsInDeck.size()));
        deal.push_back(cardsInDeck[c]);
        deal.push_back(cardsInDeck[c]);
        // Taking the picture out of the deck keeps it from being dealt as a second pair.
        cardsInDeck.erase(cardsInDeck.begin() + c);
    }
    // 4.
    Shuffle(deal);
    // 5.
    if (!EggPrefab || !EggHolder) return;
    float x = board->left;
    size_t row = 0;
    for (int i = 0; i < static_cast<int>(deal.size()); ++i) {
        GameObject& egg = Instantiate(EggPrefab, EggHolder);
        Eggs[i] = &egg;
        // Clamped to the last row, so a deal larger than the board would never read past the list.
        const float y = board->rows[std::min(row, board->rows.size() - 1)];
        egg.transform().SetLocalPosition({x, y, 0});
        egg.transform().SetLocalScale({board->scale, board->scale, 0});
        // The lambda keeps a reference to the egg itself, so the egg has to outlive its button.
        if (auto* b = egg.GetComponent<Button>()) b->onClick = [this, &egg] { CustomButton_onClick(egg); };
        egg.SetName(std::to_string(i));
        Egg* e = egg.GetComponent<Egg>();
        if (e) e->EggID = deal[i];
        if (egg.transform().childCount() > 0)
            if (auto* img = egg.transform().GetChild(0)->gameObject().GetComponent<Image>())
                img->SetSprite(Dinos[deal[i]]);
        // Steps to the next column and wraps once past the rightmost: on the 12 board x goes -300,
        // -100, 100, 300, and 500 starts a new row.
        x += board->step;
        if (x > board->right) {
            x = board->left;
            ++row;
        }
    }
}

void EggManager::CustomButton_onClick(GameObject& tapped) {
    // 1.
    if (!AllowTap) return;
    const int otherID = PositionOf(tapped);
    // The name alone is not trusted: the object found at that position must be the one tapped.
    if (otherID < 0 || otherID >= static_cast<int>(Eggs.size()) || Eggs[otherID] != &tapped) return;
    Egg* egg = tapped.GetComponent<Egg>();
    // An open egg ignores taps, so tapping the first egg twice cannot make a pair with itself.
    if (!egg || egg->isOpen) return;
    if (TapCount) {
        // 2. The second egg of the pair.
        TapCount = false;
        // The match is decided here, before the wait, and passed on as a flag.
        StartRoutine(SetTap(otherID, CurrentEgg == egg->EggID));
    } else {
        // 3.
        TapCount = true;
        // Both the picture and the position are kept: the first is compared, the second finds the
        // egg again to star or close it.
        CurrentEgg = egg->EggID;
        EggClose = otherID;
    }
    // 4.
    egg->isOpen = true;
    PlayOn(otherID, "EggCrack");
    PlayOnce(CrackSound);
}

Routine EggManager::SetTap(int otherID, bool Correct) {
    // 1.
    AllowTap = false;
    // Leaves the second egg open for a second before the pair is judged.
    co_await WaitForSeconds(1.0f);
    if (Correct) {
        // 2.
        PlayOn(otherID, "StarOn", 2);
        PlayOn(EggClose, "StarOn", 2);
        PlayOnce(WinSound);
        ++WinCounter;
        // All pairs are found once the matches reach the dealt number, 3 on the smallest board.
        if (WinCounter == toCounter) {
            for (GameObject* e : Eggs) {
                if (auto* anim = e ? e->GetComponent<Animator>() : nullptr) anim->Play("EggWin", 0);
            }
            if (timerBar) timerBar->StopCount();
            PlayOnce(YaySound);
            StartRoutine(FinishIt());
        }
    } else {
        // 3.
        for (int p : {otherID, EggClose}) {
            PlayOn(p, "EggClose");
            if (p >= 0 && p < static_cast<int>(Eggs.size()) && Eggs[p])
                if (Egg* e = Eggs[p]->GetComponent<Egg>()) e->isOpen = false;
        }
        PlayOnce(LoseSound);
    }
    // 4.
    CurrentEgg = 100;
    EggClose = 100;
    co_await WaitForSeconds(0.1f);
    AllowTap = true;
}

Routine EggManager::FinishIt() {
    SetQuest("3", 1, 1);
    if (adManager) adManager->ShowAd("Banner");
    if (timerBar)
        if (auto* rt = timerBar->gameObject().GetComponent<RectTransform>())
            rt->SetAnchoredPosition({-10, -150});
    co_await WaitForSeconds(5.0f);
    if (FinishScreen) FinishScreen->SetActive(true);
    if (BackBut) BackBut->SetActive(false);
}

void EggManager::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    // Leaving may show a full-screen ad, but replaying the game does not.
    if (adManager && SceneName != "MiniCards")
        row.interstitial = [this] { adManager->ShowAd("Interstitial"); };
    row.tapSound = [this] { PlayOnce(TapSound); };
    row.replayScene = "MiniCards";
    row.endOfFrameWait = true;
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
