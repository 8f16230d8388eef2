#pragma once
// A hub button's look follows the build: a game whose scene is registered shows in its colours,
// one that is not here yet is greyed. Asked of the scene manager when the hub opens, so a game
// joins the hub by registering its scene, with no list to edit.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Graphic;
}

namespace game {

class HubButton : public platform::Behaviour {
public:
    std::string target;  // the scene the button opens

    bool available() const { return available_; }
    static bool InBuild(const std::string& scene);
    // One log line per missing scene, however often it is tapped.
    static void SayMissing(const std::string& scene);

protected:
    void Start() override;

private:
    bool available_ = true;
};

}  // namespace game
