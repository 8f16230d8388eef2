#pragma once
// The star burst every paying screen shows: an icon bursts out from where it was by a random
// offset, pauses, then flies to a point below the star counter while fading out. Each screen has
// its own timings; the flight is written once here.
#include <functional>

#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace platform {
class RectTransform;
}

namespace game {

struct StarFlight {
    float burstSeconds = 0.25f;  // out to the random point
    float pauseSeconds = 0.1f;   // hold there
    float flySeconds = 0.5f;     // into the counter, fading; 0: no counter, the burst fades out
    float spread = 150;          // the random offset is drawn from -spread … spread in x and in y
    float belowTarget = 100;     // the flight ends this far below the counter's local position
};

// Timings of the screens that pay stars.
namespace star_flights {
inline constexpr StarFlight kRace{0.25f, 0.1f, 0.5f};    // race pickups and crushed cars
inline constexpr StarFlight kBonus{0.25f, 0.1f, 0.5f};   // balloon pop bonus round
inline constexpr StarFlight kQuest{0.125f, 0.1f, 0.25f}; // quest payout
inline constexpr StarFlight kBurstOnly{0.25f, 0, 0};     // pops that pay nothing: out and gone
inline constexpr StarFlight kMaze{0.125f, 0.1f, 0.25f};  // maze drop prize
}  // namespace star_flights

class StarBurst {
public:
    // Flies `star` (local coordinates) towards `target`: waits `delay` seconds (0 or less waits
    // one frame), bursts, pauses, flies in with alpha 1 − t, ends with alpha 0 and then calls
    // (with no flight time the burst itself fades with alpha 1 − t and the star ends there)
    // `landed` (when given). Frame-stepped in game time, so a paused game holds the stars.
    // Awaitable: `co_await StarBurst::Fly(...)` lets a screen do more after the landing. A star or
    // target that is destroyed on the way ends the flight quietly.
    static platform::Routine Fly(platform::Handle<platform::RectTransform> star,
                                 platform::Handle<platform::RectTransform> target, float delay, StarFlight timing,
                                 std::function<void()> landed = {});

    // The alpha of the star's picture (its Image), kept apart from its colour.
    static void SetAlpha(platform::RectTransform& star, float alpha);
};

}  // namespace game
