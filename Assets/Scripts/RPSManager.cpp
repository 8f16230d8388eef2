/*
 * Plays rounds of rock-paper-scissors, one at a time. RunGame closes AllowPlay, shows both hands
 * and counts the score at once; ResetGame then reveals that score after a pause, rests the hands
 * and opens AllowPlay again. AllowPlay thus stays closed for about 2.25 seconds per throw, which
 * keeps two ResetGame routines from overlapping.
 */
#include "Scripts/RPSManager.h"

#include "Scripts/QuestRecord.h"
#include "Scripts/SceneChange.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

int RPSManager::Winner(int a, int b) {
    if (a == b) return 0;
    // Adding 2 modulo 3 steps one gesture down and wraps at 0. For a = 0 it gives 2, so 0 beats 2
    // and loses to 1. Both values must lie in 0 to 2.
    return (a + 2) % 3 == b ? 1 : 2;  // a beats the gesture just below it
}

void RPSManager::SetQuest(std::string qID, int qAdd, int qProg) { quest::SetQuest(qID, qAdd, qProg); }

void RPSManager::PlayClip(int index) {
    if (audioSource && audioClip[index]) audioSource->PlayOneShot(audioClip[index]);
}

void RPSManager::Rest() {
    if (animHand[0]) animHand[0]->Play("Hand1Off", 0);
    if (animHand[1]) animHand[1]->Play("Hand2Off", 0);
}

void RPSManager::Start() { Rest(); }

void RPSManager::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("Mini");
}

void RPSManager::RunGame(int myChoice) {
    if (!AllowPlay || !AllowTap || myChoice < 0 || myChoice > 2) return;
    // 1.
    PlayClip(1);
    AllowPlay = false;
    // 2, 3.
    const int g = Random::Range(0, 3);
    if (animHand[0]) animHand[0]->Play("Hand1-" + std::to_string(myChoice), 0);
    if (animHand[1]) animHand[1]->Play("Hand2-" + std::to_string(g), 0);
    // 4.
    const int w = Winner(myChoice, g);
    if (w == 1) ++gameScore[0];
    if (w == 2) ++gameScore[1];
    // 5.
    StartRoutine(ResetGame(w));
}

Routine RPSManager::ResetGame(int Winner) {
    co_await WaitForSeconds(1.25f);
    if (Winner == 1 || Winner == 2) {
        const int side = Winner - 1;
        if (txtScore[side]) txtScore[side]->SetText(Localization::FormatInt(gameScore[side]));
        // Winner 1 plays clip 2 and winner 2 plays clip 3; a tie skips both the text and the
        // sound.
        PlayClip(Winner + 1);
    }
    co_await WaitForSeconds(1.0f);
    Rest();
    AllowPlay = true;
}

void RPSManager::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    row.ownSteps = [this] {
        // Playing counts even when the child leaves before the first throw.
        SetQuest("6", 1, 1);
        // Ends a ResetGame that is still waiting, so its score text, sound and resting hands do
        // not follow once the child is leaving.
        StopAllRoutines();
    };
    row.tapSound = [this] { PlayClip(0); };
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
