#pragma once
// The quest counter of one race level: props and the race report events during the race; at the
// finish the counts go into the quest record in one step. A race left early writes nothing.
#include <array>

#include "platform/core/Component.h"

namespace game {

class QuestController : public platform::Behaviour {
public:
    // Per-race counters, by quest kind.
    int RaceWins = 0;        // 0
    int StarCounter = 0;     // 1
    int CrushCounter = 0;    // 2
    int CrackerCounter = 0;  // 12
    int SnowmanCounter = 0;  // 13
    int CrateCounter = 0;    // 14
    int BalloonCounter = 0;  // 15
    // The record as read when the level started.
    std::array<int, 3> QuestInt{-1, -1, -1};
    std::array<int, 3> QuestProg{0, 0, 0};
    std::array<int, 3> QuestClaimed{0, 0, 0};
    int MazeBalls = 0;
    bool SaveMazeBalls = false;

    // Counts one event of kind 0, 1, 2, 12, 13, 14 or 15; any other kind is ignored.
    void AddItem(int QuestID);
    void AddMazeBall();
    // Once, at the end of a race (after the win's AddItem(0)).
    void SaveQuests();

protected:
    // Reads "MazeBalls" and the record as soon as the level exists, before any prop can report.
    void Awake() override;
};

}  // namespace game
