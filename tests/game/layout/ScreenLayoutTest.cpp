// Every screen fits every phone: at 16:9, 20:9 and 4:3 no control leaves the visible screen and no
// two overlap, through the moments each screen goes through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/AdManager.h"
#include "Scripts/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"

using namespace platform;
using namespace platform::testing;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

HarnessOptions On(const ScreenShape& shape, ScreenInsets cutout = {}) {
    HarnessOptions o;
    o.screenWidth = shape.width;
    o.screenHeight = shape.height;
    o.cutout = cutout;
    return o;
}

// The level badge shows through the countdown only; once gone it is skipped.
const LayoutCheck kRaceHud{{"StarTotal", "TruckFrame", "LevelNumber"}, {}};

game::GameController& Race(Harness& game) { return *game.Get("GameController").GetComponent<game::GameController>(); }

// A race from the countdown to the cup: the layout at each moment, for one screen.
void CheckRace(Harness& game, const std::string& shape) {
    game.Store().SetInt("EventCar", -1);
    game.Store().SetInt("LevelID", 4);
    game.Start("Game");
    game.RunSeconds(1);
    EXPECT_THAT(LayoutFaults(kRaceHud), IsEmpty()) << shape << ", countdown";
    game.Press("Gas");
    ASSERT_TRUE(game.RunUntil([&] { return Race(game).GameStarted; }, 6)) << shape;
    game.RunSeconds(3);
    EXPECT_THAT(LayoutFaults(kRaceHud), IsEmpty()) << shape << ", racing";
    game.Tap("Pause");
    game.RunFrames(2);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << shape << ", paused";
    {
        // The pause dims the whole race, whatever the shape.
        Vec2 c[4];
        game.Get("Dim").GetComponent<RectTransform>()->GetWorldCorners(c);
        EXPECT_TRUE(c[0].x <= 0.5f && c[0].y <= 0.5f && c[2].x >= Screen::width() - 0.5f && c[2].y >= Screen::height() - 0.5f)
            << shape << ": the pause dim leaves the screen's edges bright";
    }
    game.Tap("Resume");
    game.RunFrames(2);
    // Straight to the line: the results are what is checked, not the drive.
    Transform& truck = *Race(game).carTransform;
    truck.SetPosition({895, truck.position().y + 8, 0});
    ASSERT_TRUE(game.RunUntil([&] { return Race(game).GameOver; }, 10)) << shape;
    game.RunSeconds(2);
    EXPECT_THAT(LayoutFaults({{"StarTotal", "Cup", "Cups"}, {}}), IsEmpty()) << shape << ", results";
}

}  // namespace

TEST(ScreenLayout, TheCheckFindsAControlOffScreenAndTwoThatOverlap) {
    GameRuntime::SetSceneRegistrar([] {
        SceneManager::Register("Layout", [](Scene& s) {
            Canvas& c = ui::MakeCanvas(s);
            ui::MakeButton(c, "Fine", nullptr, {0, 0}, {150, 150});
            ui::MakeButton(c, "Cut", nullptr, {0, 500}, {150, 150});  // cut by the top of a 20:9 phone
            ui::MakeButton(c, "Left", nullptr, {-600, -300}, {200, 200});
            ui::MakeButton(c, "Over", nullptr, {-500, -300}, {200, 200});
            ui::Place(ui::MakeButton(c, "Placed", nullptr, {}, {150, 150}), ui::Anchor::TopRight);
            // A list scrolls: its items count only where its view shows them.
            ScrollRect& list = ui::MakeScrollArea(c, "List", {0, -420}, {600, 130}, {3000, 130});
            ui::MakeButton(list.content->gameObject(), "HalfOut", nullptr, {300, 0}, {120, 120});
            ui::MakeButton(list.content->gameObject(), "FarOut", nullptr, {1400, 0}, {120, 120});
        });
    });
    {
        Harness game(On(kScreenShapes[1]));
        game.Start("Layout");
        const auto faults = LayoutFaults();
        ASSERT_THAT(faults, SizeIs(2)) << ::testing::PrintToString(faults);
        EXPECT_THAT(faults[0], ::testing::StartsWith("Cut "));
        EXPECT_THAT(faults[1], ::testing::StartsWith("Left "));
        EXPECT_THAT(faults[1], ::testing::HasSubstr("overlaps Over"));
        EXPECT_THAT(LayoutFaults({{}, {"Cut", "Over"}}), IsEmpty());
    }
    {
        // A notch on the right that the anchors did not know of when the screen was built.
        Harness game(On(kScreenShapes[0]));
        game.Start("Layout");
        Screen::SetCutout({0, 0, 100, 0});
        EXPECT_THAT(LayoutFaults({{}, {"Left", "Over"}}), ::testing::Contains(::testing::StartsWith("Placed ")));
    }
    GameRuntime::SetSceneRegistrar({});
}

