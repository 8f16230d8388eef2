#pragma once
// The race statistics screen: races finished and first, second and third places.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform

namespace game {

class StatManager : public platform::Behaviour {
public:
    platform::AudioSource* audioSource = nullptr;  // the tap sound
    bool AllowTap = true;
    std::vector<std::string> RaceStats;
    std::array<platform::Text*, 4> txtStats{};  // races, first, second, third

    void GoToScene(std::string SceneName);

protected:
    void Start() override;
    void Update() override;  // back key
};

}  // namespace game
