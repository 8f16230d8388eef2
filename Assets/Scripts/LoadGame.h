#pragma once
// The loading screen: opens whatever scene is saved under "SceneName" after a short pause.
#include <string>

#include "platform/core/Component.h"

namespace game {

class LoadGame : public platform::Behaviour {
public:
    std::string SceneName = "Game";
    void GoToScene();

protected:
    void Start() override;

private:
    platform::Routine LoadTheScene();
};

}  // namespace game
