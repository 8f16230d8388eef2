// The race statistics screen.
#include "RaceFixture.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Text.h"

using namespace platform;
using racetest::RaceTest;

namespace {

std::string Shown(platform::testing::Harness& g, int i) {
    return g.Get("Stat" + std::to_string(i)).GetComponent<Text>()->text();
}

TEST_F(RaceTest, StatsShowTheRecordWithGroupSeparators) {
    struct Case {
        const char* stored;
        std::vector<long long> shown;
    };
    for (const Case& c : {Case{nullptr, {0, 0, 0, 0}}, Case{"1234,600,20,3", {1234, 600, 20, 3}},
                          Case{"5,x", {5, 0, 0, 0}},
                          // Read as the race reads it, which counts on from these.
                          Case{" 7,+8,9,10", {7, 8, 9, 10}}}) {
        SCOPED_TRACE(c.stored ? c.stored : "fresh");
        MakeGame(1);
        // A null case leaves the key absent, which must read as four zeros.
        if (c.stored) Store().SetString("RaceStats", c.stored);
        Game().Start("Stats");
        // The screen's behaviours start in this frame; the texts are read after it.
        Game().RunFrames(1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(Game(), i), Localization::FormatInt(c.shown[i]));
    }
    // The bare digits take four characters, so a longer text has a separator, whichever character
    // the language uses.
    EXPECT_EQ(Localization::FormatInt(1234).size() > 4, true) << "grouped, as 1,234";
}

TEST_F(RaceTest, StatsBackGoesToTheMenuOnce) {
    Game().Start("Stats");
    Game().Tap("Back");
    // A second way out while the first is under way. It must neither hurry nor repeat the change,
    // which comes between 0.1 and 0.3 s.
    Game().Back();
    Game().RunSeconds(0.1);
    EXPECT_EQ(Game().Scene(), "Stats");
    Game().RunSeconds(0.2);
    EXPECT_EQ(Game().Scene(), "Menu");
}

}  // namespace
