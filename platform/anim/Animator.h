#pragma once
// Named animation states on an object, each a clip played once or looped at its speed × the
// animator's speed. Integer parameters can pick a state: MapInteger("BGType", 2, "Night") makes
// SetInteger("BGType", 2) play "Night". The first state added plays when the object wakes.
// Playing an unknown state does nothing and says so once in the log. It advances every frame in
// game time (paused with the race) unless unscaledTime.
#include <map>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace platform {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::string next;  // a state that follows when a clip played once ends (empty: hold the end)
};

class Animator : public Component {
public:
    bool TakesFrameCalls() const override { return true; }  // advances every frame
    float speed = 1;
    bool unscaledTime = false;

    AnimatorState& AddState(const std::string& name, AnimationClip clip, float stateSpeed = 1, std::string next = {});
    void AddState(AnimatorState state);
    bool HasState(const std::string& name) const;
    void SetDefaultState(const std::string& name) { default_ = name; }
    void MapInteger(const std::string& parameter, int value, const std::string& state);

    // Starts a state. The state already playing goes on unless normalizedTime (0 … 1) is given.
    void Play(const std::string& state, float normalizedTime = -1);
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;

    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    // Time in the current state as a fraction of its clip (above 1 when a once-clip has ended).
    float normalizedTime() const;
    // A looping state, or a once-clip that has not reached its end.
    bool isPlaying() const;

    // Moves on by dt seconds of animation and writes the keyed values.
    void Advance(float dt);
    void Awake() override;
    void Update() override;

private:
    void Apply();
    const AnimatorState* Current() const;
    std::vector<AnimatorState> states_;
    std::map<std::string, int> ints_;
    std::map<std::string, std::map<int, std::string>> intMap_;
    std::string default_, current_;
    float time_ = 0;
};

}  // namespace platform
