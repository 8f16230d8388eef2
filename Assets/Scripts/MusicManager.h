#pragma once
// The one music player of a run: survives scene changes so the music goes on from screen to
// screen, silent until the first menu with music on starts it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class AudioSource;
class AudioClip;
}  // namespace platform

namespace game {

class MusicManager : public platform::Behaviour {
public:
    platform::AudioSource* audioSource = nullptr;          // scene-set; its clip is the first music heard
    std::vector<const platform::AudioClip*> musicClip;     // scene-set; the tracks in play order
    int MusicID = 0;
    bool StartMusic = true;

    // The first call starts the scene clip; later calls do nothing.
    void PlayMusic();
    // 0 restarts from the first track; anything else goes on to the next one. Either way the
    // music counts as started.
    void PlayNextTrack(int TrackID);
    void StopMusic();

    void Awake() override;

private:
    platform::Routine NextMusicTrack();
    platform::RoutineId trackChange_ = 0;
};

}  // namespace game
