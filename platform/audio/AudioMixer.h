#pragma once
// The game's mixer: two groups, sound effects and music, each with an exposed volume in decibels.
// 0 dB is full volume, -80 dB is off; a group's gain 10^(dB/20) multiplies into every source routed
// to it, including sources made later.
#include <string>

namespace platform {

enum class AudioMixerGroup { Sound, Music };

const char* ToString(AudioMixerGroup group);

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.f;

    // The one mixer of the game, for scene data that holds it by pointer.
    static AudioMixer& Main();

    // "Sound" or "Music". Unknown names and non-finite values are ignored (false).
    static bool SetFloat(const std::string& name, float dB);
    static bool GetFloat(const std::string& name, float& dB);
    // Back to the mixer asset's own values (both groups at 0 dB), as at app start.
    static void Reset();

    static float VolumeDb(AudioMixerGroup group);
    // Linear gain of the group, 10^(dB/20): -80 dB is 0.0001.
    static float Gain(AudioMixerGroup group);
    static float DbToGain(float dB);
};

}  // namespace platform
