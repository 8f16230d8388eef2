#pragma once
// A long clip (the music) played straight from its file: a few short device buffers queued on the
// voice, each refilled from the file as soon as the device has played it. Nothing but those buffers
// is ever decoded, so a minute of music costs a quarter megabyte, not eleven. Refills run on the
// main thread from the engine's per-frame sync and between the loopback's render blocks, so what a
// headless run hears does not depend on any clock but the frames.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace platform {

class AudioClip;

class AudioStream {
public:
    static constexpr int kBuffers = 4;
    static constexpr int kBufferFrames = 11025;  // a quarter second at 44.1 kHz; the queue holds one second

    // Opens the clip's file and queues its first buffers on `voice` (a device source with no
    // buffer); null, said once in the log, when the file cannot be read now.
    static std::unique_ptr<AudioStream> Open(const AudioClip& clip, uint32_t voice, bool loop);
    // The voice must have let go of the buffers first (stopped, its buffer set to none).
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Takes back the buffers the device has played and fills them with what follows. With `loop`,
    // the clip's start follows its end inside the same buffer, so the seam is sample-exact.
    void Refill(bool loop);
    // The end of the file was queued and it does not loop: once the voice stops, it is done.
    bool Exhausted() const { return ended_; }
    // Something is still on the voice's queue.
    bool Queued() const;
    // Seconds into the clip of what the voice sounds now.
    float Seconds() const;
    const AudioClip& clip() const { return clip_; }

private:
    AudioStream(const AudioClip& clip, SNDFILE* file, int fileChannels, uint32_t voice);
    // Reads up to one buffer from the file into `buffer`; false when nothing is left to read.
    bool Fill(uint32_t buffer, bool loop);

    const AudioClip& clip_;
    SNDFILE* file_ = nullptr;
    int fileChannels_ = 1;
    int64_t frames_ = 0;   // the file's length; shortened when the file ends before its header says
    int rate_ = 44100;
    int64_t readAt_ = 0;   // next frame to read
    bool ended_ = false;
    uint32_t voice_ = 0;
    uint32_t buffers_[kBuffers] = {};
    std::vector<uint32_t> idle_;        // buffers not on the queue
    std::deque<int64_t> queuedStarts_;  // the clip frame each queued buffer starts at, oldest first
    std::vector<float> raw_;
    std::vector<int16_t> pcm_;
};

}  // namespace platform
