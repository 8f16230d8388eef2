/*
 * Runs the wash as a chain of timed routines, with Update handling the finger in between. Start
 * picks the truck and launches TruckEnter, which sets AllowMove once the tray is up. From then on
 * the tools report progress through SetStarRating, whose fifth star starts NextTool, or RunEnd
 * after the last tool. ObjMoveID ties these steps together: it selects the dragged object, the
 * tool to switch, the sound clip and the tray button animation. AllowMove gates Update, so the
 * finger has no effect while the tray changes or during the brush's turn.
 */
#include "Carwash/Script/CarWashManager.h"

#include "Carwash/Script/CarWashTool0.h"
#include "Carwash/Script/CarWashTool1.h"
#include "Carwash/Script/CarWashTool2.h"
#include "Carwash/Script/CarWashTool3.h"
#include "Carwash/Script/CarWashTool4.h"
#include "Carwash/Script/CarWashTool5.h"
#include "Carwash/Script/CarWashTool6.h"
#include "Carwash/Script/CarWashTool7.h"
#include "Scripts/AdManager.h"
#include "Scripts/SceneChange.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace game {

using namespace platform;

void CarWashManager::Start() {
    // 1. Adverts only with the manager and adverts on.
    if (GameObject* a = GameObject::FindWithTag("AdManager"); a && PlayerPrefs::GetInt("ShowAds", 1) == 1)
        adManager = a->GetComponent<AdManager>();
    // 2.
    if (handAnim) handAnim->Play("handoff");
    // 3. One of four trucks, its body behind everything drawn on it.
    TruckID = Random::Range(1, 5);
    if (Truck) {
        Truck->Play("Truck" + std::to_string(TruckID));
        // Range leaves out its upper bound, so TruckID is 1 to 4 while the array counts from 0:
        // truck 3 plays "Truck3" and takes TruckPrefabs[2].
        if (const Template& body = TruckPrefabs[TruckID - 1]) Instantiate(body, &Truck->gameObject()).transform().SetAsFirstSibling();
    }
    // The scene names must be saved before NameCurrentTool runs, or the first tool would be
    // remembered as "Tool" and never get its own name back.
    for (int i = 0; i < kTools; ++i)
        if (ObjectToMove[i]) toolNames_[i] = ObjectToMove[i]->gameObject().name();
    NameCurrentTool();
    if (audioSource) audioSource->SetClip(audioClip[0]);
    // 4.
    StartRoutine(TruckEnter());
}

Routine CarWashManager::TruckEnter() {
    co_await WaitForSeconds(0.5f);
    if (audioSource) audioSource->PlayOneShot(audioClip[kArrival]);
    // Moves 10 units per physics step until x reaches zero, so a start at -605 takes 61 steps and
    // stops at 5. The wheels turn 5 degrees back in the same step to stay in time with the drive.
    while (MainTruck && MainTruck->transform().localPosition().x < 0) {
        Vec3 p = MainTruck->transform().localPosition();
        MainTruck->transform().SetLocalPosition({p.x + 10, 80, p.z});
        for (RectTransform* w : Wheels)
            if (w) w->transform().SetLocalRotation(w->transform().localRotation() - 5);
        co_await WaitForFixedUpdate();
    }
    if (adManager) adManager->HideAd();
    if (Tools) Tools->Play("ToolsUp");
    co_await WaitForSeconds(1);
    if (!HandVisible) ShowHand(true);
    AllowMove = true;
}

void CarWashManager::Update() {
    if (!AllowMove) return;
    if (Input::touchCount() > 0) {
        // isMoving marks a touch that has already been handled, so the sound and the tool start
        // once per touch and not on each frame the finger stays down.
        if (!isMoving) {
            if (audioSource) audioSource->Play();
            isMoving = true;
            SwitchTool(true);
        }
        Vec2 local;
        if (!mainCanvas ||
            !RectTransformUtility::ScreenPointToLocalPointInRectangle(*mainCanvas, Input::GetTouch(0).position, mainCamera, local))
            return;
        local.x -= kHandOffset;
        // The offset is taken off first: a touch at x = -240 becomes -290 and moves the tool,
        // while one at -250 becomes -300 and leaves it where it is. The tool has been switched on
        // by then in both cases.
        if (local.x > kTrayEdge) {
            if (HandVisible) ShowHand(false);
            if (RectTransform* tool = ObjectToMove[ObjMoveID]) tool->SetAnchoredPosition(local);
        }
    } else if (isMoving) {
        // A finger lifted while AllowMove is off is noticed here only after it comes back on,
        // because Update returns before reading the touches.
        if (audioSource) audioSource->Stop();
        isMoving = false;
        SwitchTool(false);
    }
}

// Tools 3 and 7 have no TurnOn of their own; setting IsOn is enough, since FadeTool reads the flag
// in FixedUpdate and lets the particles follow it.
void CarWashManager::SwitchTool(bool on) {
    switch (ObjMoveID) {
        case 0: if (carWashTool0) carWashTool0->TurnOn(on); break;
        case 1: if (carWashTool1) carWashTool1->TurnOn(on); break;
        case 2: if (carWashTool2) carWashTool2->TurnOn(on); break;
        case 3: if (carWashTool3) carWashTool3->IsOn = on; break;
        case 5: if (carWashTool5) carWashTool5->TurnOn(on); break;
        case 6: if (carWashTool6) carWashTool6->TurnOn(on); break;
        case 7: if (carWashTool7) carWashTool7->IsOn = on; break;
        default: break;  // the brush runs by itself
    }
}

