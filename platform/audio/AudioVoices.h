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
// The same for a clip that streams from its file.
void ForgetClip(const AudioClip& clip);

// `frames` of interleaved samples in -1 … 1 from a file of `fileChannels` channels to 16-bit: mono
// and stereo as they are, more channels folded down to one.
void ToPcmFrames(const float* in, int64_t frames, int fileChannels, int16_t* out);

}  // namespace audio_detail
}  // namespace platform
