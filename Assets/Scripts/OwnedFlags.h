#pragma once
// A working copy of one of the saved ownership lists ("CarString", "WheelString", "AntenaString").
// Saved data may be odd: a list that is too short reads its missing entries as locked, an entry
// other than "1" is not owned, and ids outside the list are never owned and never written. An
// unlock changes one entry and the whole list is joined again.
#include <string>
#include <vector>

namespace game {

class OwnedFlags {
public:
    OwnedFlags() = default;
    // Splits `text`; a list with fewer than `count` entries is padded with "0" to `count`.
    OwnedFlags(const std::string& text, int count);
    static OwnedFlags Read(const std::string& key, const std::string& fallback, int count);
    // "1" then `count` − 1 entries of "0", or the first `owned` entries "1".
    static std::string Fresh(int count, int owned);

    bool Owned(int i) const;
    // Sets entry i to "1"; false (and nothing changed) for an id outside the list.
    bool Own(int i);
    // All entries joined by ",", or only the first `limit` when limit ≥ 0.
    std::string Join(int limit = -1) const;
    int size() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<std::string> entries_;
};

}  // namespace game
