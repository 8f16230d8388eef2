// The rules the pickers share, case by case: prices, pages, the drag threshold, the opening page
// of the level selection, ribbons, the ownership lists and where "Game" leads.
#include <gtest/gtest.h>

#include "Scripts/OwnedFlags.h"
#include "Scripts/PagedGrid.h"
#include "Scripts/RaceFlow.h"
#include "Scripts/SelectLevel.h"
#include "Scripts/TruckBlink.h"
#include "Scripts/TruckPrices.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

using namespace game;

TEST(TruckPricesTable, GarageAndCarSelectionDifferOnlyFromTruck100) {
    const auto garage = TruckPrices::Build(175, TruckPrices::kLatePriceGarage);
    const auto cars = TruckPrices::Build(175, TruckPrices::kLatePriceCarSelect);
    ASSERT_EQ(garage.size(), 175u);
    const struct {
        int truck, garage, cars;
    } cases[] = {{0, 0, 0},     {4, 0, 0},     {5, 30, 30},   {6, 50, 50},   {7, 80, 80},   {8, 100, 100},
                 {9, 150, 150}, {10, 200, 200}, {11, 300, 300}, {12, 400, 400}, {13, 500, 500}, {99, 500, 500},
                 {100, 500, 750}, {174, 500, 750}};
    for (const auto& c : cases) {
        EXPECT_EQ(TruckPrices::Of(garage, c.truck), c.garage) << c.truck;
        EXPECT_EQ(TruckPrices::Of(cars, c.truck), c.cars) << c.truck;
    }
    // A catalogue smaller than the table, and ids outside the list, never reach past its end.
    EXPECT_EQ(TruckPrices::Build(7, 750), (std::vector<int>{0, 0, 0, 0, 0, 30, 50}));
    EXPECT_TRUE(TruckPrices::Build(-3, 750).empty());
    EXPECT_EQ(TruckPrices::Of(cars, -1), 0);
    EXPECT_EQ(TruckPrices::Of(cars, 175), 0);
}

TEST(PagedGridRules, PageCountsAndTurns) {
    EXPECT_EQ(PagedGrid::PageCount(128, 15), 9);
    EXPECT_EQ(PagedGrid::PageCount(175, 15), 12);
    EXPECT_EQ(PagedGrid::PageCount(64, 15), 5);
    EXPECT_EQ(PagedGrid::PageCount(0, 15), 1);

    const struct {
        int page, pages;
        float scrollX;
        int wantPage, wantDirection;
    } drags[] = {
        {3, 9, 100.f, 3, 0},    {3, 9, -100.f, 3, 0},  // exactly 100 snaps back
        {3, 9, 100.5f, 2, 1},   {3, 9, -101.f, 4, -1},
        {0, 9, 400.f, 0, 0},    {8, 9, -400.f, 8, 0},  // nothing beyond the ends
        {0, 1, -400.f, 0, 0},
    };
    for (const auto& d : drags) {
        int page = d.page;
        EXPECT_EQ(PagedGrid::TurnByDrag(page, d.pages, d.scrollX), d.wantDirection) << d.page << " " << d.scrollX;
        EXPECT_EQ(page, d.wantPage) << d.page << " " << d.scrollX;
    }
    const struct {
        int page, pages, movement, wantPage;
    } arrows[] = {{0, 9, 1, 0}, {0, 9, -1, 1}, {8, 9, -1, 8}, {8, 9, 1, 7}, {4, 5, -1, 4}};
    for (const auto& a : arrows) {
        int page = a.page;
        PagedGrid::TurnByArrow(page, a.pages, a.movement);
        EXPECT_EQ(page, a.wantPage) << a.page << " " << a.movement;
    }
}

TEST(LevelSelectionRules, OpeningPageAndRibbons) {
    const struct {
        int level, page;
    } pages[] = {{-5, 0}, {0, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {47, 7}, {48, 8}, {53, 8}, {54, 8}, {1000, 8}};
    for (const auto& p : pages) EXPECT_EQ(SelectLevel::OpeningPage(p.level), p.page) << p.level;
    const struct {
        const char* entry;
        const char* state;
    } ribbons[] = {{"0", "Ribbon0"}, {"1", "Ribbon1"}, {"2", "Ribbon2"}, {"3", "Ribbon3"},
                   {"4", "Ribbon0"}, {"", "Ribbon0"},  {"33", "Ribbon0"}, {" 3", "Ribbon0"}};
    for (const auto& r : ribbons) EXPECT_EQ(SelectLevel::RibbonState(r.entry), r.state) << r.entry;
}

TEST(OwnedFlagsList, OddSavedListsNeverLockWhatIsOwnedNorGrow) {
    // Too short: the missing entries read as locked; an unlock there keeps the padded length.
    OwnedFlags shortList("1,1", 5);
    EXPECT_TRUE(shortList.Owned(1));
    EXPECT_FALSE(shortList.Owned(3));
    EXPECT_TRUE(shortList.Own(3));
    EXPECT_EQ(shortList.Join(), "1,1,0,1,0");
    // Odd entries are not owned; "1" stays owned wherever it stands; ids outside are never owned.
    OwnedFlags odd("1,x,,2,1", 5);
    EXPECT_TRUE(odd.Owned(0));
    EXPECT_FALSE(odd.Owned(1));
    EXPECT_FALSE(odd.Owned(2));
    EXPECT_FALSE(odd.Owned(3));
    EXPECT_TRUE(odd.Owned(4));
    EXPECT_FALSE(odd.Owned(-1));
    EXPECT_FALSE(odd.Owned(5));
    EXPECT_FALSE(odd.Own(5));
    EXPECT_EQ(odd.Join(), "1,x,,2,1");
    // Too long: kept as it is, or written with exactly its first entries where a list has a fixed length.
    OwnedFlags longList(OwnedFlags::Fresh(70, 2), 64);
    EXPECT_EQ(longList.size(), 70);
    EXPECT_EQ(longList.Join(64), OwnedFlags::Fresh(64, 2));
    EXPECT_EQ(OwnedFlags::Fresh(3, 5), "1,1,1");
}

TEST(RaceFlowTarget, GameLeadsToTheLevelsOrStraightIntoTheRace) {
    EXPECT_EQ(RaceFlow::Target("Game", 0), "SelectLevel");
    EXPECT_EQ(RaceFlow::Target("Game", 1), "LoadGame");
    EXPECT_EQ(RaceFlow::Target("Game", -7), "LoadGame");
    EXPECT_EQ(RaceFlow::Target("Wheels", 1), "Wheels");
    EXPECT_EQ(RaceFlow::Target("Menu", 0), "Menu");
}

TEST(TruckBlinkSteps, SecondPictureForFifteenStepsInEveryNinetyOne) {
    platform::Image picture;
    const platform::Sprite a("a", "", 1, 1, {0.5f, 0.5f}, 100, {}, {}, true);
    const platform::Sprite b("b", "", 1, 1, {0.5f, 0.5f}, 100, {}, {}, true);
    const std::array<const platform::Sprite*, 2> pair{&a, &b};
    picture.SetSprite(&a);
    int counter = 0;
    std::string seen;
    for (int step = 1; step <= 182; ++step) {
        TruckBlink::Step(counter, &picture, pair);
        if (step == 90 || step == 91 || step == 105 || step == 106 || step == 182) seen += picture.sprite == &b ? "B" : "A";
    }
    EXPECT_EQ(seen, "ABBAB");  // B from step 91, A again 15 steps later, B again at 182
}
