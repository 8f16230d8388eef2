// Whole races, as a child plays them: gas held from the countdown to the finish.
#include <cstdint>
#include <cstring>
#include <ios>
#include <string>
#include <vector>

#include "RaceFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

using namespace platform;
using racetest::RaceTest;

namespace {

// FNV-1a over the bytes of what the race left behind.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void Add(float f) { Add(&f, sizeof f); }
    void Add(int v) { Add(&v, sizeof v); }
    void Add(const std::string& s) { Add(s.data(), s.size()); }
};

// What the race said in the log. A build without the art and sound folders notes each missing
// picture and clip once; those notices are the asset layer's, not the race's.
std::vector<std::string> RaceLines() {
    std::vector<std::string> out;
    for (const std::string& line : Log::Lines()) {
        const bool asset = line.rfind("missing sprite", 0) == 0 || line.rfind("no sprite manifest", 0) == 0 ||
                           line.rfind("audio: clip", 0) == 0;
        if (!asset) out.push_back(line);
    }
    return out;
}

TEST_F(RaceTest, HoldingGasOnlyFinishesEveryFewTracksAndEndsInTheBonusRound) {
    for (int level : {0, 13, 26}) {
        SCOPED_TRACE(level);
        MakeGame(1);
        Log::Clear();
        Store().SetInt("LevelID", level);
        StartRace();
        Game().Press("Gas");
        const bool finished = Game().RunUntil([&] { return Gc().GameOver; }, 150.0);
        ASSERT_TRUE(finished) << "the truck stopped at x = " << Gc().carTransform->position().x;
        EXPECT_GT(Gc().carTransform->position().x, 900);
        const int place = Gc().myPos;
        ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "Balloon"; }, 8.0));
        EXPECT_EQ(Store().GetString("RaceStats", ""),
                  std::string("1,") + (place == 1 ? "1,0,0" : place == 2 ? "0,1,0" : "0,0,1"));
        EXPECT_EQ(Store().GetInt("LevelID", -1), level + 1);
        for (const std::string& line : RaceLines()) ADD_FAILURE() << "the race logged: " << line;
    }
}

// A race with the same seed and the same inputs: gas, a jump, nitro when it is ready, a pause.
class Replay : public RaceTest {
protected:
    uint64_t Run() {
        MakeGame(7);
        Log::Clear();
        Store().SetInt("LevelID", 5);
        StartRace();
        Game().Press("Gas");
        Game().RunSeconds(8);
        Game().Tap("Jump");
        Game().RunUntil([&] { return Gc().allowBut[3]; }, 30);
        Game().Tap("Nitro");
        Game().RunSeconds(3);
        Game().Tap("Pause");
        Game().RunSeconds(1);
        Game().Tap("Resume");
        EXPECT_TRUE(Game().RunUntil([&] { return Gc().GameOver; }, 150));
        auto& c = Gc();
        Hash h;
        h.Add(c.myPos);
        h.Add(c.Stars);
        h.Add(static_cast<int>(Time::fixedStepCount()));
        for (Transform* tr : {c.carTransform, c.opTransform[0], c.opTransform[1]}) {
            h.Add(tr->position().x);
            h.Add(tr->position().y);
            h.Add(tr->rotation());
        }
        h.Add(c.Nos);
        // Jump, nitro and the pause say nothing either.
        for (const std::string& line : RaceLines()) ADD_FAILURE() << "the race logged: " << line;
        return h.h;
    }
};

TEST_F(Replay, SameSeedAndInputsGiveTheSameFinish) {
    const uint64_t first = Run();
    const uint64_t second = Run();
    EXPECT_EQ(first, second);
}

// The same race ends in the same state on the desktop's processor and the phone's (x86-64 and
// arm64 builds hold this one value). A change to the race's tuning, a track or the physics
// settings changes it on purpose: run this test, check the race still plays, take the new value.
constexpr uint64_t kReplayHash = 0x0783c045e13146d1ull;

TEST_F(Replay, EndsInTheSameStateOnEveryProcessor) {
    const uint64_t h = Run();
    EXPECT_EQ(h, kReplayHash) << std::hex << std::showbase << "this build's replay hash is " << h;
}

}  // namespace
