// The prize claw machine's own part: which trucks the balls show, what a grab costs, and what
// winning one does to the saved trucks.
#include <set>
#include <string>
#include <vector>

#include "ClawFixture.h"
#include "Scripts/Cars.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/FlagList.h"
#include "platform/ui/Text.h"

using namespace platform;
using clawtest::ClawTest;

namespace {

// Checks what the prize machine adds to the shared claw: the choice of trucks on the balls, the
// coin a grab costs and the saved truck list after a win. OpenPrizeClaw writes the saved list, the
// truck count and one coin before the scene loads, and GrabAndFinish then plays a turn up to the
// shown prize. A ball leads to its truck through setTruckID, indexed by PrizeID, and that truck
// number is in turn the position in the comma-separated CarString, where "1" means owned and "0"
// locked.
class PrizeClaw : public ClawTest {
protected:
    int trucks() const { return game::Cars::Get().Count(); }
    // Every truck owned except `locked`.
    std::string OwnedBut(const std::set<int>& locked) const {
        std::vector<std::string> flags;
        for (int n = 0; n < trucks(); ++n) flags.push_back(locked.count(n) ? "0" : "1");
        return JoinList(flags);
    }
    game::ClawGameManager& OpenPrizeClaw(const std::string& cars, int numCars) {
        Store().SetString("CarString", cars);
        Store().SetInt("NumCars", numCars);
        Store().SetInt("Coins", 1);
        // The cast is unchecked, so this helper must keep opening the scene whose machine is a
        // ClawGameManager.
        return static_cast<game::ClawGameManager&>(Open("PrizeClaw"));
    }
    // Grabs where the claw is and waits until the prize is shown.
    void GrabAndFinish(game::ClawMachine& m) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
        Game().Tap("Grab");
        ASSERT_TRUE(Game().RunUntil([&] { return m.presented(); }, 20));
    }
    std::string CoinText() { return Game().Get("CoinCount").GetComponent<Text>()->text(); }
};

TEST_F(PrizeClaw, UnownedTrucksComeFirstInNumberOrderThenRandomTrucks) {
    // Truck 100 is locked below, so the catalogue needs at least 101 entries, numbered from 0.
    ASSERT_GE(trucks(), 101);
    auto& m = OpenPrizeClaw(OwnedBut({100, 4, 9}), trucks());
    // The order is by number and not by text, where "100" would come before "4".
    EXPECT_EQ(m.setTruckID[0], 4);
    EXPECT_EQ(m.setTruckID[1], 9);
    EXPECT_EQ(m.setTruckID[2], 100);
    std::set<int> rest;
    // With the three locked trucks on the first balls, the rest are filled at random. They may
    // repeat, so the test asks for valid numbers and more than one distinct truck.
    for (int i = 3; i < game::ClawGameManager::kPrizeCount; ++i) {
        EXPECT_GE(m.setTruckID[i], 0);
        EXPECT_LT(m.setTruckID[i], trucks());
        rest.insert(m.setTruckID[i]);
    }
    EXPECT_GT(rest.size(), 1u) << "random, not one truck repeated";
    for (int i = 0; i < game::ClawGameManager::kPrizeCount; ++i)
        EXPECT_EQ(m.PrizesImages[i]->sprite, game::Cars::Get().carSpritesA[m.setTruckID[i]]) << i;
}

TEST_F(PrizeClaw, WinningATruckOwnsItSelectsItAndKeepsTheListLength) {
    struct Case {
        const char* what;
        std::set<int> locked;
    };
    const Case cases[] = {
        {"a fresh install's trucks", [this] {
             std::set<int> s;
             // Trucks 0 to 4 are owned from the start and the rest are locked.
             for (int n = 5; n < trucks(); ++n) s.insert(n);
             return s;
         }()},
        {"every truck owned", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGame(2);
        const std::string before = OwnedBut(c.locked);
        auto& m = OpenPrizeClaw(before, trucks());
        GrabAndFinish(m);
        const int won = m.setTruckID[m.PrizeID];
        std::vector<std::string> after = SplitList(Store().GetString("CarString", ""));
        std::vector<std::string> expected = SplitList(before);
        // The expected list is the old one with a single entry set. Comparing whole lists
        // therefore catches a changed length or a changed neighbour as well.
        expected[won] = "1";
        EXPECT_EQ(after, expected) << "only the won truck's entry changes";
        EXPECT_EQ(Store().GetInt("TruckID", -1), won);
        // Winning a truck already owned writes "1" over "1", so the saved text must come back
        // character for character.
        if (c.locked.empty()) {
            EXPECT_EQ(Store().GetString("CarString", ""), before);
        }
    }
}

TEST_F(PrizeClaw, OddSavedTruckListsStayInsideTheCatalogueAndKeepTheirLength) {
    struct Case {
        const char* cars;
        int numCars;
    };
    // The list and the count contradict each other on purpose: three entries against a count of
    // 175, an entry that is no flag, a count far too large and a negative one.
    const Case cases[] = {{"", 128}, {"0,0,0", 175}, {"1,0,x,0", 100000}, {"0,1", -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.cars + "\" " + std::to_string(c.numCars));
        MakeGame(3);
        auto& m = OpenPrizeClaw(c.cars, c.numCars);
        for (int id : m.setTruckID) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, trucks());
        }
        GrabAndFinish(m);
        // A win may set a flag, so the contents can differ, but a truck numbered past the end of a
        // short list must not make it longer.
        EXPECT_EQ(SplitList(Store().GetString("CarString", "")).size(), SplitList(c.cars).size());
    }
}

TEST_F(PrizeClaw, AGrabCostsOneCoinAndNeverGoesBelowNothing) {
    struct Case {
        int before, after;
    };
    // One coin goes down to 0, no coins stay at 0, and a negative balance is lifted to 0 by the
    // grab. Before the grab the label shows the stored number as it is, even -4.
    for (const Case c : {Case{3, 2}, Case{1, 0}, Case{0, 0}, Case{-4, 0}}) {
        SCOPED_TRACE(c.before);
        MakeGame(1);
        Store().SetInt("Coins", c.before);
        game::ClawMachine& m = Open("PrizeClaw");
        EXPECT_EQ(CoinText(), std::to_string(c.before));
        ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
        Game().Tap("Grab");
        m.GoGrab();  // a second press costs nothing
        // The default -99 matches no expected balance, so a missing key can't pass.
        EXPECT_EQ(Store().GetInt("Coins", -99), c.after);
        EXPECT_EQ(CoinText(), std::to_string(c.after));
        EXPECT_TRUE(Game().RunUntil([&] { return m.presented(); }, 20)) << "the grab works without a coin too";
    }
}

}  // namespace
