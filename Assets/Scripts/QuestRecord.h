#pragma once
// The quest record "QuestType": nine integers, three per quest slot (kind, progress, state), and
// the one quest advance every screen's SetQuest hands its call to.
#include <array>
#include <optional>
#include <string>

namespace game {

struct QuestRecord {
    std::array<int, 3> QuestInt{-1, -1, -1};   // kind of slots 0, 1, 2; -1 no quest
    std::array<int, 3> QuestProg{0, 0, 0};     // progress, may run past the target
    std::array<int, 3> QuestClaimed{0, 0, 0};  // 0 running, 1 complete, 2 collected

    // The nine values joined by "," with no spaces.
    std::string ToText() const;
    // Nine decimal integers joined by ","; anything else (odd saved data) gives nothing.
    static std::optional<QuestRecord> Parse(const std::string& text);
};

namespace quest {

// Targets of the 16 quest kinds, in kind order.
inline constexpr std::array<int, 16> kTargets{5, 50, 10, 1, 1, 1, 1, 1, 1, 1, 1, 50, 5, 5, 20, 10};

// Default of the quest counter and of every SetQuest: no slot matches any kind.
inline constexpr const char* kNoQuests = "-1,-1,-1,0,0,0,0,0,0";

// Reads "QuestType" with `fallback` when it is missing; a saved record that cannot be read as nine
// integers is treated as `fallback` too, so odd saved data never advances anything.
QuestRecord Read(const std::string& fallback);
void Write(const QuestRecord& record);

// The quest advance of every screen (kind `qID` as decimal text, amount, target): the last slot
// whose kind matches takes `qAdd` unless its progress already reached `qProg`. Writes the whole
// record, or nothing.
void SetQuest(const std::string& qID, int qAdd, int qProg);

}  // namespace quest
}  // namespace game
