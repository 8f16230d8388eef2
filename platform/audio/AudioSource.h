#pragma once
// A sound player on an object. Its settings are plain fields, applied to what it plays at once on
// Play/PlayOneShot and at the end of every frame. It plays one clip on its main voice (Play/Stop,
// loop, isPlaying) and any number of one-shots on top, which overlap and end on their own.
// Disabling or destroying the object stops everything it plays, so does unloading its scene; an
// object kept across loads plays on.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace platform {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource();
    explicit AudioSource(const AudioClip* clip);
    ~AudioSource() override;

    float volume = 1.f;  // 0 … 1
    float pitch = 1.f;   // playback rate: 2 is an octave up and half as long; 0 … 10
    bool loop = false;
    // Plays its clip when the object becomes active; off by default, since most sources here are
    // one-shot players for taps.
    bool playOnAwake = false;
    AudioMixerGroup group = AudioMixerGroup::Sound;

    const AudioClip* clip() const { return clip_; }
    // Takes effect on the next Play; the sounding clip goes on.
    void SetClip(const AudioClip* clip) { clip_ = clip; }

    // From the start of the clip, restarting if it already plays. Nothing happens for a missing or
    // silent clip or while the source is disabled.
    void Play();
    void Stop();  // the main voice; one-shots finish on their own
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f);
    // The main voice is sounding (one-shots do not count).
    bool isPlaying() const;
    // Seconds into the main voice's clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine only.
    uint32_t mainVoice = 0;
    std::vector<uint32_t> oneShots;
    void StopAllVoices();

private:
    const AudioClip* clip_ = nullptr;
};

}  // namespace platform
