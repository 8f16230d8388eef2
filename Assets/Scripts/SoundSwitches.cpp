/*
 * Applies each switch to the mixer at once and stores it in PlayerPrefs, holding no state of its
 * own, so the two getters read back what the setters saved. The music switch also drives the
 * player, looked up by tag on each call.
 */
#include "Scripts/SoundSwitches.h"

#include "Scripts/MusicManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

using namespace platform;

namespace {
constexpr float kOn = 0.f;
constexpr float kOff = AudioMixer::kSilentDb;
}  // namespace

void SoundSwitches::PlayTap(AudioSource* tapSource, const AudioClip* tap) {
    if (!tapSource) return;
    tapSource->PlayOneShot(tap ? tap : tapSource->clip());
}

void SoundSwitches::SetSound(bool on, AudioSource* tapSource, const AudioClip* tap) {
    AudioMixer::SetFloat("Sound", on ? kOn : kOff);
    if (on) PlayTap(tapSource, tap);
    PlayerPrefs::SetInt("SoundOn", on ? 1 : 0);
}

void SoundSwitches::SetMusic(bool on, AudioSource* tapSource, const AudioClip* tap) {
    // The tap is requested for off as well as on, unlike SetSound, which plays it only when
    // switching on.
    PlayTap(tapSource, tap);
    AudioMixer::SetFloat("Music", on ? kOn : kOff);
    if (MusicManager* player = FindMusicPlayer()) {
        if (on)
            player->PlayNextTrack(0);
        else
            player->StopMusic();
    }
    PlayerPrefs::SetInt("MusicOn", on ? 1 : 0);
}

bool SoundSwitches::SoundOn() { return PlayerPrefs::GetInt("SoundOn", 1) != 0; }
bool SoundSwitches::MusicOn() { return PlayerPrefs::GetInt("MusicOn", 1) != 0; }

MusicManager* SoundSwitches::FindMusicPlayer() {
    GameObject* holder = GameObject::FindWithTag("Music");
    // Null covers both a missing tagged object and one without a MusicManager, so callers test one
    // pointer.
    return holder ? holder->GetComponent<MusicManager>() : nullptr;
}

}  // namespace game
