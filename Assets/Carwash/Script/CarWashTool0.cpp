/*
 * Blows the leaves off numbered branches with one timed loop per branch. The wind's trigger starts
 * RunLeaves, and leaving the branch or switching the tool off stops it, while leavesblown keeps
 * the progress for the next touch. Leaves and branches in flight run in separate routines that
 * StopBranch does not reach, so they finish their way.
 */
#include "Carwash/Script/CarWashTool0.h"

#include "Carwash/Script/CarWashManager.h"
#include "Carwash/Script/WashTargets.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Time.h"

namespace game {

using namespace platform;

void CarWashTool0::TurnOn(bool SetOn) {
    IsOn = SetOn;
    if (wind) wind->SetActive(SetOn);
    // A hidden wind touches nothing: its branches stop where they are and go on at the next touch.
    if (!SetOn)
        for (int k = 0; k < kBranches; ++k) StopBranch(k);
}

void CarWashTool0::OnTriggerEnter2D(Collider2D& other) {
    const int k = carwash::TargetNumber(other.gameObject().name(), "Branch", kBranches);
    if (k < 0 || leavesblown[k] >= kLeaves) return;  // a bare branch is done
    if (!BlowBranch[k]) BlowBranch[k] = &other.transform();
    // Ends a loop that may still be running on this branch; two at once would count its leaves
    // twice as fast.
    StopBranch(k);
    co[k] = StartRoutine(RunLeaves(k));
}

void CarWashTool0::OnTriggerExit2D(Collider2D& other) {
    const int k = carwash::TargetNumber(other.gameObject().name(), "Branch", kBranches);
    if (k >= 0) StopBranch(k);
}

void CarWashTool0::StopBranch(int branchid) {
    if (co[branchid]) StopRoutine(co[branchid]);
    co[branchid] = 0;
}

// Leaves start at 0, 0.275, 0.55 and 0.825 s, and the branch goes at 1.1 s. The count rises only
// after the wait, so a branch stopped in mid-wait resumes with the same leaf.
Routine CarWashTool0::RunLeaves(int branchid) {
    for (;;) {
        if (leavesblown[branchid] > kLeaves - 1) {
            co[branchid] = 0;
            StartRoutine(RemoveBranch(branchid));
            co_return;
        }
        StartRoutine(BlowLeaf(branchid));
        co_await WaitForSeconds(kLeafSeconds);
        ++leavesblown[branchid];
    }
}

Routine CarWashTool0::BlowLeaf(int branchid) {
    Transform* branch = BlowBranch[branchid];
    if (!branch || leavesblown[branchid] >= branch->childCount()) co_return;
    // The leaf is picked once, before the first wait, so the later rise of leavesblown does not
    // switch this flight to another leaf.
    Transform* leaf = branch->children()[leavesblown[branchid]];
    while (leaf->localPosition().x > -1500) {
        Vec3 p = leaf->localPosition();
        p.x -= 1500 * Time::deltaTime();
        leaf->SetLocalPosition(p);
        co_await NextFrame();
    }
}

Routine CarWashTool0::RemoveBranch(int branchid) {
    // The star is paid as the branch starts to slide, not when it is gone.
    if (carWashManager) carWashManager->SetStarRating();
    Transform* branch = BlowBranch[branchid];
    while (branch && branch->localPosition().x > -800) {
        Vec3 p = branch->localPosition();
        p.x -= 1250 * Time::deltaTime();
        branch->SetLocalPosition(p);
        co_await NextFrame();
    }
    for (int n : leavesblown)
        if (n < kLeaves) co_return;
    for (Transform* b : BlowBranch)
        if (b) b->gameObject().SetActive(false);
}

}  // namespace game
