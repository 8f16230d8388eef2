// The jigsaw played with a finger: pieces dragged onto their silhouettes, wrong drops sent back,
// placed pieces locked, the clock stopped by the ninth piece, and the one shared record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/DragMe.h"
#include "Scripts/PuzzleCollider.h"
#include "Scripts/PuzzleManager.h"
#include "Scripts/TimerBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/mini/MiniGameAdverts.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

// Plays the nine-piece jigsaw by dragging pieces with a simulated finger and checks the board, the
// clock, the shared record and the adverts. Open starts a new game and, given a picture number,
// taps that picture once its button works. Way measures how far a piece is from a silhouette,
// HoldOver drags it there and keeps the finger down, and Drop lets go, so a test can look at the
// state before or after the release. A piece belongs on the silhouette with its own number, and
// PlaceAll uses that to finish a puzzle.
class JigsawTest : public ::testing::Test {
protected:
    void Open(int picture, pt::HarnessOptions o = {}) {
        game = std::make_unique<pt::Harness>(o);
        game->Start("MiniJigsaw");
        game->RunSeconds(0.6);  // the picture buttons wake after 0.5 s
        // A negative number stays at the picture choice.
        if (picture >= 0) {
            game->Tap("Picture" + std::to_string(picture));
            game->RunFrames(2);
        }
    }
    // A piece lies among the pieces until it is placed on the board.
    GameObject& Piece(int i) {
        // Looked up anew on each call, since placing a piece changes its parent and so its path.
        GameObject* g = game->Find("Pieces/" + std::to_string(i));
        return g ? *g : game->Get("Board/" + std::to_string(i));
    }
    // Mind the names: "Piece3" is a silhouette, while the piece that belongs on it is called just
    // "3".
    GameObject& Silhouette(int i) { return game->Get("Piece" + std::to_string(i)); }
    Color SilhouetteColour(int i) { return Silhouette(i).GetComponent<Image>()->color; }
    game::PuzzleManager& Puzzle() { return *game->Get("PuzzleManager").GetComponent<game::PuzzleManager>(); }
    game::TimerBar& Bar() { return *game->Get("TimerBar").GetComponent<game::TimerBar>(); }
    // Canvas units from the piece to the silhouette.
    Vec2 Way(int piece, int silhouette) {
        const float perUnit = pt::CanvasToScreenScale();
        const Vec2 from = Piece(piece).transform().position().xy();
        const Vec2 to = Silhouette(silhouette).transform().position().xy();
        // Positions are in screen units but Drag takes canvas units, so the distance is divided by
        // the scale. At a scale of 0.5, 200 screen units are a drag of 400. This keeps the drags
        // right on each screen size.
        return (to - from) / perUnit;
    }
    // Holds piece `piece` over silhouette `silhouette` (the finger stays down).
    void HoldOver(int piece, int silhouette) {
        // Measured before the press, while the piece still lies at rest.
        const Vec2 d = Way(piece, silhouette);
        game->Press(std::to_string(piece));
        game->Drag(std::to_string(piece), d.x, d.y, 0.4);
    }
    void Drop(int piece, int silhouette) {
        HoldOver(piece, silhouette);
        game->Release(std::to_string(piece));
        // One frame lets the game deal with the drop before a test reads the result.
        game->RunFrames(1);
    }
    void PlaceAll() {
        for (int i = 0; i < 9; ++i) Drop(i, i);
    }
    std::unique_ptr<pt::Harness> game;
};

TEST_F(JigsawTest, NinePiecesOnTheirSilhouettesFinishThePuzzleAndStopTheClockAtOnce) {
    for (int picture = 0; picture < 4; ++picture) {
        SCOPED_TRACE(picture);
        Open(picture);
        game->Store().SetString("QuestType", "4,-1,-1,0,0,0,0,0,0");
        // Stops one short, to show that the clock still runs with eight pieces placed.
        for (int i = 0; i < 8; ++i) Drop(i, i);
        EXPECT_EQ(Puzzle().PieceCounter, 8);
        EXPECT_TRUE(Bar().GameStarted);
        Drop(8, 8);
        EXPECT_FALSE(Bar().GameStarted) << "the ninth piece stops the clock before the wait";
        const float record = game->Store().GetFloat("Puzzle", 0);
        EXPECT_FLOAT_EQ(record, Bar().miliCounter);
        EXPECT_EQ(game->Get("Clock").GetComponent<Text>()->text(), game::TimerBar::FormatTime(record / 100));
        // Quest kind 4 stands in slot 0, so its count, entry 3, goes from 0 to 1.
        EXPECT_EQ(game->Store().GetString("QuestType", ""), "4,-1,-1,1,0,0,0,0,0");
        // The whole picture shows in place of the pieces.
        EXPECT_EQ(game->Get("PuzBG").GetComponent<Image>()->color, Color::White());
        EXPECT_EQ(game->Get("PuzBG").GetComponent<Image>()->sprite,
                  Sprite::Find("jigsaw/picture_" + std::to_string(picture)));
        for (int i = 0; i < 9; ++i) {
            // A placed piece snaps exactly onto its silhouette, and at the end it turns fully
            // transparent so that it doesn't cover the whole picture.
            EXPECT_EQ(Piece(i).transform().localPosition(), Silhouette(i).transform().localPosition()) << i;
            EXPECT_EQ(Piece(i).GetComponent<Image>()->color.a, 0) << i;
        }
        EXPECT_FALSE(pt::IsShown(*game->Find("FinishScreen", true)));
        // The finish panel comes after 5 s, and the extra 0.1 s takes the test safely past that
        // moment.
        game->RunSeconds(5.1);
        EXPECT_TRUE(pt::IsShown(game->Get("PlayAgain")));
        EXPECT_FALSE(pt::IsShown(*game->Find("Back", true)));
        EXPECT_THAT(pt::LayoutFaults({{"TimerBar"}, {}}), ::testing::IsEmpty());
    }
}

