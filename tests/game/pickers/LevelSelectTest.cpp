// The level selection driven by touch: opening page, highlight, ribbons, choosing a level, page
// turns by arrow and drag, and the back key.
#include "Scripts/SelectLevel.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/pickers/PickerFixture.h"

using namespace platform;

namespace {

class LevelSelect : public pickers::PickerTest {
protected:
    game::SelectLevel& Open() { return PickerTest::Open<game::SelectLevel>("SelectLevel", "SelectLevel"); }
    // The slot the highlight rings sit on, -1 when they are out of sight.
    int HighlightedSlot(game::SelectLevel& s) {
        for (int i = 0; i < game::SelectLevel::kSlots; ++i)
            if (s.highlights[0]->transform().localPosition().x == s.LevelImg[i]->transform().localPosition().x &&
                s.highlights[0]->transform().localPosition().y == s.LevelImg[i]->transform().localPosition().y)
                return i;
        return -1;
    }
};

TEST_F(LevelSelect, FreshInstallOpensOnLevelOneWithoutRibbons) {
    auto& s = Open();
    EXPECT_EQ(s.PageID, 0);
    EXPECT_FALSE(Shown("PrevPage"));
    EXPECT_TRUE(Shown("NextPage"));
    EXPECT_EQ(HighlightedSlot(s), 0);
    EXPECT_EQ(Text("Level0"), "Level 1");
    for (auto* a : s.animStar) EXPECT_EQ(a->currentState(), "Ribbon0");
}

TEST_F(LevelSelect, Level47OpensPage7AndLevel48Page8) {
    Store().SetInt("LevelID", 47);
    std::string ribbons = "3,2,1,4";
    for (int i = 4; i < 72; ++i) ribbons += i == 46 ? ",3" : ",0";
    Store().SetString("LevelString", ribbons);
    auto& s = Open();
    EXPECT_EQ(s.PageID, 7);
    EXPECT_EQ(HighlightedSlot(s), 5);
    EXPECT_EQ(Text("Level5"), "Level 48");
    EXPECT_EQ(s.animStar[4]->currentState(), "Ribbon3") << "level 47 (entry 46) won";
    // The picture follows the theme: level 9 shows picture 0, level 17 picture 8.
    s.PageID = 1;
    s.SetUpIcons();
    EXPECT_EQ(s.LevelImg[3]->sprite, s.LevelSprites[0]);
    s.PageID = 2;
    s.SetUpIcons();
    EXPECT_EQ(s.LevelImg[5]->sprite, s.LevelSprites[8]);
    EXPECT_EQ(HighlightedSlot(s), -1);

    Store().SetInt("LevelID", 48);
    auto& s8 = Open();
    EXPECT_EQ(s8.PageID, 8);
    EXPECT_TRUE(Shown("PrevPage"));
    EXPECT_FALSE(Shown("NextPage"));
}

TEST_F(LevelSelect, RibbonsOfTheFirstPage) {
    Store().SetString("LevelString", "3,2,1,4,x");  // short and odd: shown as far as it goes
    auto& s = Open();
    const char* want[6] = {"Ribbon3", "Ribbon2", "Ribbon1", "Ribbon0", "Ribbon0", "Ribbon0"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.animStar[i]->currentState(), want[i]) << i;
}

TEST_F(LevelSelect, SlotTwoOnPageThreeRacesLevel21) {
    Store().SetInt("LevelID", 18);
    auto& s = Open();
    ASSERT_EQ(s.PageID, 3);
    game->Tap("Level2");
    game->Tap("Level4");  // a second tap while leaving is ignored
    EXPECT_EQ(Store().GetInt("LevelID", -1), 20);
    EXPECT_EQ(Store().GetString("SceneName", ""), "Game");
    game->RunSeconds(0.15);
    EXPECT_EQ(game->Scene(), "SelectLevel");
    EXPECT_TRUE(LeavesFor("LoadGame", 0.2));
}

TEST_F(LevelSelect, ArrowsAndDragsTurnPagesWithTheSlide) {
    auto& s = Open();
    game->Tap("NextPage");
    EXPECT_EQ(s.PageID, 1);
    EXPECT_FALSE(s.AllowScroll) << "input waits while the page slides";
    game->RunSeconds(0.35);
    EXPECT_TRUE(s.AllowScroll);
    EXPECT_EQ(s.scrollContent->anchoredPosition().x, 0);
    EXPECT_EQ(Text("Level0"), "Level 7");
    // Exactly 100 units snaps back; further turns the page.
    game->Drag("Grid", -100, 0);
    game->RunSeconds(0.4);
    EXPECT_EQ(s.PageID, 1);
    game->Drag("Grid", -160, 0);
    game->RunSeconds(0.4);
    EXPECT_EQ(s.PageID, 2);
    game->Drag("Grid", 160, 0);
    game->RunSeconds(0.4);
    EXPECT_EQ(s.PageID, 1);
    // The last page hides its next arrow at once.
    s.PageID = 7;
    s.SetUpIcons();
    game->Tap("NextPage");
    EXPECT_EQ(s.PageID, 8);
    EXPECT_FALSE(Shown("NextPage"));
}

TEST_F(LevelSelect, BackKeyGoesToTheTruckPickerOnce) {
    Open();
    game->Back();
    game->Back();
    EXPECT_TRUE(LeavesFor("SelectTruck", 0.3));
}

}  // namespace
