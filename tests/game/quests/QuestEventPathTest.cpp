// The event and a quest across the whole game, as a child plays them inside the event window:
// the menu, the event screen, an event race with the gas held, the bonus round and back to the
// event screen, which moves the truck one step and pays the milestone; then home and the race's
// quest is collected on the quest screen.
#include "ScreenFixture.h"
#include "Scripts/AdManager.h"
#include "Scripts/BalloonPop.h"
#include "Scripts/EventManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

class QuestEventPath : public ScreenFixture {};

TEST_F(QuestEventPath, EventRaceWinPaysTheMilestoneAndTheQuestIsCollected) {
    Make("2026/08/18 10:00:00");
    game->Start("Init");
    game->RunFrames(5);
    Store().SetString("QuestType", "0,3,11,4,0,0,0,0,0");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Menu"; }, 5));
    game->RunSeconds(0.5);
    game->Tap("EventButton");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Event"; }, 2));
    game->RunFrames(2);
    EXPECT_EQ(TextOf("EventWins"), "0 / 50");

    game->Tap("Race");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Game"; }, 5));
    game->RunSeconds(4.5);  // the countdown
    game->Press("Gas");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Balloon"; }, 240));
    ASSERT_EQ(Store().GetInt("EventWins", 0), 1) << "the event race was won";
    const int starsAfterRace = Store().GetInt("Stars", 0);
    EXPECT_EQ(Store().GetString("QuestType", ""), "0,3,11,5,0,0,0,0,0");

    game->RunFrames(2);
    auto& round = Screen<game::BalloonPop>("BalloonPop");
    EXPECT_TRUE(round.isEventVariant());
    ASSERT_TRUE(game->RunUntil([&] { return round.FinishBallon; }, 40));
    game->RunSeconds(1);  // the buttons slide in
    auto& ads = Screen<game::AdManager>("AdManager");
    EXPECT_TRUE(ads.BannerShowing) << "the round's end shows the banner";
    game->Tap("BackToEvent");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Event"; }, 2));
    game->RunFrames(2);
    auto& m = Screen<game::EventManager>("EventManager");
    EXPECT_FLOAT_EQ(m.CarIcon->transform().localPosition().x, 130);
    EXPECT_EQ(TextOf("EventWins"), "1 / 50");
    EXPECT_FALSE(ads.BannerShowing) << "the event screen's title is not covered";
    EXPECT_TRUE(m.EventCarReady[1]);
    EXPECT_FALSE(m.EventCarReady[0]) << "truck 0 cools down after its race";
    game->RunSeconds(5);
    EXPECT_EQ(Store().GetInt("Stars", 0), starsAfterRace + 25);
    EXPECT_EQ(Store().GetInt("EventPrize", -1), 0);

    game->Tap("Back");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Menu"; }, 1));
    game->RunSeconds(0.5);
    game->Tap("Quests");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Quests"; }, 2));
    game->RunFrames(2);
    EXPECT_EQ(TextOf("QuestProgress0"), "5 / 5");
    game->Tap("Collect0");
    EXPECT_EQ(Store().GetInt("Stars", 0), starsAfterRace + 125);
    EXPECT_EQ(Store().GetString("QuestType", ""), "0,3,11,5,0,0,2,0,0");
}

}  // namespace