void CarWashManager::ShowHand(bool on) {
    if (handAnim) handAnim->Play(on ? "handtouch" : "handoff");
    HandVisible = on;
}

// Gives the current tool the shared name and the others their saved ones, so it has to be called
// again after each change of ObjMoveID.
void CarWashManager::NameCurrentTool() {
    for (int i = 0; i < kTools; ++i)
        if (ObjectToMove[i]) ObjectToMove[i]->gameObject().SetName(i == ObjMoveID ? kCurrentToolName : toolNames_[i]);
}

void CarWashManager::SetStarRating() {
    if (myStarRating > 5) return;
    ++myStarRating;
    if (starAudio) {
        // Each star sounds higher than the one before: the first plays at pitch 1, the third at
        // 1.25 and the fifth at 1.5.
        starAudio->pitch = 1 + (myStarRating - 1) * 0.125f;
        starAudio->Play();
    }
    if (animStarRating) animStarRating->Play("Star" + std::to_string(myStarRating));
    // Equality, not "at least five", so that the step to the next tool is started only by the
    // fifth star.
    if (myStarRating != 5) return;
    if (ObjMoveID < kTools - 1) {
        StartRoutine(NextTool());
    } else {
        if (audioSource) {
            audioSource->Stop();
            audioSource->PlayOneShot(audioClip[kFinish]);
        }
        AllowMove = false;
        StartRoutine(RunEnd());
    }
}

Routine CarWashManager::NextTool() {
    // AllowMove is still on during this pause, so the finished tool can be dragged until it is
    // hidden; the leaf blower gets the longer wait.
    co_await WaitForSeconds(ObjMoveID == 0 ? 3.0f : 1.5f);
    // The old tool must be hidden before ObjMoveID moves on, as the index is the only link to it.
    if (ObjectToMove[ObjMoveID]) ObjectToMove[ObjMoveID]->gameObject().SetActive(false);
    myStarRating = 0;
    ++ObjMoveID;
    NameCurrentTool();
    if (ToolBut) ToolBut->Play("Tool" + std::to_string(ObjMoveID));
    if (audioSource) {
        audioSource->Stop();
        audioSource->PlayOneShot(audioClip[kToolChange]);
        // Clips 0 to 7 share their index with the tools, so the plain Play calls in Update and
        // RunRotateBrushSound sound the current tool.
        audioSource->SetClip(audioClip[ObjMoveID]);
    }
    AllowMove = false;
    if (Tools) Tools->Play("ToolsDown");
    co_await WaitForSeconds(0.5f);
    // The brush is held back for another 0.7 s and appears just as its sweep starts; the other
    // tools show 0.5 s after the tray begins to go down.
    if (ObjMoveID != kBrush && ObjectToMove[ObjMoveID]) ObjectToMove[ObjMoveID]->gameObject().SetActive(true);
    co_await WaitForSeconds(0.7f);
    if (ObjMoveID == kBrush) {
        if (ObjectToMove[kBrush]) ObjectToMove[kBrush]->gameObject().SetActive(true);
        // TurnOn starts the movement and IsOn lets FixedUpdate fade the foam; the brush needs
        // both. AllowMove stays off here until the brush's five stars bring NextTool round again
        // for tool 5.
        if (carWashTool4) {
            carWashTool4->TurnOn();
            carWashTool4->IsOn = true;
        }
    } else {
        if (!isMoving && !HandVisible) ShowHand(true);
        AllowMove = true;
    }
}

Routine CarWashManager::RunEnd() {
    co_await WaitForSeconds(1);
    if (Truck) Truck->Play("Truck" + std::to_string(TruckID) + "Win");
    if (animStarRating) animStarRating->Play("StarEnd");
    if (ToolBut) ToolBut->Play("ToolEnd");
    if (Tools) Tools->Play("ToolsDrop");
    // The last tool goes back with the tray, so the clean truck is seen whole.
    if (ObjectToMove[ObjMoveID]) ObjectToMove[ObjMoveID]->gameObject().SetActive(false);
    co_await WaitForSeconds(3);
    if (adManager) adManager->ShowAd("Banner");
    if (butback) butback->SetActive(false);
    if (EndGroup) EndGroup->SetActive(true);
}

// The brush moves without a touch, so Update never starts its sound; MoveBrush calls this around
// the sweep instead.
void CarWashManager::RunRotateBrushSound(bool TurnOn) {
    if (!audioSource) return;
    if (TurnOn)
        audioSource->Play();
    else
        audioSource->Stop();
}

void CarWashManager::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    // Routines left running could still award stars or change tools during the scene change. The
    // blower and the brush run routines of their own, which stopping the manager's does not end.
    row.ownSteps = [this] {
        StopAllRoutines();
        if (ObjMoveID == 0 && carWashTool0) carWashTool0->StopAllRoutines();
        if (ObjMoveID == kBrush && carWashTool4) carWashTool4->StopSweep();
    };
    // Left unset for a replay of "CarWash" and when there is no ad manager.
    if (SceneName != "CarWash" && adManager) row.interstitial = [this] { adManager->ShowAd("Interstitial"); };
    row.tapSound = [this] {
        if (audioSource) audioSource->PlayOneShot(audioClip[kTap]);
    };
    row.replayScene = "CarWash";
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
