/*
 * Takes the canvas, icons and target from the race controller in Start, then reuses the icons in a
 * ring across RunStar calls. Each icon gets its own MoveStar routine, which pays through the
 * landing callback of StarBurst. The routines run on this object, so a collected star can be
 * destroyed right after calling RunStar.
 */
#include "Scripts/StarCounter.h"

#include "Scripts/GameController.h"
#include "Scripts/QuestController.h"
#include "Scripts/StarBurst.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

void StarCounter::Start() {
    cam = Camera::main();
    GameObject* race = GameObject::FindWithTag("GameController");
    if (!race) return;  // no race here: the counter stays inert
    gameController = race->GetComponent<GameController>();
    if (!gameController) return;
    myCanvas = gameController->myCanvas;
    starIcon = gameController->starIcon;
    starTarget = gameController->starTarget;
    starAudio.clear();
    // Missing sources are stored as null to keep both lists in step, since RunStar uses iconID for
    // both.
    for (RectTransform* icon : starIcon) starAudio.push_back(icon ? icon->gameObject().GetComponent<AudioSource>() : nullptr);
}

void StarCounter::RunStar(Vec3 GetPos, int StarsAmt) {
    if (!myCanvas || starIcon.empty()) return;
    const int icons = static_cast<int>(starIcon.size());
    if (iconID >= icons) iconID = 0;
    // 1. A single star sings a little higher each time; a crushed car counts as a crush.
    if (StarsAmt == 1) {
        if (AudioSource* a = starAudio[iconID]) {
            a->pitch = myPitch;
            a->Play();
        }
        // Successive stars play at 1, 1.15, 1.3 and so on until a MoveStar finishes and resets the
        // pitch.
        myPitch += 0.15f;
        if (questController) questController->AddItem(1);
    } else if (questController) {
        questController->AddItem(2);
    }
    // 2. From the world point to the canvas, whose origin is the screen's centre.
    Vec2 screen = cam ? cam->WorldToScreenPoint(GetPos).xy() : Vec2{};
    const float s = myCanvas->scaleFactor();
    // Dividing by the scale turns pixels into canvas units: on a 1920-pixel-wide screen at scale
    // 2, x = 1440 gives 240.
    const Vec2 at{(screen.x - Screen::width() / 2.f) / s, (screen.y - Screen::height() / 2.f) / s};
    // 3.
    for (int i = 0; i < StarsAmt; ++i) {
        RectTransform* icon = starIcon[iconID];
        if (icon) {
            // The icon's previous flight left its alpha at 0; white makes it visible again.
            if (auto* img = icon->gameObject().GetComponent<Image>()) img->color = Color::White();
            icon->SetAnchoredPosition(at);
            // Three icons carry 0, 0 and 10 with delays of -0.1, 0 and 0.1 s, so the last to leave
            // pays for the group.
            const int amt = StarsAmt == 1 ? 1 : (i == 2 ? 10 : 0);
            StartRoutine(MoveStar(icon, (i - 1) * 0.1f, amt));
        }
        iconID = iconID == 5 || iconID + 1 >= icons ? 0 : iconID + 1;
    }
}

Routine StarCounter::MoveStar(RectTransform* myStar, float delay, int Amt) {
    co_await StarBurst::Fly(myStar, starTarget, delay, star_flights::kRace, [this, Amt] {
        if (Amt > 0 && gameController) gameController->AddStar(Amt);
    });
    co_await WaitForSeconds(1);
    myPitch = 1;
}

}  // namespace game
