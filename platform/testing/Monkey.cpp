/*
 * Plays one random step at a time until the game time is used up, then checks the game's health
 * before the next. A step either opens a scene, once the dwell time has passed, or rolls for a
 * tap, hold, drag, back key or wait. Every choice is drawn from one seeded generator, so an added,
 * removed or reordered draw changes all later steps of a seed. Pointer events go straight to
 * Input, while frames run through the Harness.
 */
#include "platform/testing/Monkey.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/random/RandomGenerator.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiProbe.h"
#include "platform/time/Time.h"

namespace platform::testing {
namespace {

// Children are visited even when their parent is not a usable control itself. The centre must be
// on screen, edges included, as in Harness::PointOf.
void Collect(GameObject& g, std::vector<GameObject*>& out) {
    if (IsInteractable(g) && IsShown(g)) {
        auto p = ScreenPointOf(g);
        if (p && p->x >= 0 && p->y >= 0 && p->x <= Screen::width() && p->y <= Screen::height()) out.push_back(&g);
    }
    for (Transform* c : g.transform().children()) Collect(c->gameObject(), out);
}

// The list order, active scene first, decides which control a drawn index means. The pointers are
// good only until the next frame, which may destroy objects.
std::vector<GameObject*> Controls() {
    std::vector<GameObject*> out;
    for (GameObject* r : SceneManager::ActiveScene().roots()) Collect(*r, out);
    for (GameObject* r : SceneManager::PersistentScene().roots()) Collect(*r, out);
    return out;
}

}  // namespace

MonkeyResult Monkey::Run(std::ostream& out, std::ostream& err) {
    MonkeyResult result;
    RandomGenerator rng(options_.seed);
    const double start = Time::unscaledTimeAsDouble();
    double lastOpen = start;  // the monkey opens a scene on a clock of its own, however busy the play is
    // The last scene counted in visits. The starting scene counts as one visit, so scenes not yet
    // seen are opened before it.
    std::string scene = game_.Scene();
    result.visits[scene]++;
    // Errors logged before the run are not held against it; a single new one is.
    const int errorsBefore = Log::ErrorCount();
    int finger = 100000;  // clear of the harness's own fingers

    // Stores the failure in the result, prints how to replay it and returns a copy of the result,
    // so callers leave Run at once.
    auto fail = [&](const std::string& action, const std::string& what) {
        std::ostringstream s;
        s << "monkey: seed " << options_.seed << ", step " << result.steps << " (" << action << " in \"" << scene
          << "\"): " << what;
        result.failure = s.str();
        result.status = 3;
        err << result.failure << "\nreplay: ";
        if (options_.replay.empty())
            err << "brumbleton2 --monkey " << options_.seconds << " --seed " << options_.seed;
        else
            err << options_.replay;
        err << " (the same run; it fails at step " << result.steps << ")\n";
        if (!options_.replayNeeds.empty()) err << "replay needs " << options_.replayNeeds << "\n";
        return result;
    };

    // Tested between steps only, so the last step may run past the limit.
    while (Time::unscaledTimeAsDouble() - start < options_.seconds) {
        ++result.steps;
        const int framesBefore = Time::frameCount();
        std::string action;
        try {
            if (Time::unscaledTimeAsDouble() - lastOpen >= options_.dwellSeconds) {
                // The scene seen least next, ties broken by the seed; new scenes start at none.
                std::vector<std::string> names = SceneManager::RegisteredScenes();
                names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
                int fewest = INT32_MAX;
                std::vector<std::string> least;
                for (const auto& n : names) {
                    int v = result.visits.count(n) ? result.visits.at(n) : 0;
                    // A lower count restarts the list. With visits A 2, B 0 and C 0 it goes from A
                    // to B, then to B and C, and the seed picks between those two.
                    if (v < fewest) least.clear(), fewest = v;
                    if (v == fewest) least.push_back(n);
                }
                // With no named scene registered, the current one is opened again and nothing is
                // drawn.
                const std::string next = least.empty() ? scene : least[rng.Next(static_cast<int>(least.size()))];
                action = "open " + next;
                // Lifts the fingers still down so that no press carries over into the new scene.
                // It loops over a copy because PointerUp may change the list of touches.
                for (const Touch& t : std::vector<Touch>(Input::touches())) Input::PointerUp(t.fingerId, t.position);
                SceneManager::LoadScene(next);
                game_.RunFrames(1);
                // Reached once built and run, even if it leaves again at once.
                if (game_.Scene() == next && next != scene) {
                    // Updating the name here keeps the check at the end of the step from counting
                    // the same visit again.
                    scene = next;
                    result.visits[scene]++;
                }
                game_.RunFrames(1);
                lastOpen = Time::unscaledTimeAsDouble();
            } else {
                std::vector<GameObject*> controls = Controls();
                int roll = rng.Next(100);
                // With nothing to touch, a roll meant for a control becomes a wait; rolls from 80
                // to 87 still press back.
                if (controls.empty() && roll < 80) roll = 90;
                // Below 55 is a tap, 55 to 69 a hold, 70 to 79 a drag, 80 to 87 the back key and
                // anything higher a wait.
                if (roll < 80) {
                    GameObject& g = *controls[rng.Next(static_cast<int>(controls.size()))];
                    // The point exists, because Controls kept only objects that have one and no
                    // frame has run since.
                    const Vec2 p = *ScreenPointOf(g);
                    // The control may be gone after a frame (its scene left): only its name goes on.
                    const std::string name = g.name();
                    const int f = ++finger;
                    Input::PointerDown(f, p);
                    game_.RunFrames(1);
                    if (roll < 55) {
                        action = "tap " + name;
                    } else if (roll < 70) {
                        // Gives 0.2 to 3 seconds, on top of the frame that already ran for the
                        // press.
                        double hold = 0.2 + 2.8 * rng.NextDouble();
                        action = "hold " + name + " " + std::to_string(hold) + " s";
                        game_.RunSeconds(hold);
                    } else {
                        const float scale = CanvasToScreenScale();
                        // Braces evaluate left to right, so x is always drawn before y. Function
                        // arguments have no such fixed order, which could break the replay.
                        const Vec2 d{static_cast<float>(rng.Next(-600, 601)) * scale,
                                     static_cast<float>(rng.Next(-400, 401)) * scale};
                        const int frames = rng.Next(2, 30);
                        action = "drag " + name;
                        for (int i = 1; i <= frames; ++i) {
                            // Moves run in equal parts from the press point: 300 pixels over 10
                            // frames is 30 a frame, with the last at the full offset. The path is
                            // not held to the screen.
                            Input::PointerMove(f, p + d * (static_cast<float>(i) / frames));
                            game_.RunFrames(1);
                        }
                    }
                    Vec2 at = p;
                    // Lifts where the finger is now, which after a drag is its end; the press
                    // point serves if the touch is already gone.
                    for (const Touch& t : Input::touches())
                        if (t.fingerId == f) at = t.position;
                    Input::PointerUp(f, at);
                    game_.RunFrames(1);
                } else if (roll < 88) {
                    action = "back";
                    game_.Back();
                } else {
                    double wait = 0.1 + 1.9 * rng.NextDouble();
                    action = "wait " + std::to_string(wait) + " s";
                    game_.RunSeconds(wait);
                }
            }
        } catch (const HarnessError&) {
            // The control moved away under the finger: the next step tries another.
        } catch (const std::exception& e) {
            // HarnessError is also a std::exception, so its handler must stay above this one, or a
            // control that moved away would end the run.
            return fail(action, std::string("exception: ") + e.what());
        }
        // Also ends the run after a quit request, since RunFrames and RunSeconds then run no
        // frames.
        if (Time::frameCount() <= framesBefore) return fail(action, "the frame loop did not advance");
        if (Log::ErrorCount() != errorsBefore) {
            return fail(action, "an error was logged: " + (Log::Lines().empty() ? std::string() : Log::Lines().back()));
        }
        // The check is optional, and calling an empty std::function would throw. Only the first
        // problem is reported.
        if (options_.storeProblems) {
            auto problems = options_.storeProblems();
            if (!problems.empty()) return fail(action, "saved progress unsound: " + problems.front());
        }
        // Counts scenes the game entered by itself. It comes after the checks, so a failure during
        // play names the scene the step began in.
        if (game_.Scene() != scene) {
            scene = game_.Scene();
            result.visits[scene]++;
        }
    }
    out << "monkey: seed " << options_.seed << ", " << result.steps << " steps in " << options_.seconds
        << " s of game time; scenes reached:";
    // The map keeps names sorted, so the list does not show the order in which scenes were
    // reached.
    for (const auto& [name, n] : result.visits) out << " " << name;
    out << "\n";
    return result;
}

}  // namespace platform::testing
