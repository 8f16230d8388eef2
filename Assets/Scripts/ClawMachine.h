#pragma once
// The toy crane both claw screens play, written once: the claw waits 2 s, then steers left and
// right in the physics step (never past x ±200 of the case), one press of the grab button sends it
// down until its part tagged "Claw" touches a prize, it takes that prize, pauses, rises to the top
// and presents the prize big on the finish panel. One scene load is one turn. Each screen adds its
// prizes' pictures and data, and what a grab costs and wins.
//
// Positions of the claw and the prizes are in case units: the local units of the glass case,
// which the scene scales so that 100 case units are one world unit (1080 fill the screen's height).
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace game {

class AdManager;

// What tells the two claw screens apart once the claw is written.
struct ClawRules {
    std::string questKind;           // advanced by 1, up to 1, when the prize is presented
    bool questBeforeWait = false;    // counted when the claw reaches the top, not after the 1 s wait
    bool hideBackAtFinish = false;   // the back button goes away with the finish panel
    bool interstitialOnLeave = false;  // for every scene but the replay
    bool endOfFrameWait = false;     // before the 0.2 s of a scene change
    std::string backScene;           // where the back key goes
};

class ClawMachine : public platform::Behaviour {
public:
    static constexpr float kEdge = 200;          // case units either side of the middle
    static constexpr float kSteerSpeed = 1.5f;   // world units a second, times the steering input
    static constexpr float kDropPerStep = 3;     // case units a physics step, down and up
    static constexpr float kTopY = 600;          // the claw rises back to here
    static constexpr float kHeldBelow = -50;     // a taken prize hangs this far under the claw
    static constexpr float kStartWait = 2, kGrabPause = 1, kFinishWait = 1;
    static constexpr const char* kReplayScene = "MiniClawMachine";

    std::vector<platform::Rigidbody2D*> Prizes;         // index = prize number
    std::vector<platform::SpriteRenderer*> PrizesImages;  // the picture on each prize, same order
    std::vector<platform::Transform*> PrizesTransform;  // same order; PrizeID picks the one presented
    platform::AudioSource* audioSource = nullptr;       // one-shots
    platform::AudioSource* audioGrabber = nullptr;      // the claw's motor, on while it moves
    // [0] start, [1] motor from the grab on, [2] grab press and leaving, [3] prize grabbed,
    // [4] claw at the top, [5] prize presented
    std::vector<const platform::AudioClip*> gameSounds;
    platform::Transform* Grabber = nullptr;       // the claw; its kinematic body moves it sideways
    platform::Animator* animGrab = nullptr;       // plays "clawgrab" when it closes on a prize
    std::vector<platform::Button*> GameButs;      // steer left, steer right, grab
    platform::GameObject* Controls = nullptr;     // the group of those three, put away at the finish
    platform::GameObject* FinishBG = nullptr;     // the finish panel's buttons
    platform::Transform* FinishBackDrop = nullptr;  // where the won prize is shown (shown with the panel)
    platform::GameObject* backBut = nullptr;

    bool GameStarted = false;  // steering is on
    bool GoingDown = false;
    bool GoingUp = false;
    int Moveing = 0;           // steering input: -1 left, 0 none, +1 right
    bool clawAvailable = false;  // a prize touching the claw is taken
    bool FinalMovement = false;  // the rise is running
    bool AllowTap = true;
    int PrizeID = 0;
    int ShowAds = 1;
    AdManager* adManager = nullptr;

    void MoveLeftRight(int MoveMe);
    // The press and release bindings of the steering buttons: lifting one finger while the other
    // still holds the opposite button steers that way.
    void Steer(int direction, bool held);
    void GoGrab();
    void GrabIt(int GrabID);
    void GoToScene(const std::string& SceneName);

    const ClawRules& rules() const { return rules_; }
    float clawX() const;
    float clawY() const;
    bool presented() const { return presented_; }

protected:
    explicit ClawMachine(ClawRules rules) : rules_(std::move(rules)) {}
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // The screen's own part of the start: what each prize shows (and stands for).
    virtual void SetUpPrizes() = 0;
    // After the grab press was accepted, before the claw goes down.
    virtual void PayForGrab() {}
    // After the claw took prize GrabID.
    virtual void Award(int /*GrabID*/) {}

    void PlaySound(int index);
    void SetQuest(const std::string& qID, int qAdd, int qProg);

private:
    platform::Routine StartGame();
    platform::Routine MoveUp();
    platform::Routine FinishTheGame();
    void PresentPrize();
    void SetClawY(float y);
    platform::Rigidbody2D* ClawBody() const;

    ClawRules rules_;
    bool heldLeft_ = false, heldRight_ = false;
    bool presented_ = false;
};

}  // namespace game
