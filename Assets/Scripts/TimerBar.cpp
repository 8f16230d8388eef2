/*
 * Runs a clock in hundredths of a second between StartCount and StopCount and measures it against
 * a saved record. StartCount must come first, as it loads the record that Update fills the bar by
 * and StopCount compares with. Update adds the same step to two counts: minutes, seconds and
 * miliseconds for the running display, and miliCounter for the bar, the record and the final time.
 */
#include "Scripts/TimerBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {
Text* BestLabel(Transform& bar) {
    Transform* c = bar.childCount() > 2 ? bar.GetChild(2) : nullptr;
    return c ? c->gameObject().GetComponent<Text>() : nullptr;
}
}  // namespace

std::string TimerBar::FormatTime(float time) {
    // Rounded once, as whole hundredths, and split from there: rounding the hundredths alone
    // would show 00:59:100 for 59.996 s.
    const double t = std::max(0.0, static_cast<double>(time));
    // 75.5 s gives 7550, so whole is 75 and the text 01:15:50. A NaN time comes out as 0, because
    // std::max keeps its first argument when the comparison is false.
    const long long total = std::llround(t * 100.0);
    const long long whole = total / 100;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", whole / 60, whole % 60, total % 100);
    return buf;
}

void TimerBar::StartCount(std::string timerType, std::string BestTxt) {
    TimerType = std::move(timerType);
    miliBest = PlayerPrefs::GetFloat(TimerType, 0);
    // Odd saved data (negative, not a number) counts as no record.
    if (!(miliBest > 0) || !std::isfinite(miliBest)) miliBest = 0;
    Transform& bar = transform();
    if (miliBest > 0) {
        doBar = true;
        if (Text* t = BestLabel(bar)) t->SetText(BestTxt + FormatTime(miliBest / 100));
    } else {
        if (bar.childCount() > 0) bar.GetChild(0)->gameObject().SetActive(false);
        if (Text* t = BestLabel(bar)) t->SetText("");
    }
    GameStarted = true;
}

void TimerBar::Update() {
    if (!GameStarted) return;
    const float step = 100 * Time::deltaTime();
    miliseconds += step;
    miliCounter += step;
    if (miliseconds >= 100) {
        miliseconds = 0;
        seconds += 1;
        if (seconds >= 60) {
            seconds = 0;
            minutes += 1;
        }
    }
    ShowClock();
    // With a record of 3000, a count of 1500 fills the bar to 0.5 and 4500 is held at 1.
    // StartCount sets doBar only for a record above 0, which this division relies on.
    if (doBar && TimerVal) TimerVal->fillAmount = std::clamp(miliCounter / miliBest, 0.0f, 1.0f);
}

void TimerBar::ShowClock() {
    if (!Timer) return;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds),
                  static_cast<int>(miliseconds));
    Timer->SetText(buf);
}

void TimerBar::StopCount() {
    GameStarted = false;
    // Without the test for 0 a first game could never set a record, since no elapsed time is below
    // 0.
    if (miliCounter < miliBest || miliBest == 0) {
        PlayerPrefs::SetFloat(TimerType, miliCounter);
        if (NewBest) NewBest->Play("best", 0);
    }
    if (Timer) Timer->SetText(FormatTime(miliCounter / 100));
}

}  // namespace game
