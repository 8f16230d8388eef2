/*
 * Runs one turn of the crane through flags that FixedUpdate reads in the physics step and that the
 * routines and handlers set. Start fills the prizes and StartGame opens steering after its wait;
 * GoGrab swaps steering for the drop, and a touched ball calls GrabIt, which ends it. MoveUp
 * starts the rise after a pause, FixedUpdate launches FinishTheGame at the top, and PresentPrize
 * shows the ball stored in PrizeID. The subclass hooks supply the prizes, the cost and the
 * winnings.
 */
#include "Scripts/ClawMachine.h"

#include "Scripts/AdManager.h"
#include "Scripts/QuestRecord.h"
#include "Scripts/SceneChange.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"

namespace game {

using namespace platform;

namespace {
// The presented prize draws over the finish backdrop's dimmed case and its rays.
constexpr int kPresentedOrderLift = 1000;
}  // namespace

float ClawMachine::clawX() const { return Grabber ? Grabber->localPosition().x : 0.f; }
float ClawMachine::clawY() const { return Grabber ? Grabber->localPosition().y : 0.f; }

void ClawMachine::SetClawY(float y) {
    Vec3 p = Grabber->localPosition();
    Grabber->SetLocalPosition({p.x, y, p.z});
}

Rigidbody2D* ClawMachine::ClawBody() const { return Grabber ? Grabber->gameObject().GetComponent<Rigidbody2D>() : nullptr; }

void ClawMachine::PlaySound(int index) {
    if (audioSource && index >= 0 && index < static_cast<int>(gameSounds.size()) && gameSounds[index])
        audioSource->PlayOneShot(gameSounds[index]);
}

void ClawMachine::SetQuest(const std::string& qID, int qAdd, int qProg) { quest::SetQuest(qID, qAdd, qProg); }

void ClawMachine::Start() {
    // 1. Adverts only with the manager and adverts on.
    ShowAds = PlayerPrefs::GetInt("ShowAds", 1);
    // Without the tagged object, or with ShowAds other than 1, adManager keeps its null and the
    // advert calls below are skipped.
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && ShowAds == 1) adManager = a->GetComponent<AdManager>();
    if (adManager) adManager->HideAd();
    // 2.-4. The start sound, the screen's pictures, and a nudge for every prize so the heap
    // settles differently each turn.
    PlaySound(0);
    SetUpPrizes();
    for (Rigidbody2D* prize : Prizes) {
        const float x = Random::Range(-2.f, 2.f);
        const float y = Random::Range(0.f, 0.1f);
        if (prize) prize->AddForce({x, y}, ForceMode2D::Impulse);
    }
    // 5.
    StartRoutine(StartGame());
}

Routine ClawMachine::StartGame() {
    co_await WaitForSeconds(kStartWait);
    GameStarted = true;
    clawAvailable = true;
    // A finger already on a steering button moves the claw now.
    if (Moveing != 0 && audioGrabber) audioGrabber->Play();
}

void ClawMachine::MoveLeftRight(int MoveMe) {
    Moveing = MoveMe;
    if (!GameStarted || !audioGrabber) return;
    if (MoveMe != 0)
        audioGrabber->Play();
    else
        audioGrabber->Stop();
}

void ClawMachine::Steer(int direction, bool held) {
    (direction < 0 ? heldLeft_ : heldRight_) = held;
    // With left held, pressing right gives 1; lifting right falls back to -1 because heldLeft_ is
    // still set, and lifting both gives 0.
    const int want = held ? (direction < 0 ? -1 : 1) : (heldLeft_ ? -1 : heldRight_ ? 1 : 0);
    MoveLeftRight(want);
}

void ClawMachine::FixedUpdate() {
    // Leaving: the claw holds still, so a rise cut short never reaches the finish.
    if (!AllowTap || !Grabber) return;
    // 1. Sideways, never on past an edge.
    if (GameStarted) {
        const float x = clawX();
        // Only the outward direction is blocked: at x = 201 steering right stops, while steering
        // left still brings the claw back.
        const bool stop = Moveing == 0 || (x < -kEdge && Moveing < 0) || (x > kEdge && Moveing > 0);
        if (Rigidbody2D* body = ClawBody()) body->SetVelocity(stop ? Vec2{} : Vec2{Moveing * kSteerSpeed, 0});
    }
    // 2.
    if (GoingDown) SetClawY(clawY() - kDropPerStep);
    // 3.
    if (FinalMovement) {
        // From 598 a step lifts the claw to 601; the next step finds it past the top and finishes,
        // with both flags cleared so the finish starts once.
        if (GoingUp && clawY() < kTopY) {
            SetClawY(clawY() + kDropPerStep);
            return;
        }
        if (audioGrabber) audioGrabber->Stop();
        FinalMovement = false;
        GoingUp = false;
        PlaySound(4);
        StartRoutine(FinishTheGame());
    }
}

