/*
 * Turns the quest record into text and back, and advances a single quest in the saved copy. Read
 * and SetQuest both go through Parse, which accepts the whole text or nothing, and Write stores
 * what ToText builds. ToText and Parse must keep the same order of values, or saved progress would
 * land in the wrong fields.
 */
#include "Scripts/QuestRecord.h"

#include <charconv>
#include <vector>

#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"

namespace game {

namespace {
bool ParseInt(const std::string& s, int& out) {
    auto v = platform::ParseListEntry(s);
    if (v) out = *v;
    return v.has_value();
}
}  // namespace

std::string QuestRecord::ToText() const {
    std::vector<std::string> parts;
    for (const auto* group : {&QuestInt, &QuestProg, &QuestClaimed})
        for (int v : *group) parts.push_back(std::to_string(v));
    return platform::JoinList(parts);
}

std::optional<QuestRecord> QuestRecord::Parse(const std::string& text) {
    const auto parts = platform::SplitList(text);
    if (parts.size() != 9) return std::nullopt;
    QuestRecord r;
    std::array<int, 9> v{};
    for (size_t i = 0; i < 9; ++i)
        if (!ParseInt(parts[i], v[i])) return std::nullopt;
    // Values are grouped by field, not by slot: in "0,12,14,3,1,0,0,0,0" slot 0 has kind 0 and
    // progress 3, and slot 1 has kind 12 and progress 1.
    for (size_t i = 0; i < 3; ++i) {
        r.QuestInt[i] = v[i];
        r.QuestProg[i] = v[3 + i];
        r.QuestClaimed[i] = v[6 + i];
    }
    return r;
}

namespace quest {

QuestRecord Read(const std::string& fallback) {
    if (auto r = QuestRecord::Parse(platform::PlayerPrefs::GetString("QuestType", fallback))) return *r;
    if (auto r = QuestRecord::Parse(fallback)) return *r;
    return QuestRecord{};
}

void Write(const QuestRecord& record) { platform::PlayerPrefs::SetString("QuestType", record.ToText()); }

void SetQuest(const std::string& qID, int qAdd, int qProg) {
    const std::string text = platform::PlayerPrefs::GetString("QuestType", kNoQuests);
    const auto parts = platform::SplitList(text);
    int slot = -1;
    for (int i = 0; i < 3 && i < static_cast<int>(parts.size()); ++i)
        if (parts[i] == qID) slot = i;  // the last match wins
    if (slot < 0) return;
    auto record = QuestRecord::Parse(text);
    if (!record) return;  // odd saved data: leave it as it is
    // A reference into the record, so the sum below is already part of what Write saves.
    int& prog = record->QuestProg[slot];
    if (prog >= qProg) return;
    prog = platform::SaturatingAdd(prog, qAdd);
    Write(*record);
}

}  // namespace quest
}  // namespace game
