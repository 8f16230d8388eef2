#pragma once
// The start-up screen: first-run values, the truck list fitted to the catalogue, the event reset,
// the sound switches applied to the mixer, the chosen language restored, then the menu.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class AudioMixer;
}

namespace game {

class Cars;

class InitGame : public platform::Behaviour {
public:
    const Cars* Trucks = nullptr;            // only its size is used here
    platform::AudioMixer* masterVol = nullptr;
    int SoundOn = 1;
    int MusicOn = 1;
    int LocaleID = 4;
    bool SetLocale = false;

protected:
    void Start() override;

private:
    platform::Routine GoToMenu();
};

// The catalogue list fitted to `count` trucks: old entries kept, new ones "0", and the last
// truck always "0" (a newly added last truck is never owned by accident).
std::string FitCarString(const std::string& stored, int count);
// The list made exactly `count` entries long, each kept entry as it was; used when the saved
// catalogue size is right but the list is not.
std::string SizeCarString(const std::string& stored, int count);

}  // namespace game
