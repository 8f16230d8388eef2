// The race level's quest counter and the shared quest advance, against a real store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/QuestController.h"
#include "Scripts/QuestRecord.h"
#include "TempStore.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"

using namespace platform;
using game::QuestController;

namespace {

class QuestCounter : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Shutdown(true);
        MainLoop::Reset();
    }
    void TearDown() override { SceneManager::Shutdown(true); }
    // A level with only its counter; it reads the store when the level is built.
    QuestController& StartLevel() {
        SceneManager::Register("Level", [this](Scene& s) {
            counter_ = &s.CreateObject("Track").AddComponent<QuestController>();
        });
        SceneManager::LoadScene("Level");
        MainLoop::RunFrame(1.0 / 60);
        return *counter_;
    }
    TempStore store;
    QuestController* counter_ = nullptr;
};

struct RaceCount {
    std::string before;
    std::vector<int> events;  // AddItem calls
    std::string after;        // "" : the record is not written
};

TEST_F(QuestCounter, AddsTheWholeRaceOnceAndOnlyForItsKinds) {
    const std::vector<RaceCount> cases{
        {"0,3,11,4,0,0,0,0,0", {0}, "0,3,11,5,0,0,0,0,0"},             // the fifth win
        {"1,4,12,45,0,0,0,0,0", std::vector<int>(12, 1), "1,4,12,57,0,0,0,0,0"},  // runs past 50
        {"1,4,12,50,0,0,1,0,0", {1, 1, 1}, ""},                          // already at the target
        {"2,12,13,0,4,1,0,0,0", {2, 12, 13, 13}, "2,12,13,1,5,3,0,0,0"},  // snowmen pass 5
        {"0,14,15,0,19,9,0,0,0", {14, 14, 15, 0}, "0,14,15,1,21,10,0,0,0"},
        {"0,14,15,5,20,10,1,1,1", {0, 14, 15}, ""},                      // every slot done
        {"2,3,11,9,0,0,0,0,0", {1, 0, 14}, "2,3,11,9,0,0,0,0,0"},        // kind 2 adds its 0 crushes
        {"0,3,11,0,0,0,0,0,0", {3, 4, 11, 16, -1, 99}, "0,3,11,0,0,0,0,0,0"},  // unknown ids ignored
        {"5,3,0,0,0,0,0,0,0", {0, 1, 2}, ""},  // race kinds never count outside slot 0
        {"0,3,1x,0,0,0,0,0,0", {0}, ""},       // odd saved data: nothing matches, nothing written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string stored = c.before;
        store->SetString("QuestType", stored);
        auto& q = StartLevel();
        for (int e : c.events) q.AddItem(e);
        q.SaveQuests();
        if (c.after.empty())
            EXPECT_EQ(store->GetString("QuestType", ""), stored);
        else
            EXPECT_EQ(store->GetString("QuestType", ""), c.after);
        SceneManager::Shutdown(true);
        MainLoop::Reset();
    }
}

TEST_F(QuestCounter, AnAdditionOfZeroStillWritesTheRecord) {
    // "00" reads as 0; written again it becomes "0", which shows the write.
    store->SetString("QuestType", "0,12,3,00,0,0,0,0,0");
    auto& q = StartLevel();
    q.SaveQuests();
    EXPECT_EQ(store->GetString("QuestType", ""), "0,12,3,0,0,0,0,0,0");
}

TEST_F(QuestCounter, MissingRecordWritesNothing) {
    auto& q = StartLevel();
    for (int k : {0, 1, 2, 12, 13, 14, 15}) q.AddItem(k);
    q.SaveQuests();
    EXPECT_FALSE(store->HasKey("QuestType"));
    EXPECT_FALSE(store->HasKey("MazeBalls"));
}

TEST_F(QuestCounter, MazeBallsAreSavedOnlyWhenOneWasPickedUp) {
    store->SetInt("MazeBalls", 4);
    auto& q = StartLevel();
    q.SaveQuests();
    EXPECT_EQ(store->GetInt("MazeBalls", -1), 4);
    EXPECT_EQ(q.MazeBalls, 4);
    q.AddMazeBall();
    q.AddMazeBall();
    // Only at the end of the race.
    EXPECT_EQ(store->GetInt("MazeBalls", -1), 4);
    q.SaveQuests();
    EXPECT_EQ(store->GetInt("MazeBalls", -1), 6);
}

TEST_F(QuestCounter, RecordIsReadWhenTheLevelStartsNotAtTheEnd) {
    store->SetString("QuestType", "0,3,11,1,0,0,0,0,0");
    auto& q = StartLevel();
    // Another screen's write during the race is not seen: the counter keeps its own copy.
    store->SetString("QuestType", "0,3,11,3,0,0,0,0,0");
    q.AddItem(0);
    q.SaveQuests();
    EXPECT_EQ(store->GetString("QuestType", ""), "0,3,11,2,0,0,0,0,0");
}

struct Advance {
    std::string before;
    std::string qID;
    int qAdd, qProg;
    std::string after;  // "" : not written
};

TEST(QuestAdvance, LastMatchingSlotBelowItsTargetTakesTheAmount) {
    TempStore store;
    const std::vector<Advance> cases{
        {"0,4,11,0,0,0,0,0,0", "4", 1, 1, "0,4,11,0,1,0,0,0,0"},
        {"0,4,11,0,1,0,1,0,0", "4", 1, 1, ""},                     // the second jigsaw of the day
        {"0,3,11,0,0,30,0,0,0", "11", 30, 50, "0,3,11,0,0,60,0,0,0"},  // passes the target
        {"0,3,11,0,0,60,0,0,0", "11", 30, 50, ""},
        {"0,9,9,0,0,0,0,0,0", "9", 1, 1, "0,9,9,0,0,1,0,0,0"},     // the last slot that matches
        {"0,3,11,0,0,0,0,0,0", "8", 1, 1, ""},                     // no slot holds the kind
        {"0,8,11,0,zero,0,0,0,0", "8", 1, 1, ""},                  // odd saved data stays
        {"0,8", "8", 1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + " / " + c.qID);
        store->SetString("QuestType", c.before);
        game::quest::SetQuest(c.qID, c.qAdd, c.qProg);
        EXPECT_EQ(store->GetString("QuestType", ""), c.after.empty() ? c.before : c.after);
    }
}

TEST(QuestAdvance, MissingRecordIsNotCreated) {
    TempStore store;
    game::quest::SetQuest("0", 1, 5);
    EXPECT_FALSE(store->HasKey("QuestType"));
}

}  // namespace