TEST_F(JigsawTest, APieceOverAnotherSilhouetteNeitherLightsItNorStaysThere) {
    Open(0);
    const Vec3 rest = Piece(2).transform().localPosition();
    const float turn = Piece(2).transform().localRotation();
    // The piece must start out turned, or the check that picking it up straightens it would prove
    // nothing.
    ASSERT_NE(turn, 0);
    HoldOver(2, 5);
    EXPECT_EQ(SilhouetteColour(5), game::PuzzleCollider::kDark);
    EXPECT_EQ(Piece(2).transform().localRotation(), 0) << "a picked-up piece straightens";
    game->Release("2");
    game->RunFrames(1);
    // A wrong drop restores both place and turn exactly, so the piece looks untouched and can be
    // tried again.
    EXPECT_EQ(Piece(2).transform().localPosition(), rest);
    EXPECT_EQ(Piece(2).transform().localRotation(), turn);
    EXPECT_FALSE(Piece(2).GetComponent<game::DragMe>()->PieceSet);
    EXPECT_EQ(Puzzle().PieceCounter, 0);
    EXPECT_EQ(game->Find("icon"), nullptr) << "the drag copy is gone";

    // Its own silhouette lights up under it, and goes dark again when it moves on.
    HoldOver(2, 2);
    EXPECT_EQ(SilhouetteColour(2), game::PuzzleCollider::kLit);
    // Both distances start at the same piece, so its position cancels out and the way from
    // silhouette 2 to silhouette 5 remains.
    const Vec2 away = Way(2, 5) - Way(2, 2);
    game->Drag("2", away.x, away.y, 0.4);
    EXPECT_EQ(SilhouetteColour(2), game::PuzzleCollider::kDark);
    game->Release("2");
}

TEST_F(JigsawTest, APlacedPieceIgnoresANewDrag) {
    Open(0);
    Drop(4, 4);
    ASSERT_TRUE(Piece(4).GetComponent<game::DragMe>()->PieceSet);
    const Vec3 placed = game->Get("Board/4").transform().localPosition();
    // The piece now lies under Board, so it is addressed there. The drag must neither move it nor
    // count it a second time.
    game->Drag("Board/4", 400, 200, 0.4);
    EXPECT_EQ(game->Get("Board/4").transform().localPosition(), placed);
    EXPECT_EQ(Puzzle().PieceCounter, 1);
}

// Two fingers on two pieces: the second waits, so neither piece is left lying loose.
TEST_F(JigsawTest, ASecondFingerOnAnotherPieceWaitsForTheFirst) {
    Open(0);
    const Vec3 rest1 = Piece(1).transform().localPosition();
    game->Press("0");
    // The first finger stays down through the whole drag of the second, which is the overlap being
    // tested.
    game->Drag("0", 30, 30, 0.2);
    // Leads exactly onto the right silhouette, so a second drag that was wrongly accepted would
    // place the piece and be noticed.
    const Vec2 d1 = Way(1, 1);
    game->Press("1");
    game->Drag("1", d1.x, d1.y, 0.4);
    game->Release("1");
    game->RunFrames(1);
    EXPECT_FALSE(Piece(1).GetComponent<game::DragMe>()->PieceSet);
    EXPECT_EQ(Piece(1).transform().localPosition(), rest1);
    // The first finger has already gone 30 by 30 units, while Way still counts from where the
    // piece rests, so that part is taken off.
    const Vec2 d0 = Way(0, 0) - Vec2{30, 30};
    game->Drag("0", d0.x, d0.y, 0.4);
    game->Release("0");
    game->RunFrames(1);
    EXPECT_TRUE(Piece(0).GetComponent<game::DragMe>()->PieceSet);
    EXPECT_EQ(Puzzle().PieceCounter, 1);
    Drop(1, 1);
    EXPECT_EQ(Puzzle().PieceCounter, 2) << "the second piece can be placed afterwards";
}

