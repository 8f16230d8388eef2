/*
 * Plays a clip from disk by cycling a few device buffers between idle_ and the voice's queue. Open
 * checks the file, creates the buffers and calls Refill, which takes back played buffers and has
 * Fill decode the next stretch into each idle one. queuedStarts_ moves in step with the device
 * queue, and Seconds needs that to turn the device's offset into a clip position.
 */
#include "platform/audio/AudioStream.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoices.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
std::unique_ptr<AudioStream> Unreadable(const AudioClip& clip) {
    Log::WarningOnce("audio-stream:" + clip.name(), "audio: clip \"" + clip.name() + "\" cannot be read from " +
                                                        clip.streamFile().string() + "; it stays silent");
    return nullptr;
}
}  // namespace

AudioStream::AudioStream(const AudioClip& clip, SNDFILE* file, int fileChannels, uint32_t voice)
    : clip_(clip), file_(file), fileChannels_(fileChannels), voice_(voice) {}

std::unique_ptr<AudioStream> AudioStream::Open(const AudioClip& clip, uint32_t voice, bool loop) {
    SF_INFO info{};
    SNDFILE* file = sf_open(clip.streamFile().c_str(), SFM_READ, &info);
    if (!file) return Unreadable(clip);
    if (info.channels < 1 || info.channels > 8 || info.samplerate <= 0 || info.frames <= 0) {
        sf_close(file);
        return Unreadable(clip);
    }
    // The stream owns the file from here on, so the later failure returns close it through the
    // destructor.
    std::unique_ptr<AudioStream> s(new AudioStream(clip, file, info.channels, voice));
    s->frames_ = info.frames;
    s->rate_ = info.samplerate;
    // Clears any older error, so the check below reports on alGenBuffers alone.
    alGetError();
    alGenBuffers(kBuffers, s->buffers_);
    if (alGetError() != AL_NO_ERROR) {
        // The destructor still runs on this path; alDeleteBuffers ignores the name 0.
        std::fill(std::begin(s->buffers_), std::end(s->buffers_), 0u);
        return Unreadable(clip);
    }
    // Taken from the back: the first buffer goes first.
    s->idle_.assign(std::rbegin(s->buffers_), std::rend(s->buffers_));
    s->Refill(loop);
    if (s->queuedStarts_.empty()) return Unreadable(clip);
    return s;
}

AudioStream::~AudioStream() {
    alDeleteBuffers(kBuffers, buffers_);
    if (file_) sf_close(file_);
}

void AudioStream::Refill(bool loop) {
    ALint processed = 0;
    alGetSourcei(voice_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint b = 0;
        alSourceUnqueueBuffers(voice_, 1, &b);
        if (!b) break;
        // The device returns buffers oldest first, so the front entry belongs to the one just
        // unqueued.
        if (!queuedStarts_.empty()) queuedStarts_.pop_front();
        idle_.push_back(b);
    }
    // Looping switched back on before the last of the clip was heard: it goes on from the start.
    if (ended_ && loop && frames_ > 0) ended_ = false;
    while (!ended_ && !idle_.empty()) {
        ALuint b = idle_.back();
        // The buffer leaves idle_ after a successful fill, so one that got no data stays
        // available.
        if (!Fill(b, loop)) break;
        idle_.pop_back();
        alSourceQueueBuffers(voice_, 1, &b);
    }
}

bool AudioStream::Fill(uint32_t buffer, bool loop) {
    // Two-channel files stay stereo; other channel counts go to the device as mono.
    const int channels = fileChannels_ == 2 ? 2 : 1;
    raw_.resize(static_cast<size_t>(kBufferFrames) * fileChannels_);
    pcm_.resize(static_cast<size_t>(kBufferFrames) * channels);
    int64_t first = -1;
    int got = 0;
    while (got < kBufferFrames) {
        if (readAt_ >= frames_) {
            if (!loop || frames_ <= 0 || sf_seek(file_, 0, SEEK_SET) < 0) {
                ended_ = true;
                break;
            }
            readAt_ = 0;
        }
        // Reads to the end of the buffer or of the clip, whichever is nearer. In a looping clip of
        // 30000 frames, the third buffer starts at 22050, takes 7950 frames, then 3075 from the
        // start.
        sf_count_t want = std::min<int64_t>(kBufferFrames - got, frames_ - readAt_);
        sf_count_t n = sf_readf_float(file_, raw_.data(), want);
        if (n <= 0) {
            // The file ends before its header says (cut short, or changed since): its end is here.
            frames_ = readAt_;
            if (frames_ == 0) {
                ended_ = true;
                break;
            }
            // Going round again lets the check at the top end or loop the clip at its shortened
            // length.
            continue;
        }
        if (first < 0) first = readAt_;
        audio_detail::ToPcmFrames(raw_.data(), n, fileChannels_, pcm_.data() + static_cast<size_t>(got) * channels);
        got += static_cast<int>(n);
        readAt_ += n;
    }
    // A partly filled last buffer is still queued, at its shorter length.
    if (got == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm_.data(),
                 static_cast<ALsizei>(static_cast<size_t>(got) * channels * sizeof(int16_t)), rate_);
    queuedStarts_.push_back(first);
    return true;
}

bool AudioStream::Queued() const { return !queuedStarts_.empty(); }

float AudioStream::Seconds() const {
    if (queuedStarts_.empty() || frames_ <= 0) return 0.f;
    ALint offset = 0;
    alGetSourcei(voice_, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the start of the oldest queued buffer and can run past the clip's end
    // when looping: 22050 + 9000 in 30000 frames is frame 1050.
    int64_t at = (queuedStarts_.front() + offset) % frames_;
    return static_cast<float>(static_cast<double>(at) / rate_);
}

}  // namespace platform
