#pragma once
// Inside the audio facility: the voices (device sources) that AudioSource plays on.
#include <cstdint>

namespace platform {

class AudioClip;
class AudioSource;

namespace audio_detail {

// A voice bound to the clip's buffer and set up from its owner, not started yet; 0 when the device
// has no voice left (the sound is dropped).
uint32_t AcquireVoice(AudioSource& owner, const AudioClip& clip, float volumeScale, bool oneShot);
void StartVoice(uint32_t voice);
void ReleaseVoice(uint32_t voice);
bool VoiceSounding(uint32_t voice);
float VoiceSeconds(uint32_t voice);

uint32_t UploadBuffer(const AudioClip& clip);
// A clip going away: every voice that plays it stops first.
void ForgetBuffer(uint32_t buffer);

}  // namespace audio_detail
}  // namespace platform
