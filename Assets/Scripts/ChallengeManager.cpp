#include "Scripts/ChallengeManager.h"

#include <algorithm>

#include "Scripts/Linked.h"
#include "Scripts/SceneChange.h"
#include "Scripts/StarBurst.h"
#include "Scripts/TextFit.h"
#include "platform/audio/AudioSource.h"
#include "platform/clock/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/l10n/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SavedCount.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {

constexpr const char* kDayOne = "0,3,11,0,0,0,0,0,0";
constexpr const char* kBeforeDayOne = "-1,2,10,0,0,0,0,0,0";  // rotates into day one

bool KindFitsSlot(int kind, int slot) { return slot == 0 ? kind >= 0 && kind <= 2 : kind >= 3 && kind <= 15; }

// A record this game could have written: kinds in their slots' ranges, the two lower slots apart,
// known states, no negative progress, and a finished quest at its target.
bool IsSound(const QuestRecord& r) {
    if (r.QuestInt[1] == r.QuestInt[2]) return false;
    for (int i = 0; i < 3; ++i) {
        if (!KindFitsSlot(r.QuestInt[i], i)) return false;
        if (r.QuestClaimed[i] < 0 || r.QuestClaimed[i] > 2 || r.QuestProg[i] < 0) return false;
        if (r.QuestClaimed[i] > 0 && r.QuestProg[i] < quest::kTargets[r.QuestInt[i]]) return false;
    }
    return true;
}

}  // namespace

void ChallengeManager::LoadRecord(const QuestRecord& r) {
    QuestInt = r.QuestInt;
    QuestProg = r.QuestProg;
    QuestClaimed = r.QuestClaimed;
}

QuestRecord ChallengeManager::Record() const {
    QuestRecord r;
    r.QuestInt = QuestInt;
    r.QuestProg = QuestProg;
    r.QuestClaimed = QuestClaimed;
    return r;
}

std::array<GameObject*, 3>& ChallengeManager::ButsOf(int slot) { return slot == 0 ? Buts0 : slot == 1 ? Buts1 : Buts2; }

void ChallengeManager::ShowStars() {
    if (starTxt) starTxt->SetText(Localization::FormatInt(Stars));
}

void ChallengeManager::Start() {
    // 1, 2.
    Stars = PlayerPrefs::GetInt("Stars", 0);
    ShowStars();
    std::copy(quest::kTargets.begin(), quest::kTargets.end(), QuestProgress.begin());

    // 3. Rotate once on a later day, however many days passed. A date that cannot be read counts
    // as no date: today is written and the quests rotate.
    const DateTime today = DateTime::Now().Date();
    std::optional<DateTime> last;
    if (PlayerPrefs::HasKey("QuestDate")) {
        last = DateTime::Parse(PlayerPrefs::GetString("QuestDate", ""));
        if (!last) Log::Warning("quests: the saved quest date is unreadable; rotating from today");
    }
    if (!last || today > *last) {
        PlayerPrefs::SetString("QuestDate", today.ToString());
        SetUpQuests();
    } else {
        std::optional<QuestRecord> r = QuestRecord::Parse(PlayerPrefs::GetString("QuestType", kDayOne));
        if (!r || !IsSound(*r)) {
            Log::Warning("quests: the saved quest record is odd; starting from day one's quests");
            r = QuestRecord::Parse(kDayOne);
            quest::Write(*r);
        }
        LoadRecord(*r);
    }

    // 4 … 8.
    bool completed = false;
    for (int i = 0; i < 3; ++i) {
        const int T = QuestProgress[QuestInt[i]];
        if (QuestProg[i] >= T) {
            QuestProg[i] = T;
            if (QuestClaimed[i] == 0) {
                QuestClaimed[i] = 1;
                completed = true;
            }
        }
    }
    if (completed) quest::Write(Record());
    for (int i = 0; i < 3; ++i) ShowSlot(i);
}

