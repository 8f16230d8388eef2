/*
 * Builds 16-bit clips from sound files or float samples and finds them by name through a JSON
 * list. Opening a file reads just its header; Decode fetches the samples once, on demand, and
 * DeviceBuffer uploads them to the running audio engine. Long clips keep a stream path instead and
 * get no device buffer. A file that fails yields a clip with zero frames, so callers get an object
 * to play in any case, and the engine's generation number tells whether a stored buffer id still
 * means anything.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioVoices.h"
#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// A clip with no samples is empty(), so DeviceBuffer gives 0 for it and no voice is started.
std::unique_ptr<AudioClip> Silent(const std::string& name, const std::string& why) {
    Log::WarningOnce("audio-clip:" + name, "audio: clip \"" + name + "\" " + why + "; it stays silent");
    return std::make_unique<AudioClip>(name, std::vector<int16_t>{}, 1, 44100);
}

// NaN would pass through the clamp, and converting it to an integer is undefined, so anything not
// finite becomes silence.
int16_t ToPcm(float v) {
    if (!std::isfinite(v)) return 0;
    // Half away from zero, as lround, without its library call: the music pays this per sample.
    float x = std::clamp(v, -1.f, 1.f) * 32767.f;
    // The cast cuts towards zero, hence the half added first: 0.5 gives 16383.5, then 16384, and
    // -0.5 gives -16384. Full scale lands on 32767 or -32767, within 16 bits.
    return static_cast<int16_t>(x + (x >= 0.f ? 0.5f : -0.5f));
}

struct Manifest {
    std::filesystem::path dir;
    nlohmann::json clips;
};

// Fills out only on success. A file that cannot be opened fails without a log line; one with the
// wrong content is logged.
bool ReadManifest(const std::filesystem::path& file, Manifest& out) {
    std::ifstream in(file);
    if (!in) return false;
    // Read whole, then parsed: parsing straight from the stream is several times slower at start-up.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The false turns parse exceptions off; bad text comes back as a discarded value.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        Log::WarningOnce("audio-manifest:" + file.string(), "audio: " + file.string() + " is not a clip list");
        return false;
    }
    out.dir = file.parent_path();
    out.clips = std::move(doc["clips"]);
    return true;
}

// Null means the name has no usable entry. An entry whose file cannot be read gives a silent clip
// instead, so Load does not go on to search for other files.
std::unique_ptr<AudioClip> FromEntry(const Manifest& m, const std::string& name) {
    auto it = m.clips.find(name);
    if (it == m.clips.end() || !it->is_object() || !it->contains("file") || !(*it)["file"].is_string())
        return nullptr;
    std::filesystem::path file = (*it)["file"].get<std::string>();
    if (file.is_relative()) {
        std::error_code ec;
        auto inAudio = m.dir / file;
        // A relative path is tried beside the manifest, then one folder up: with the manifest in
        // assets/audio, "x/a.ogg" is assets/audio/x/a.ogg if that exists, else assets/x/a.ogg.
        file = std::filesystem::exists(inAudio, ec) ? inAudio : m.dir.parent_path() / file;
    }
    auto clip = AudioClip::FromFile(name, file);
    if (it->contains("loop") && (*it)["loop"].is_boolean()) clip->SetLoopHint((*it)["loop"].get<bool>());
    return clip;
}

}  // namespace

// One or two channels are converted as they are; more are averaged into mono, so four samples 1,
// 1, 0, 0 give 0.5. The buffer out must hold frames × channels values, or just frames when the
// file has more than two.
void audio_detail::ToPcmFrames(const float* in, int64_t frames, int fileChannels, int16_t* out) {
    if (fileChannels <= 2) {
        std::transform(in, in + frames * fileChannels, out, ToPcm);
        return;
    }
    for (int64_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < fileChannels; ++c) sum += in[i * fileChannels + c];
        out[i] = ToPcm(sum / static_cast<float>(fileChannels));
    }
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate, bool loopHint)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      loopHint_(loopHint) {
    // An odd sample left over from a stereo file cannot be played.
    if (channels_ == 2 && data_.size() % 2) data_.pop_back();
    // Five stereo samples were cut to four above, which makes two frames.
    frames_ = static_cast<int64_t>(data_.size()) / channels_;
}

// For FromFile, which has checked the values already. The header's frame count gives the length
// before anything is decoded.
AudioClip::AudioClip(std::string name, std::filesystem::path file, int64_t frames, int channels, int sampleRate)
    : name_(std::move(name)), file_(std::move(file)), frames_(frames), channels_(channels), sampleRate_(sampleRate) {
    // At 44100 Hz the limit is 220500 frames: exactly that many still play from memory, one more
    // streams. file_ stays set as well, so data() can decode a streamed clip.
    if (static_cast<double>(frames_) > kStreamAboveSeconds * sampleRate_) streamFile_ = file_;
}

const std::vector<int16_t>& AudioClip::data() const {
    Decode();
    return data_;
}

void AudioClip::Decode() const {
    if (file_.empty()) return;
    // Emptied before the attempt, so a file is decoded at most once, even when it fails.
    std::filesystem::path file = std::exchange(file_, {});
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    std::vector<float> raw;
    sf_count_t got = 0;
    // A file that changed its channels since its header was read is not what the clip said.
    if (f && info.channels >= 1 && info.frames > 0 && (info.channels > 2 ? 1 : info.channels) == channels_) {
        raw.resize(static_cast<size_t>(info.frames) * info.channels);
        got = sf_readf_float(f, raw.data(), info.frames);
    }
    if (f) sf_close(f);
    if (got <= 0) {
        // The header's count is withdrawn, which turns the clip empty for everyone who asks from
        // now on.
        frames_ = 0;
        Log::WarningOnce("audio-clip:" + name_, "audio: clip \"" + name_ + "\" cannot be decoded from " +
                                                    file.string() + "; it stays silent");
        return;
    }
    // Sized by the frames actually read, which may be fewer than the header promised; frames_
    // follows.
    data_.resize(static_cast<size_t>(got) * channels_);
    audio_detail::ToPcmFrames(raw.data(), got, info.channels, data_.data());
    frames_ = got;
}

AudioClip::~AudioClip() {
    if (!AudioEngine::Running()) return;
    // An id from an earlier generation went with its device, and the same number may now belong to
    // another clip.
    if (buffer_ && bufferGeneration_ == AudioEngine::Generation()) audio_detail::ForgetBuffer(buffer_);
    // Voices streaming this clip hold a reference to it, so they are stopped before it goes.
    if (streamed()) audio_detail::ForgetClip(*this);
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(samples()) / sampleRate_); }

uint32_t AudioClip::DeviceBuffer() const {
    if (!AudioEngine::Running() || empty() || streamed()) return 0;
    Decode();
    // Decoding may just have failed and set the frame count to zero.
    if (empty()) return 0;
    // Uploads on first use and again after an engine restart. A failed upload leaves 0 and is
    // tried again on the next call.
    if (bufferGeneration_ != AudioEngine::Generation() || !buffer_) {
        buffer_ = audio_detail::UploadBuffer(*this);
        bufferGeneration_ = AudioEngine::Generation();
    }
    return buffer_;
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::span<const float> samples,
                                                  int channels, int sampleRate) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
    return std::make_unique<AudioClip>(name, std::move(pcm), channels, sampleRate);
}

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::string& name, const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) return Silent(name, "cannot be read from " + file.string());
    sf_close(f);
    // Accepts 1 to 8 channels and up to 30 minutes, 79380000 frames at 44100 Hz; the 64-bit
    // product cannot overflow.
    if (info.channels < 1 || info.channels > 8 || info.samplerate <= 0 || info.frames <= 0 ||
        info.frames > int64_t(info.samplerate) * 60 * 30)
        return Silent(name, "has no usable sound in " + file.string());
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<AudioClip>(
        new AudioClip(name, file, info.frames, info.channels == 2 ? 2 : 1, info.samplerate));
}

std::unique_ptr<AudioClip> AudioClip::FromManifest(const std::filesystem::path& manifest, const std::string& name) {
    Manifest m;
    if (ReadManifest(manifest, m))
        if (auto clip = FromEntry(m, name)) return clip;
    return Silent(name, "is not in " + manifest.string());
}

const AudioClip* AudioClip::Load(const std::string& name) {
    // Clips live for the run, like a game's assets; never destroyed, so exit order does not matter.
    static auto* cache = new std::map<std::string, std::unique_ptr<AudioClip>>;
    static auto* manifest = [] {
        auto* m = new Manifest;
        // With no readable manifest, clips stays null and finds no name, while dir still lets the
        // search by file name below work.
        if (!ReadManifest(AssetPath("audio/manifest.json"), *m)) m->dir = AssetPath("audio");
        return m;
    }();
    if (auto it = cache->find(name); it != cache->end()) return it->second.get();
    std::unique_ptr<AudioClip> clip = FromEntry(*manifest, name);
    if (!clip) {
        // Not listed: the file of that name beside the manifest, if the build put one there.
        std::error_code ec;
        for (const char* ext : {".ogg", ".wav"}) {
            auto file = manifest->dir / (name + ext);
            if (std::filesystem::exists(file, ec)) {
                clip = FromFile(name, file);
                break;
            }
        }
    }
    if (!clip) clip = Silent(name, "is not in " + (manifest->dir / "manifest.json").string());
    // A silent result is cached too, so a missing name is searched for once. The map owns clips by
    // pointer, so the returned address stays the same as the map grows.
    return cache->emplace(name, std::move(clip)).first->second.get();
}

}  // namespace platform
