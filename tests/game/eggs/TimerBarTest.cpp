// The timer bar shared by the memory eggs and the jigsaw: the time format, the running clock, the
// bar against the record, and when a game becomes the record.
#include <gmock/gmock.h>

#include <cstdio>

#include "EggsFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
namespace pt = platform::testing;
using eggtest::EggsTest;

namespace {

// Checks the clock's text, its running, the bar that fills towards the record, and the saving of a
// new record. Times are counted and stored in hundredths of a second, while FormatTime takes
// seconds and gives minutes, seconds and hundredths. The tests after this one play through the
// six-egg board, whose record is Match1, and write that record after Open but before the level is
// tapped, so that the bar starts with it.
TEST(TimerBarFormat, MinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {
        {75.5f, "01:15:50"},    {0, "00:00:00"},       {9.07f, "00:09:07"},
        {60, "01:00:00"},       {59.996f, "01:00:00"},  // rounds up into the next minute, never to hundredths
                                                        // 100
        {3599.99f, "59:59:99"}, {6000, "100:00:00"},   {-3, "00:00:00"},
    };
    // The value is rounded before it is split: 59.996 s is 5999.6 hundredths, which become 6000, a
    // full minute. There is no hours field, so 6000 s shows as 100 minutes, and a negative time
    // shows as zero.
    for (const Case& c : cases) EXPECT_EQ(game::TimerBar::FormatTime(c.seconds), c.shown) << c.seconds;
    EXPECT_EQ(game::EggManager::FormatTime(75.5f), "01:15:50");
}

TEST_F(EggsTest, TheRunningClockCarriesIntoTheMinuteAndNeverShowsSixtyOrAHundred) {
    Open();
    game->Tap("Level6");
    Text& clock = *game->Get("Clock").GetComponent<Text>();
    bool sawMinute = false;
    // Runs 62 s at 60 frames a second and reads the clock on each frame, since a wrong carry may
    // show for one frame only.
    for (int frame = 0; frame < 62 * 60; ++frame) {
        game->RunFrames(1);
        int m = -1, s = -1, h = -1;
        ASSERT_EQ(std::sscanf(clock.text().c_str(), "%d:%d:%d", &m, &s, &h), 3) << clock.text();
        ASSERT_LT(s, 60) << clock.text();
        ASSERT_LT(h, 100) << clock.text();
        if (m == 1) sawMinute = true;
    }
    EXPECT_TRUE(sawMinute);
    // Shortly after the first minute the seconds must have started again from 00.
    EXPECT_THAT(clock.text(), ::testing::StartsWith("01:0"));
}

TEST_F(EggsTest, TheBarFillsTowardsTheRecordAndStaysFullPastIt) {
    Open();
    game->Store().SetFloat("Match1", 150);  // 1.5 s
    game->Tap("Level6");
    Image& fill = *game->Get("BarFill").GetComponent<Image>();
    EXPECT_TRUE(game->Get("Bar").activeInHierarchy());
    EXPECT_EQ(game->Get("TimerBar/Best").GetComponent<Text>()->text(), "Best : 00:01:50");
    // Half of the 1.5 s record, so the bar should be half full. The 0.03 leaves room for a few
    // frames.
    game->RunSeconds(0.75);
    EXPECT_NEAR(fill.fillAmount, 0.5f, 0.03f);
    // Now 1.55 s have passed, just over the record. After 5 s more the plain ratio would be above
    // 4, but the fill must stay at 1.
    game->RunSeconds(0.8);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
    game->RunSeconds(5);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
}

TEST_F(EggsTest, WithoutARecordTheBarIsHiddenAndTheFirstGameSetsOne) {
    Open();
    game->Tap("Level6");
    // Find is told to include inactive objects, and the null check makes sure the bar exists but
    // is hidden, before it is used below.
    ASSERT_NE(game->Find("Bar", true), nullptr);
    EXPECT_FALSE(game->Find("Bar", true)->activeInHierarchy());
    EXPECT_EQ(game->Get("TimerBar/Best").GetComponent<Text>()->text(), "");
    ClearBoard(6);
    EXPECT_GT(game->Store().GetFloat("Match1", 0), 0);
    EXPECT_THAT(game->Get("NewBest").GetComponent<Animator>()->currentState(), ::testing::StartsWith("best"));
}

// The same game played twice takes exactly as long: the second one only ties the first.
TEST_F(EggsTest, AnEqualTimeKeepsTheRecordAQuickerGameReplacesIt) {
    Open();
    game->Tap("Level6");
    ClearBoard(6);
    // The first game measures how long these taps take, and the stored records of the cases are
    // set around that time.
    const float played = game->Store().GetFloat("Match1", 0);
    ASSERT_GT(played, 0);

    struct Case {
        const char* what;
        float stored;
        bool replaced;
    } cases[] = {{"a tie", played, false},
                 {"a slower record", played + 50, true},
                 {"a quicker record", played - 50, false}};
    // A record is replaced only by a strictly shorter time: with 50 hundredths added it falls,
    // while at the same time or 50 less it stands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        game->Store().SetFloat("Match1", c.stored);
        game->Tap("Level6");
        ClearBoard(6);
        // The tie case means nothing unless both games take the same time, so this stops the test
        // if the replay differs.
        ASSERT_FLOAT_EQ(Bar().miliCounter, played) << "the replay is the same game";
        EXPECT_FLOAT_EQ(game->Store().GetFloat("Match1", 0), c.replaced ? played : c.stored);
        // The new-best sign must leave "Hidden" exactly when the record was replaced.
        EXPECT_EQ(game->Get("NewBest").GetComponent<Animator>()->currentState() != "Hidden", c.replaced);
    }
}

}  // namespace
