/*
 * Start looks up the target scene once and, if it is missing, greys the button and stops its
 * animator; available() reports that stored answer afterwards.
 */
#include "Scripts/HubButton.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

namespace game {

using namespace platform;

namespace {
const Color kGrey = Color::Bytes(120, 120, 135);

// Recurses through the children, so nested icons and labels lose their own colours too.
void Grey(GameObject& g) {
    if (auto* gr = g.GetComponent<Graphic>()) gr->color = kGrey;
    for (Transform* c : g.transform().children()) Grey(c->gameObject());
}
}  // namespace

bool HubButton::InBuild(const std::string& scene) { return SceneManager::HasScene(scene); }

void HubButton::SayMissing(const std::string& scene) {
    Log::WarningOnce("hub-missing:" + scene, "hub: \"" + scene + "\" is not in this build yet");
}

// Set target before this runs; until then available() returns true.
void HubButton::Start() {
    available_ = InBuild(target);
    if (available_) return;
    Grey(gameObject());
    // A greyed game keeps still; only the ones a child can play wobble.
    if (auto* anim = gameObject().GetComponent<Animator>()) anim->SetEnabled(false);
}

}  // namespace game
