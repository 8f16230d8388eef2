#pragma once
// The sound and music switches as every screen that has them applies them: the mixer group turned
// fully down (-80 dB) or back up (0 dB), the music player stopped or restarted from its first track,
// the screen's tap sound, and the switch saved.
namespace platform {
class AudioSource;
class AudioClip;
}  // namespace platform

namespace game {

class MusicManager;

class SoundSwitches {
public:
    // "Sound": off -80, on 0 and then the tap sound (heard, since the group is up). Saves "SoundOn".
    static void SetSound(bool on, platform::AudioSource* tapSource, const platform::AudioClip* tap);
    // "Music": the tap sound; off -80 and the player stopped, on 0 and the player's PlayNextTrack(0).
    // Saves "MusicOn". Without a music player only the mixer and the saved switch change.
    static void SetMusic(bool on, platform::AudioSource* tapSource, const platform::AudioClip* tap);
    // The saved switch, on unless it reads 0 (first launch and odd values count as on).
    static bool SoundOn();
    static bool MusicOn();
    // The object tagged "Music" and its player, when there is one.
    static MusicManager* FindMusicPlayer();
    // The screen's tap: `tap` once on `tapSource`, or the source's own clip when no tap is given.
    static void PlayTap(platform::AudioSource* tapSource, const platform::AudioClip* tap);
};

}  // namespace game
