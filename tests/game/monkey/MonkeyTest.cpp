// The monkey plays every scene of the build from a few seeds and finds the saved progress sound;
// and a fault planted in a scene is caught, with the seed and the step to replay it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "Scenes/SceneList.h"
#include "Scripts/SavedProgressCheck.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/testing/Harness.h"
#include "platform/testing/Monkey.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using platform::testing::Harness;
using platform::testing::Monkey;
using platform::testing::MonkeyOptions;
using platform::testing::MonkeyResult;

namespace {

// Both tests go through Play, which runs a Monkey on a started Harness with a seed, a length in
// seconds and a check of the saved progress, and returns its result, plus its error text on
// request. The first test plays the registered scenes and wants status 0 and a visit to each. The
// second swaps in a scene list with a faulty screen and wants status 3 and a message that can be
// replayed. Callers must Start the harness first, and they give it the monkey's seed too.
MonkeyResult Play(Harness& game, uint32_t seed, double seconds, std::string* err = nullptr) {
    MonkeyOptions o;
    o.seconds = seconds;
    o.seed = seed;
    // Holds the harness by reference, so a call reads the store as it stands at that moment; the
    // harness must outlive the run.
    o.storeProblems = [&game] { return game::SavedProgressProblems(game.Store()); };
    std::ostringstream out, errs;
    MonkeyResult r = Monkey(game, o).Run(out, errs);
    if (err) *err = errs.str();
    return r;
}

TEST(Monkey, ReachesEverySceneOfTheBuildAndKeepsTheStoreSound) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Harness game({.seed = seed});
        Log::Clear();
        game.Start("Init");
        std::vector<std::string> scenes = SceneManager::RegisteredScenes();
        scenes.erase(std::remove(scenes.begin(), scenes.end(), std::string()), scenes.end());
        // Time enough for every scene's turn, however many later screens add.
        std::string err;
        // Up to ten scenes the 150-second floor holds; beyond that each scene adds 15, so 12
        // scenes get 180 seconds.
        MonkeyResult r = Play(game, seed, std::max(150.0, 15.0 * static_cast<double>(scenes.size())), &err);
        EXPECT_EQ(r.status, 0) << err;
        for (const auto& s : scenes) EXPECT_TRUE(r.visits.count(s)) << "never reached \"" << s << "\"";
    }
}

// A scene whose one button plants a fault.
void RegisterWithFault(const std::string& fault) {
    game::RegisterAllScenes();
    SceneManager::Register("Faulty", [fault](Scene& s) {
        Button& b = ui::MakeButton(ui::MakeCanvas(s), "Spoil", nullptr, {0, 0}, {1900, 1060});
        // Copies the fault's name, because the click comes long after the registering call has
        // returned.
        b.onClick = [fault] {
            if (fault == "stars") PlayerPrefs::SetInt("Stars", -40);
            // Eight entries; the saved progress check accepts this list only with nine.
            if (fault == "quests") PlayerPrefs::SetString("QuestType", "0,3,11,0,0,0,0,0");
            if (fault == "error") Log::Error("the spoil button broke");
            if (fault == "throw") throw std::runtime_error("the spoil button threw");
        };
    });
}

TEST(Monkey, CatchesAPlantedFaultAndNamesSeedAndStep) {
    struct Case {
        const char* fault;
        const char* says;
    };
    for (const Case& c : {Case{"stars", "\"Stars\""}, Case{"quests", "\"QuestType\""},
                          Case{"error", "an error was logged"}, Case{"throw", "the spoil button threw"}}) {
        SCOPED_TRACE(c.fault);
        std::string fault = c.fault;
        // Must come before the harness is made and started, so that "Faulty" is there to load.
        GameRuntime::SetSceneRegistrar([fault] { RegisterWithFault(fault); });
        std::vector<long> steps;
        for (int run = 0; run < 2; ++run) {
            Harness game({.seed = 7});
            Log::Clear();
            game.Start("Faulty");
            std::string err;
            MonkeyResult r = Play(game, 7, 60, &err);
            EXPECT_EQ(r.status, 3);
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
            // The step in the message has to be the one the result carries, or a replay would stop
            // looking at the wrong place.
            EXPECT_NE(err.find("seed 7, step " + std::to_string(r.steps)), std::string::npos) << err;
            EXPECT_NE(err.find("--monkey 60 --seed 7"), std::string::npos) << err;
            steps.push_back(r.steps);
        }
        // The checks in the loop are EXPECTs, which carry on after a failure, so both entries
        // exist here.
        EXPECT_EQ(steps[0], steps[1]) << "the same seed must fail at the same step";
        // The registrar outlives the harness; left set, it would hand the faulty scene to later
        // tests.
        GameRuntime::SetSceneRegistrar(nullptr);
    }
}

}  // namespace