TEST_F(JigsawTest, EachPictureBringsItsPiecesAndPictureZeroKeepsTheBoard) {
    for (int picture = 0; picture < 4; ++picture) {
        SCOPED_TRACE(picture);
        Open(picture);
        // The first and the last of the nine pieces stand for the set. Piece and silhouette share
        // one sprite and differ in colour.
        for (int i : {0, 8}) {
            const Sprite* want =
                Sprite::Find("jigsaw/piece_" + std::to_string(picture) + "_" + std::to_string(i));
            EXPECT_EQ(Piece(i).GetComponent<Image>()->sprite, want);
            EXPECT_EQ(Silhouette(i).GetComponent<Image>()->sprite, want);
        }
    }
}

TEST_F(JigsawTest, TheRecordIsSharedByEveryPicture) {
    Open(1);
    // 100000 hundredths are 1000 s, which is 16 minutes and 40 seconds.
    game->Store().SetFloat("Puzzle", 100000);  // a slow record from another picture
    // The label was set up when Open loaded the scene, so the scene is loaded again with the
    // record in the store.
    SceneManager::LoadScene("MiniJigsaw");
    game->RunSeconds(0.6);
    EXPECT_EQ(game->Get("BestTimes").GetComponent<Text>()->text(), "Best : 16:40:00");
    game->Tap("Picture3");
    game->RunFrames(2);
    for (int i = 0; i < 9; ++i) Drop(i, i);
    EXPECT_LT(game->Store().GetFloat("Puzzle", 0), 100000);
}

TEST_F(JigsawTest, ReplayGoesThroughTheLoadingScreenAndTheBackKeyToTheHub) {
    Open(2);
    for (int i = 0; i < 9; ++i) Drop(i, i);
    game->RunSeconds(5.1);
    game->Tap("PlayAgain");
    // The replay ends in the scene it started from, so LoadGame has to be seen first. Otherwise
    // the next wait would be met before anything was reloaded.
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "LoadGame"; }, 1));
    EXPECT_EQ(game->Store().GetString("SceneName", ""), "MiniJigsaw");
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "MiniJigsaw"; }, 3));
    game->RunSeconds(0.6);
    game->Back();
    EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == "Mini"; }, 1));
}

TEST_F(JigsawTest, PlayAgainSkipsTheInterstitialAndLeavingShowsOne) {
    for (const minitest::WayOut& way : minitest::kWaysOut) {
        SCOPED_TRACE(*way.button ? way.button : "the back key");
        game = minitest::OpenWithAdverts("MiniJigsaw");
        ASSERT_NE(Puzzle().adManager, nullptr);
        // The finish panel's buttons need a finished puzzle, and the other ways out start from the
        // picture choice.
        if (way.onPanel) {
            game->Tap("Picture1");
            game->RunFrames(2);
            PlaceAll();
            game->RunSeconds(5.1);
        }
        minitest::ExpectWayOut(*game, "MiniJigsaw", way);
    }
}

// The banner keeps off the board while it is played and waits for the finished picture's 5 s.
TEST_F(JigsawTest, TheBannerHidesForThePuzzleAndShowsWithTheFinishPanel) {
    game = minitest::OpenWithAdverts("MiniJigsaw");
    minitest::BannerUp(*game);
    // The steps share one game. The last two waits, 4.8 s and 0.3 s, lie on either side of the 5 s
    // delay, so the banner may appear neither early nor late.
    minitest::ExpectBanner({
        {"at the picture choice, as another screen left it", [] {}, true},
        {"a picture chosen", [&] { game->Tap("Picture0"); }, false},
        {"the ninth piece", [&] { PlaceAll(); }, false},
        {"while the picture shows", [&] { game->RunSeconds(4.8); }, false},
        {"the finish panel", [&] { game->RunSeconds(0.3); }, true},
    });
    EXPECT_TRUE(pt::IsShown(game->Get("PlayAgain")));
}

TEST_F(JigsawTest, TheBoardFitsEveryScreenShape) {
    for (const pt::ScreenShape& shape : pt::kScreenShapes) {
        pt::HarnessOptions o;
        o.screenWidth = shape.width;
        o.screenHeight = shape.height;
        // With -1 no picture is tapped, so the picture choice can be checked before the board.
        Open(-1, o);
        EXPECT_THAT(pt::LayoutFaults({{"BestTimes"}, {}}), ::testing::IsEmpty())
            << shape.name << ", pictures";
        game->Tap("Picture0");
        game->RunFrames(2);
        EXPECT_THAT(pt::LayoutFaults({{"TimerBar", "Board"}, {}}), ::testing::IsEmpty())
            << shape.name << ", board";
        // The whole game on this screen too: the triggers follow the canvas's scale.
        for (int i = 0; i < 9; ++i) Drop(i, i);
        EXPECT_EQ(Puzzle().PieceCounter, 9) << shape.name;
    }
}

}  // namespace
