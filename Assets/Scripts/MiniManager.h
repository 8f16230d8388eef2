#pragma once
// The mini-game hub "Mini": a page of big picture buttons, one per mini-game, plus the menu and the
// truck screen. It only changes scenes; each button carries its own target.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace game {

class MiniManager : public platform::Behaviour {
public:
    platform::AudioSource* audioSource = nullptr;  // the tap sound
    bool AllowTap = true;

    // A target that is not in this build is only said once in the log: the hub stays usable.
    void GoToScene(std::string SceneName);

protected:
    void Update() override;  // back key
};

}  // namespace game
