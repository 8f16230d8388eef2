#pragma once
// A sound: 16-bit samples, mono or stereo, at its own sample rate. Short clips are decoded into
// memory the first time they play; a clip longer than kStreamAboveSeconds (the music) is never
// decoded whole but streams from its file each time it plays (AudioStream). Clips of the game are
// loaded by name from the audio manifest (assets/audio/manifest.json) and live for the whole run;
// a clip that cannot be found or decoded is said once in the log and stays silent.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    // The clip of that name from the manifest ("music/track0", "race/tap", ...), cached; never null.
    static const AudioClip* Load(const std::string& name);
    // Longer than this, a file's clip plays from its file rather than from memory.
    static constexpr double kStreamAboveSeconds = 5.0;

    // A WAV or OGG file (anything libsndfile reads); a silent clip when it cannot be read. Only the
    // header is read here; the samples are decoded when first played (or streamed, when long), so
    // start-up stays quick.
    static std::unique_ptr<AudioClip> FromFile(const std::string& name, const std::filesystem::path& file);
    // Interleaved samples in -1 … 1 (clamped), `channels` 1 or 2.
    static std::unique_ptr<AudioClip> FromSamples(const std::string& name, std::span<const float> samples,
                                                  int channels, int sampleRate);
    // The clip `name` as listed in that manifest, uncached; a silent clip when it is not there.
    static std::unique_ptr<AudioClip> FromManifest(const std::filesystem::path& manifest, const std::string& name);

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate, bool loopHint = false);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    int64_t samples() const { return frames_; }  // frames: one sample per channel
    float length() const;                        // seconds
    bool empty() const { return frames_ == 0; }
    // The manifest's "loop" hint for the source that plays it.
    bool loopHint() const { return loopHint_; }
    void SetLoopHint(bool on) { loopHint_ = on; }
    // The whole clip decoded (also for a streamed one, which never needs it to play).
    const std::vector<int16_t>& data() const;
    // Decodes now rather than at the first play; nothing to do for a streamed clip.
    void Preload() const {
        if (!streamed()) Decode();
    }
    // Plays from its file, a few buffers at a time.
    bool streamed() const { return !streamFile_.empty(); }
    const std::filesystem::path& streamFile() const { return streamFile_; }

    // Engine only: the device buffer for the running engine, uploaded on first use (0 if silent).
    uint32_t DeviceBuffer() const;

private:
    AudioClip(std::string name, std::filesystem::path file, int64_t frames, int channels, int sampleRate);
    void Decode() const;

    std::string name_;
    mutable std::vector<int16_t> data_;
    mutable std::filesystem::path file_;  // still to decode
    std::filesystem::path streamFile_;
    mutable int64_t frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = 44100;
    bool loopHint_ = false;
    mutable uint32_t buffer_ = 0;
    mutable uint64_t bufferGeneration_ = 0;
};

}  // namespace platform
