#pragma once
// A list of listeners, as a button's onClick. `event = fn` replaces the listeners with one,
// AddListener adds one more. Invoke copies the list first, so a listener may change it safely.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;
    UiEvent() = default;
    UiEvent& operator=(Fn fn) {
        listeners_.clear();
        if (fn) listeners_.push_back(std::move(fn));
        return *this;
    }
    void AddListener(Fn fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& f : copy) f(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<Fn> listeners_;
};

}  // namespace platform