TEST(ScreenLayout, TheRaceFitsEveryShapeFromTheCountdownToTheCup) {
    for (const ScreenShape& shape : kScreenShapes) {
        Harness game(On(shape));
        CheckRace(game, shape.name);
    }
}

TEST(ScreenLayout, TheRaceKeepsClearOfANotch) {
    Harness game(On(kScreenShapes[1], {110, 0, 40, 30}));
    CheckRace(game, "20:9 with a notch");
}

TEST(ScreenLayout, TheCountdownKeepsClearOfTheBannerTheTruckPickerLeftUp) {
    // The truck picker puts up the banner advert; the race's countdown still shows it until its
    // third beep.
    for (const ScreenShape& shape : kScreenShapes) {
        Harness game(On(shape));
        game.Start("Init");  // the advert manager comes along
        game.RunFrames(3);
        game.Get("AdManager").GetComponent<game::AdManager>()->ShowAd("Banner");
        game.Store().SetInt("EventCar", -1);
        game.Store().SetInt("LevelID", 53);  // two digits on the badge
        SceneManager::LoadScene("Game");
        ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "Game"; }, 1)) << shape.name;
        game.RunSeconds(1);
        GameObject* banner = game.Find("AdBanner");
        ASSERT_TRUE(banner && ui::IsShown(*banner)) << shape.name << ": no banner to keep clear of";
        LayoutCheck check = kRaceHud;
        check.boxes.push_back("AdBanner");
        EXPECT_THAT(LayoutFaults(check), IsEmpty()) << shape.name << ", countdown under the banner";
    }
}

TEST(ScreenLayout, TheBonusRoundFitsEveryShapeWithEachNextStep) {
    struct Offer {
        const char* what;
        int coins, mazeBalls, eventCar;
    } offers[] = {{"nothing held", 0, 0, -1}, {"a coin", 1, 0, -1}, {"maze balls", 0, 3, -1}, {"the event", 0, 2, 1}};
    for (const ScreenShape& shape : kScreenShapes)
        for (const Offer& o : offers) {
            Harness game(On(shape));
            // From the start-up screen, so the advert manager (and its banner) comes along.
            game.Start("Init");
            game.RunFrames(3);
            game.Store().SetInt("Coins", o.coins);
            game.Store().SetInt("MazeBalls", o.mazeBalls);
            game.Store().SetInt("EventCar", o.eventCar);
            SceneManager::LoadScene("Balloon");
            ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "Balloon"; }, 1)) << shape.name;
            game.RunSeconds(0.5);
            // The star icon sits on its plate; the balloons fly about on purpose; the banner advert
            // comes with the final buttons.
            const LayoutCheck check{{"StarPlate", "WatchAdStars", "MenuCar", "AdBanner"}, {"Balloon*"}, true};
            EXPECT_THAT(LayoutFaults(check), IsEmpty()) << shape.name << ", " << o.what << ", balloons rising";
            game.RunSeconds(20);  // every balloon gone, the final buttons slid up
            const char* next = o.eventCar >= 0 ? "BackToEvent" : "NextRace";
            ASSERT_GT(game.Get(next).transform().position().y, 0) << shape.name << ", " << o.what;
            EXPECT_THAT(LayoutFaults(check), IsEmpty()) << shape.name << ", " << o.what << ", final buttons";
        }
}

TEST(ScreenLayout, TheStatisticsFitEveryShape) {
    for (const ScreenShape& shape : kScreenShapes) {
        Harness game(On(shape));
        game.Store().SetString("RaceStats", "123456,99999,12345,1");
        game.Start("Stats");
        game.RunSeconds(0.5);
        EXPECT_THAT(LayoutFaults({{"StatPlate0", "StatPlate1", "StatPlate2", "StatPlate3"}, {}}), IsEmpty()) << shape.name;
    }
}

namespace {

std::vector<std::string> AllScenes() {
    Harness probe;  // registers the game's scenes
    auto names = SceneManager::RegisteredScenes();
    names.erase(std::remove(names.begin(), names.end(), ""), names.end());
    return names;
}

class EveryScreen : public ::testing::TestWithParam<std::string> {};

// Every screen as it opens, at each shape: its controls stay on the visible screen and no two tap
// areas overlap. (Moments further in are checked per screen above.)
TEST_P(EveryScreen, OpensWithEveryControlOnScreenAndNoTwoTapAreasOverlapping) {
    for (const ScreenShape& shape : kScreenShapes) {
        Harness game(On(shape));
        game.Start(GetParam());
        game.RunSeconds(1.5);
        LayoutCheck check;
        check.ignore = {"Balloon*"};  // balloons fly about on purpose
        check.skipParked = true;
        EXPECT_THAT(LayoutFaults(check), IsEmpty()) << GetParam() << " at " << shape.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Game, EveryScreen, ::testing::ValuesIn(AllScenes()), [](const auto& info) { return info.param; });

}  // namespace
