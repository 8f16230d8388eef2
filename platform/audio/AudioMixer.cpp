/*
 * Keeps both group volumes in decibels in one file-wide array, so the static setters and getters
 * share state without needing an AudioMixer object. SetFloat and Reset store the new values first
 * and then have the engine reapply gains. The linear gain is worked out afresh on each request.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioEngine.h"

namespace platform {
namespace {

float g_db[2] = {0.f, 0.f};

// The indexes must agree with VolumeDb, which picks the slot from the enum; -1 makes the callers
// return false.
int IndexOf(const std::string& name) {
    if (name == "Sound") return 0;
    if (name == "Music") return 1;
    return -1;
}

}  // namespace

const char* ToString(AudioMixerGroup group) { return group == AudioMixerGroup::Music ? "Music" : "Sound"; }

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioMixer::SetFloat(const std::string& name, float dB) {
    int i = IndexOf(name);
    if (i < 0 || !std::isfinite(dB)) return false;
    g_db[i] = dB;
    // Playing voices follow at once, not only at the end of the frame.
    AudioEngine::ApplyGains();
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& dB) {
    int i = IndexOf(name);
    if (i < 0) return false;
    dB = g_db[i];
    return true;
}

void AudioMixer::Reset() {
    g_db[0] = g_db[1] = 0.f;
    AudioEngine::ApplyGains();
}

float AudioMixer::VolumeDb(AudioMixerGroup group) { return g_db[group == AudioMixerGroup::Music ? 1 : 0]; }

float AudioMixer::Gain(AudioMixerGroup group) { return DbToGain(VolumeDb(group)); }

float AudioMixer::DbToGain(float dB) {
    // NaN and both infinities give silence. -20 dB gives 0.1, and 40 dB is held to 20, a gain of
    // 10.
    if (!std::isfinite(dB)) return 0.f;
    // Above +20 dB a source would only clip.
    return std::pow(10.f, std::min(dB, 20.f) / 20.f);
}

}  // namespace platform
