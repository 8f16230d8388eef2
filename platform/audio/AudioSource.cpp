/*
 * Turns play and stop requests into voice ids: one in mainVoice, where 0 means none, and a list in
 * oneShots. Both ways of starting a sound check the clip, the object and the engine before they
 * acquire a voice and start it. Disabling, destroying and the destructor all end in StopAllVoices,
 * which may run repeatedly because it clears the ids it releases.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioVoices.h"
#include "platform/core/GameObject.h"

namespace platform {

AudioSource::AudioSource() = default;
AudioSource::AudioSource(const AudioClip* clip) : clip_(clip) {}

AudioSource::~AudioSource() { StopAllVoices(); }

namespace {
// A pending destroy refuses new sounds even while the component still counts as enabled.
bool CanSound(const AudioSource& s) { return s.isActiveAndEnabled() && !s.gameObject().IsPendingDestroy(); }
}  // namespace

void AudioSource::Play() {
    // Comes before the checks, so a Play that is then refused still ends the clip that was
    // sounding.
    Stop();
    if (!clip_ || clip_->empty() || !CanSound(*this) || !AudioEngine::EnsureStarted()) return;
    mainVoice = audio_detail::AcquireVoice(*this, *clip_, 1.f, false);
    audio_detail::StartVoice(mainVoice);
}

void AudioSource::Stop() {
    if (mainVoice) audio_detail::ReleaseVoice(mainVoice);
    mainVoice = 0;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || clip->empty() || !CanSound(*this) || !AudioEngine::EnsureStarted()) return;
    if (!std::isfinite(volumeScale)) return;
    uint32_t v = audio_detail::AcquireVoice(*this, *clip, volumeScale, true);
    // An id of 0 means no voice was given, so it stays out of the list.
    if (!v) return;
    oneShots.push_back(v);
    audio_detail::StartVoice(v);
}

bool AudioSource::isPlaying() const { return audio_detail::VoiceSounding(mainVoice); }

float AudioSource::time() const { return audio_detail::VoiceSeconds(mainVoice); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { StopAllVoices(); }

void AudioSource::OnDestroy() { StopAllVoices(); }

void AudioSource::StopAllVoices() {
    Stop();
    // Release detaches each voice from this source, so take the list first.
    std::vector<uint32_t> shots;
    shots.swap(oneShots);
    for (uint32_t v : shots) audio_detail::ReleaseVoice(v);
}

}  // namespace platform
