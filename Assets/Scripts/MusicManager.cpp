#include "Scripts/MusicManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace game {

using namespace platform;

void MusicManager::Awake() {
    // A player that arrives with a later scene finds the first one and goes.
    if (GameObject::FindGameObjectsWithTag("Music").size() > 1) {
        Destroy(&gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

void MusicManager::PlayMusic() {
    if (!StartMusic) return;
    StartMusic = false;
    if (audioSource) audioSource->Play();
}

void MusicManager::PlayNextTrack(int TrackID) {
    // A track change starts the music too: a later menu's PlayMusic must not start it over.
    StartMusic = false;
    MusicID = TrackID != 0 ? MusicID + 1 : 0;
    if (MusicID >= static_cast<int>(musicClip.size())) MusicID = 0;
    // Quick presses: the newest change wins, so a track never starts twice over.
    StopRoutine(trackChange_);
    trackChange_ = StartRoutine(NextMusicTrack());
}

void MusicManager::StopMusic() {
    // A track change still waiting in its gap would start the music again after the switch-off.
    StopRoutine(trackChange_);
    trackChange_ = 0;
    if (audioSource) audioSource->Stop();
}

Routine MusicManager::NextMusicTrack() {
    if (audioSource) audioSource->Stop();
    // The frame clock, not game time: the race's pause menu can turn the music on while paused.
    co_await WaitForSecondsRealtime(0.25f);
    if (!audioSource) co_return;
    if (MusicID >= 0 && MusicID < static_cast<int>(musicClip.size()) && musicClip[MusicID])
        audioSource->SetClip(musicClip[MusicID]);
    audioSource->Play();
}

}  // namespace game