void ClawMachine::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene(rules_.backScene);
}

void ClawMachine::GoGrab() {
    // An accepted press clears GameStarted, so a second press can't pay again.
    if (!GameStarted || GoingDown) return;
    PayForGrab();
    // 1.
    GameStarted = false;
    if (audioGrabber && audioGrabber->isPlaying()) audioGrabber->Stop();
    PlaySound(2);
    // 2. The winch from here on.
    if (audioGrabber) {
        if (gameSounds.size() > 1 && gameSounds[1]) audioGrabber->SetClip(gameSounds[1]);
        audioGrabber->Play();
    }
    // 3.
    GoingDown = true;
    // FixedUpdate no longer sets the velocity once GameStarted is false, so leftover steering
    // speed would carry the claw sideways as it drops.
    if (Rigidbody2D* body = ClawBody()) body->SetVelocity({});
    // 4. One grab a turn.
    for (Button* b : GameButs)
        if (b) b->interactable = false;
}

// Called by ClawBall from its collision. MoveUp waits before it raises the claw, so PrizeID is set
// well before PresentPrize reads it.
void ClawMachine::GrabIt(int GrabID) {
    clawAvailable = false;  // a second prize touched in the same step stays in the heap
    GoingDown = false;
    if (audioGrabber) audioGrabber->Stop();
    if (animGrab) animGrab->Play("clawgrab");
    PlaySound(3);
    StartRoutine(MoveUp());
    PrizeID = GrabID;
    Award(GrabID);
}

Routine ClawMachine::MoveUp() {
    // Until the pause ends neither GoingDown nor FinalMovement is set, so the claw hangs still.
    co_await WaitForSeconds(kGrabPause);
    GoingUp = true;
    FinalMovement = true;
    if (audioGrabber) audioGrabber->Play();
}

Routine ClawMachine::FinishTheGame() {
    // Counted here, the quest step stands even if GoToScene stops this routine during the wait.
    if (rules_.questBeforeWait) SetQuest(rules_.questKind, 1, 1);
    co_await WaitForSeconds(kFinishWait);
    // 1.
    if (adManager) adManager->ShowAd("Banner");
    // 2.
    if (!rules_.questBeforeWait) SetQuest(rules_.questKind, 1, 1);
    // 3.
    PlaySound(5);
    if (FinishBG) FinishBG->SetActive(true);
    if (rules_.hideBackAtFinish && backBut) backBut->SetActive(false);
    if (Controls) Controls->SetActive(false);
    // 4.
    PresentPrize();
}

void ClawMachine::PresentPrize() {
    if (!FinishBackDrop || PrizeID < 0 || PrizeID >= static_cast<int>(PrizesTransform.size())) return;
    FinishBackDrop->gameObject().SetActive(true);
    Transform* prize = PrizesTransform[PrizeID];
    if (!prize) return;
    prize->SetParent(FinishBackDrop, true);
    prize->SetLocalPosition({0, 20, 0});
    prize->SetLocalScale({1.25f, 1.25f, 1});
    prize->SetLocalRotation(0);
    // Added, not assigned: orders 1 and 2 become 1001 and 1002, so the prize's own layers keep
    // their stacking.
    for (SpriteRenderer* r : prize->gameObject().GetComponentsInChildren<SpriteRenderer>(true))
        r->sortingOrder += kPresentedOrderLift;
    presented_ = true;
}

void ClawMachine::GoToScene(const std::string& SceneName) {
    SceneChangeRow row;
    // StopAllRoutines also ends a pending start, rise or finish, so none of them acts while the
    // scene is being left.
    row.ownSteps = [this] {
        StopAllRoutines();
        if (audioGrabber) audioGrabber->Stop();
    };
    if (rules_.interstitialOnLeave && adManager && SceneName != kReplayScene)
        row.interstitial = [this] { adManager->ShowAd("Interstitial"); };
    row.tapSound = [this] { PlaySound(2); };
    row.replayScene = kReplayScene;
    row.endOfFrameWait = rules_.endOfFrameWait;
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