void ChallengeManager::ShowSlot(int i) {
    const int kind = QuestInt[i];
    const int T = QuestProgress[kind];
    if (qImg[i]) qImg[i]->SetSprite(QuestSprites[kind]);
    if (Text* title = qTitleTxt[i]) {
        title->SetText(Localization::Get("MainTable", "Quest" + std::to_string(kind)));
        FitTextHeight(*title, 28);  // some languages need three lines
    }
    if (qProgTxt[i])
        qProgTxt[i]->SetText(Localization::FormatInt(QuestProg[i]) + " / " + Localization::FormatInt(T));
    if (qProgImg[i]) qProgImg[i]->fillAmount = std::min(1.0f, static_cast<float>(QuestProg[i]) / static_cast<float>(T));
    auto& buts = ButsOf(i);
    for (int k = 0; k < 3; ++k) SetShown(buts[k], QuestClaimed[i] == k);
}

void ChallengeManager::SetUpQuests() {
    // Only the kinds count. Odd kinds would walk out of their slots' ranges, so they start again
    // from the record before day one.
    std::optional<QuestRecord> old = QuestRecord::Parse(PlayerPrefs::GetString("QuestType", kBeforeDayOne));
    const bool sound = old && (old->QuestInt[0] >= -1 && old->QuestInt[0] <= 2) && KindFitsSlot(old->QuestInt[1], 1) &&
                       KindFitsSlot(old->QuestInt[2], 2) && old->QuestInt[1] != old->QuestInt[2];
    const bool beforeDayOne = old && old->ToText() == kBeforeDayOne;
    if (!sound && !beforeDayOne) {
        Log::Warning("quests: the saved quest record is odd; rotating into day one's quests");
        old = QuestRecord::Parse(kBeforeDayOne);
    }
    QuestRecord r;
    for (int i = 0; i < 3; ++i) {
        int kind = old->QuestInt[i] + 1;
        if (i == 0 && kind >= 3) kind = 0;
        if (i > 0 && kind >= 16) kind = 3;
        r.QuestInt[i] = kind;
    }
    r.QuestProg = {0, 0, 0};
    r.QuestClaimed = {0, 0, 0};
    quest::Write(r);
    LoadRecord(r);
}

void ChallengeManager::CollectStars(int CollectID) {
    // 1. One collection at a time, and only of a finished quest.
    if (!AllowTap || CollectID < 0 || CollectID > 2 || QuestClaimed[CollectID] != 1) return;
    AllowTap = false;
    // 2, 3.
    if (audioSource) {
        audioSource->Play();
        if (Caching) audioSource->PlayOneShot(Caching);
    }
    Stars = SaturatingAdd(Stars, kReward);
    ShowStars();
    // 4. The burst leaves from the collect button; the first two stars together.
    auto& buts = ButsOf(CollectID);
    const Vec3 from = buts[1] ? buts[1]->transform().position() : Vec3{};
    for (int k = 0; k < kStarIcons; ++k) {
        RectTransform* star = starIcon[k];
        if (!star) continue;
        star->transform().SetPosition({from.x, from.y, 0});
        if (auto* img = star->gameObject().GetComponent<Image>()) img->color = Color::White();
        StartRoutine(MoveStar(star, static_cast<float>(k - 1) * 0.05f));
    }
    // 5, 6.
    SetShown(buts[1], false);
    SetShown(buts[2], true);
    QuestClaimed[CollectID] = 2;
    // The quest marked collected and its stars land together: a stop between them never loses
    // the reward.
    const PrefsBatch batch;
    quest::Write(Record());
    PlayerPrefs::SetInt("Stars", Stars);
}

Routine ChallengeManager::MoveStar(RectTransform* myStar, float delay) {
    // Taps come back when a star lands, unless the child is already on the way out.
    return StarBurst::Fly(myStar, starTarget, delay, star_flights::kQuest, [this] {
        if (!leaving_) AllowTap = true;
    });
}

void ChallengeManager::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("Menu");
}

void ChallengeManager::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    row.ownSteps = [this] { leaving_ = true; };
    row.tapSound = [this] {
        if (audioSource) audioSource->Play();
    };
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
