/*
 * Each builder adds an Animator to the object, fills it with named clips and returns it for the
 * caller to play by state name. Resting looks are a single picture or a gentle loop; the reactions
 * run once. Keys pair a time in seconds with a value, and state names must be spelled exactly as
 * built here.
 */
#include "Scripts/PropLooks.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game::looks {

using namespace platform;

namespace {

const Sprite* S(const std::string& name) { return Sprite::Find(name); }

AnimationClip Still(const std::string& name, const std::string& sprite) {
    AnimationClip c{name, false, 0.01f};
    c.Sprites("", {{0, S(sprite)}});
    return c;
}

AnimationClip Wobble(const std::string& name, const std::string& sprite, float degrees, float period) {
    AnimationClip c{name, true, period};
    c.Sprites("", {{0, S(sprite)}});
    // Swings to one side at a quarter, to the other at three quarters and back to 0, so the loop
    // has no jump. The cracker's 4 degrees over 1.2 s peak at 0.3 s and 0.9 s.
    c.Rotation("", {{0, 0}, {period * 0.25f, degrees}, {period * 0.75f, -degrees}, {period, 0}});
    return c;
}

}  // namespace

Animator& CrackerAnimator(GameObject& o, SpriteRenderer&) {
    auto& a = o.AddComponent<Animator>();
    a.AddState("CrackerIdle", Wobble("CrackerIdle", "race/props/cracker", 4, 1.2f));
    AnimationClip on{"CrackerOn", false, 1.0f};
    // The rotation key sets the burst upright, whatever tilt the idle wobble had reached. Most of
    // the growth comes in the first 0.2 s, and fading waits until 0.4 s.
    on.Sprites("", {{0, S("race/props/cracker_burst")}})
        .Rotation("", {{0, 0}})
        .Scale("", {{0, {1, 1}}, {0.2f, {1.8f, 1.8f}}, {1.0f, {2.2f, 2.2f}}})
        .Alpha("", {{0, 1}, {0.4f, 1}, {1.0f, 0}});
    a.AddState("CrackerOn", on);
    return a;
}

Animator& DestructAnimator(GameObject& o, SpriteRenderer&) {
    auto& a = o.AddComponent<Animator>();
    // One number picks both the state and the picture, so Destruct9 shows destruct_9; a new kind
    // needs both, and a wider range here.
    for (int t = 9; t <= 14; ++t) {
        std::string n = "Destruct" + std::to_string(t);
        a.AddState(n, Still(n, "race/props/destruct_" + std::to_string(t)));
    }
    AnimationClip poof{"DestructPoof", false, 0.5f};
    poof.Sprites("", {{0, S("race/props/poof")}})
        .Scale("", {{0, {1, 1}}, {0.5f, {1.6f, 1.6f}}})
        .Alpha("", {{0, 1}, {0.5f, 0}});
    a.AddState("DestructPoof", poof);
    return a;
}

Animator& SpringAnimator(GameObject& o, SpriteRenderer&) {
    auto& a = o.AddComponent<Animator>();
    a.AddState("SpringIdle", Still("SpringIdle", "race/props/spring"));
    AnimationClip on{"SpringOn", false, 0.35f};
    // The closed picture returns at 0.3 s, just before the scale settles at 0.35 s, so the clip
    // ends looking like SpringIdle.
    on.Sprites("", {{0, S("race/props/spring_open")}, {0.3f, S("race/props/spring")}})
        .Scale("", {{0, {1, 1}}, {0.08f, {1.1f, 1.8f}}, {0.35f, {1, 1}}});
    a.AddState("SpringOn", on);
    return a;
}

Animator& FlyerAnimator(GameObject& o, SpriteRenderer&, bool bird) {
    auto& a = o.AddComponent<Animator>();
    // Read once, now: the flight keys are fixed local positions built from it. Place the object
    // before calling this, or its flight will start from the old spot.
    Vec2 from = o.transform().localPosition().xy();
    if (bird) {
        for (int k = 1; k <= 2; ++k) {
            std::string sprite = "race/props/bird_" + std::to_string(k);
            a.AddState("Bird" + std::to_string(k), Wobble("Bird" + std::to_string(k), sprite, 6, 0.8f));
            AnimationClip fly{"Bird" + std::to_string(k) + "Fly", false, 2.0f};
            // A short climb of 3 units each way, then a longer one to 12, with the fade kept for
            // the last 0.4 s.
            fly.Sprites("", {{0, S(sprite + "_fly")}})
                .Rotation("", {{0, 0}})
                .Position("", {{0, from}, {0.6f, from + Vec2{3, 3}}, {2.0f, from + Vec2{12, 12}}})
                .Alpha("", {{0, 1}, {1.6f, 1}, {2.0f, 0}});
            a.AddState(fly.name, fly);
        }
    } else {
        for (int k = 1; k <= 3; ++k) {
            std::string sprite = "race/props/ufo_" + std::to_string(k);
            a.AddState("ufo" + std::to_string(k), Wobble("ufo" + std::to_string(k), sprite, 5, 1.6f));
            AnimationClip fly{"ufo" + std::to_string(k) + "fly", false, 1.5f};
            // Lifts 1 unit while tipping over, then darts up and away. It shrinks to 0.4 instead
            // of fading, and its state name ends in a small "fly", unlike the birds'.
            fly.Sprites("", {{0, S(sprite)}})
                .Rotation("", {{0, 0}, {0.3f, -15}, {1.5f, -15}})
                .Position("", {{0, from}, {0.4f, from + Vec2{0, 1}}, {1.5f, from + Vec2{6, 14}}})
                .Scale("", {{0, {1, 1}}, {1.5f, {0.4f, 0.4f}}});
            a.AddState(fly.name, fly);
        }
    }
    return a;
}

Animator& BalloonAnimator(GameObject& o, SpriteRenderer&) {
    auto& a = o.AddComponent<Animator>();
    a.AddState("BalloonIdle", Wobble("BalloonIdle", "race/props/balloon", 5, 2.0f));
    AnimationClip pop{"BalloonPop", false, 0.2f};
    pop.Sprites("", {{0, S("race/props/balloon_pop")}})
        .Rotation("", {{0, 0}})
        .Scale("", {{0, {1, 1}}, {0.2f, {1.5f, 1.5f}}})
        .Alpha("", {{0, 1}, {0.2f, 0}});
    a.AddState("BalloonPop", pop);
    return a;
}

Animator& MazeBallAnimator(GameObject& o, SpriteRenderer&) {
    auto& a = o.AddComponent<Animator>();
    AnimationClip idle{"MazeBallIdle", true, 2.0f};
    // A full turn ends at the angle it began with, so the roll repeats without a visible jump.
    idle.Sprites("", {{0, S("race/props/maze_ball")}}).Rotation("", {{0, 0}, {2.0f, -360}});
    a.AddState("MazeBallIdle", idle);
    AnimationClip off{"MazeBallOff", false, 0.3f};
    // No picture key here: the ball keeps the sprite it has, swells to 1.3 for 0.1 s and shrinks
    // to nothing.
    off.Scale("", {{0, {1, 1}}, {0.1f, {1.3f, 1.3f}}, {0.3f, {0, 0}}});
    a.AddState("MazeBallOff", off);
    return a;
}

}  // namespace game::looks
