/*
 * Collects quest events during a race and adds them to the saved quest progress at its end. Awake
 * loads the record and the maze ball total, AddItem and AddMazeBall change memory only, and
 * SaveQuests writes the result. The counters are not cleared by saving, so a second SaveQuests
 * would add the same events again.
 */
#include "Scripts/QuestController.h"

#include "Scripts/QuestRecord.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"

namespace game {

void QuestController::Awake() {
    MazeBalls = platform::PlayerPrefs::GetInt("MazeBalls", 0);
    const QuestRecord r = quest::Read(quest::kNoQuests);
    QuestInt = r.QuestInt;
    QuestProg = r.QuestProg;
    QuestClaimed = r.QuestClaimed;
}

void QuestController::AddItem(int QuestID) {
    switch (QuestID) {
        case 0: ++RaceWins; break;
        case 1: ++StarCounter; break;
        case 2: ++CrushCounter; break;
        case 12: ++CrackerCounter; break;
        case 13: ++SnowmanCounter; break;
        case 14: ++CrateCounter; break;
        case 15: ++BalloonCounter; break;
        default: break;
    }
}

void QuestController::AddMazeBall() {
    MazeBalls = platform::SaturatingAdd(MazeBalls, 1);
    SaveMazeBalls = true;
}

void QuestController::SaveQuests() {
    bool changed = false;
    // Sets changed even for a count of 0, so the record is written whenever an unfinished quest of
    // a counted kind is found.
    auto add = [&](int slot, int count) {
        QuestProg[slot] = platform::SaturatingAdd(QuestProg[slot], count);
        changed = true;
    };
    // Slot 0 holds the race kinds 0 … 2.
    switch (QuestInt[0]) {
        // The limit is checked before adding, not after: progress 4 with three wins becomes 7,
        // while progress 5 takes nothing more.
        case 0: if (QuestProg[0] < 5) add(0, RaceWins); break;
        case 1: if (QuestProg[0] < 50) add(0, StarCounter); break;
        case 2: if (QuestProg[0] < 10) add(0, CrushCounter); break;
        default: break;
    }
    // Both slots are checked separately, so if they hold the same kind each gets the full count.
    for (int slot = 1; slot <= 2; ++slot) {
        switch (QuestInt[slot]) {
            case 12: if (QuestProg[slot] < 5) add(slot, CrackerCounter); break;
            case 13: if (QuestProg[slot] < 5) add(slot, SnowmanCounter); break;
            case 14: if (QuestProg[slot] < 20) add(slot, CrateCounter); break;
            case 15: if (QuestProg[slot] < 10) add(slot, BalloonCounter); break;
            default: break;
        }
    }
    if (changed) {
        QuestRecord r;
        r.QuestInt = QuestInt;
        r.QuestProg = QuestProg;
        r.QuestClaimed = QuestClaimed;
        quest::Write(r);
    }
    if (SaveMazeBalls) platform::PlayerPrefs::SetInt("MazeBalls", MazeBalls);
}

}  // namespace game
