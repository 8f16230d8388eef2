#pragma once
// A screen's links to the objects of its scene may be missing (a scene built without them, a list
// shorter than its count): these act only on what is there.
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

inline void SetShown(platform::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Entry i of a list of links, or null past either end.
template <class T>
T* At(const std::vector<T*>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace game
