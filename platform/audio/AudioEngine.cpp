/*
 * Runs one OpenAL device, either the speakers or a loopback that renders into memory, and lends
 * its sources out as voices. A start has two halves: BeginImpl launches the opening of the
 * speakers on a helper thread, and FinishImpl waits for it up to a timeout, then falls back to
 * loopback or silence. From then on the frame hook calls Sync, which refills streams, pushes
 * source settings and takes back finished voices, and on loopback it renders the frame's share of
 * sound. The helper thread shares just the SpeakerAttempt, which has a lock; the engine state has
 * none and expects one calling thread.
 */
#include "platform/audio/AudioEngine.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/AudioVoices.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

// What a lent voice is playing. The owner is a plain pointer that is read every frame, so a source
// must release its voices before it is destroyed. A streamed voice has buffer 0.
struct VoiceInfo {
    AudioSource* owner = nullptr;
    float volumeScale = 1.f;
    bool oneShot = false;
    ALuint buffer = 0;
    std::unique_ptr<AudioStream> stream;  // a long clip played from its file
};

// The loopback renders in blocks this long, refilling streams in between: whatever the frame time
// or the pitch (at most 10), a block never plays more than the stream's queue holds.
constexpr int kRenderBlock = 1024;

// Keeps voices in step with their sources each frame; headless, also renders the frame's audio.
class AudioFrameHook : public EngineSystem {
public:
    void AfterLateUpdate() override;
};

struct EngineState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool renderWithFrames = true;
    bool floatOutput = true;
    int sampleRate = 44100;
    std::string deviceName;
    // Raised by each successful start and each shutdown, so clips can tell a buffer id of this
    // device from an older one. Starting at 1, it never equals a new clip's 0.
    uint64_t generation = 1;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::unordered_map<ALuint, VoiceInfo> voices;
    // Sources already generated and now idle. A voice is either here or in voices, not in both.
    std::vector<ALuint> freeVoices;
    // Every buffer uploaded for a clip, to be deleted with the device; streams free their own.
    std::vector<ALuint> buffers;
    // The fraction of a sample frame owed from earlier game frames.
    double frameRemainder = 0;
    bool capture = false;
    std::vector<float> captured;
    std::vector<float> scratch;
    std::vector<int16_t> scratch16;
    int64_t framesRendered = 0;
    AudioFrameHook hook;
    bool atExitRegistered = false;
    bool alTouched = false;  // OpenAL has started up; its backend list is fixed from then on
    bool stuck = false;      // the speakers never answered; OpenAL is off limits
};

// Never destroyed: sources and clips may outlive static destruction order at exit.
EngineState& E() {
    static EngineState* e = new EngineState;
    return *e;
}

// A volume that is not finite mutes the voice, while a pitch that is not finite falls back to
// normal speed.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
float ClampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.f, 10.f) : 1.f; }

// The three gains multiply: volume 0.5, scale 0.8 and group 0.5 give 0.2. The scale is fixed when
// the voice is acquired; the rest is read anew from the owner, which must not be null.
void ApplyVoice(ALuint v, const VoiceInfo& info) {
    const AudioSource& s = *info.owner;
    float gain = Clamp01(s.volume) * std::max(0.f, info.volumeScale) * AudioMixer::Gain(s.group);
    alSourcef(v, AL_GAIN, gain);
    alSourcef(v, AL_PITCH, ClampPitch(s.pitch));
    // A stream loops itself, in its refills.
    if (!info.oneShot && !info.stream) alSourcei(v, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
}

// One-shots never loop, even on a source whose loop is set.
bool StreamLoops(const VoiceInfo& info) { return !info.oneShot && info.owner && info.owner->loop; }

void RefillStreams() {
    for (auto& [v, info] : E().voices)
        if (info.stream) info.stream->Refill(StreamLoops(info));
}

// Clears the owner's record of the voice, whose id may soon serve another source. It leaves the
// voices map alone, so it can be called while looping over it.
void Detach(ALuint v, const VoiceInfo& info) {
    AudioSource* s = info.owner;
    if (!s) return;
    if (s->mainVoice == v) s->mainVoice = 0;
    auto& shots = s->oneShots;
    shots.erase(std::remove(shots.begin(), shots.end(), v), shots.end());
}

void RenderBlock(float* out, int frames) {
    auto& e = E();
    if (e.floatOutput) {
        e.render(e.device, out, frames);
    } else {
        e.scratch16.resize(static_cast<size_t>(frames) * AudioEngine::kChannels);
        e.render(e.device, e.scratch16.data(), frames);
        // Brings 16-bit output to the float range: 16384 becomes 0.5 and -32768 becomes -1.
        for (size_t i = 0; i < e.scratch16.size(); ++i) out[i] = e.scratch16[i] / 32768.f;
    }
    e.framesRendered += frames;
}

// 2500 frames render as 1024, 1024 and 452, with the streams refilled before each block.
void RenderInto(float* out, int frames) {
    for (int done = 0; done < frames;) {
        int n = std::min(kRenderBlock, frames - done);
        RefillStreams();
        RenderBlock(out + static_cast<size_t>(done) * AudioEngine::kChannels, n);
        done += n;
    }
}

void AudioFrameHook::AfterLateUpdate() {
    auto& e = E();
    // Needed on every device, so it comes before the test for loopback.
    AudioEngine::Sync();
    if (!e.loopback || !e.renderWithFrames || !e.device) return;
    // The frame clock, not the time scale: a paused race still hears its pause-menu taps.
    e.frameRemainder += static_cast<double>(e.sampleRate) * Time::unscaledDeltaTime();
    // At 44100 Hz a 1/60 s frame gives 735 samples per channel; a 1/144 s frame gives 306.25, so
    // 306 now and 0.25 carried over. The small term keeps a sum such as 734.9999999 from losing a
    // whole sample.
    int frames = static_cast<int>(std::floor(e.frameRemainder + 1e-6));
    if (frames <= 0) return;
    e.frameRemainder -= frames;
    // That small term can round up past what was owed, leaving a tiny negative rest.
    if (e.frameRemainder < 0) e.frameRemainder = 0;
    e.scratch.resize(static_cast<size_t>(frames) * AudioEngine::kChannels);
    RenderInto(e.scratch.data(), frames);
    if (e.capture) e.captured.insert(e.captured.end(), e.scratch.begin(), e.scratch.end());
}

// Names OpenAL's backends before its first call ever; later calls cannot change them.
void ChooseBackends(AudioDeviceKind kind) {
    auto& e = E();
    if (e.alTouched) return;
    e.alTouched = true;
    // The environment is read before it is overwritten, so a setting made by the player is
    // respected for speakers. As only the first call counts, a loopback opened after failed
    // speakers keeps the speakers' list.
    std::string backends = AudioBackendsFor(kind, std::getenv("ALSOFT_DRIVERS"));
    setenv("ALSOFT_DRIVERS", backends.c_str(), 1);
}

bool OpenLoopback(int rate) {
    auto& e = E();
    ChooseBackends(AudioDeviceKind::Loopback);
    // Loopback is an extension, so its functions are looked up at run time and may be missing.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported =
        reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    e.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !e.render) {
        Log::Warning("audio: this OpenAL has no loopback device; no sound at all");
        return false;
    }
    e.device = open(nullptr);
    if (!e.device) {
        Log::Warning("audio: the loopback device cannot be opened; no sound at all");
        return false;
    }
    // Float output is preferred; otherwise RenderBlock converts from 16 bits.
    e.floatOutput = supported(e.device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
    // Pairs of name and value, ended by 0. HRTF and the output limiter are off, so neither
    // reshapes the rendered mix.
    ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                      ALC_FORMAT_TYPE_SOFT,     e.floatOutput ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT,
                      ALC_FREQUENCY,            rate,
                      ALC_HRTF_SOFT,            ALC_FALSE,
                      ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
                      0};
    e.context = alcCreateContext(e.device, attrs);
    if (!e.context) {
        alcCloseDevice(e.device);
        e.device = nullptr;
        Log::Warning("audio: the loopback device refuses a stereo mix; no sound at all");
        return false;
    }
    e.loopback = true;
    e.sampleRate = rate;
    e.deviceName = "loopback";
    return true;
}

// Runs on the helper thread, so it stays away from the engine state and does not make the context
// current. It returns both handles or neither.
OpenedAudioDevice OpenSpeakersNow() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return {};
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return {};
    }
    return {device, context};
}

// One try at the speakers, shared by the waiting main thread and the helper thread doing it.
struct SpeakerAttempt {
    std::mutex m;
    std::condition_variable cv;
    // Under the lock just one of done and abandoned gets set: either the result is handed over, or
    // the helper closes the device itself.
    bool done = false;
    bool abandoned = false;
    OpenedAudioDevice result;
};

enum class SpeakerResult { Opened, Failed, Stuck };

// A start begun and not finished yet: the speakers opening on their helper thread.
struct PendingStart {
    bool active = false;
    AudioEngineOptions options;
    std::shared_ptr<SpeakerAttempt> attempt;  // null: the helper thread could not be made
    std::chrono::steady_clock::time_point began;
};

// Never destroyed, because the exit handler also asks for it.
PendingStart& Pending() {
    static PendingStart* p = new PendingStart;
    return *p;
}

std::shared_ptr<SpeakerAttempt> LaunchSpeakers(const AudioEngineOptions& options) {
    // Done before the helper exists, so the environment is not changed while that thread may be
    // reading it.
    ChooseBackends(AudioDeviceKind::Default);
    auto opener = options.openSpeakers ? options.openSpeakers : std::function<OpenedAudioDevice()>(OpenSpeakersNow);
    auto attempt = std::make_shared<SpeakerAttempt>();
    try {
        // The thread holds its own copies of the shared pointer and the opener, so both outlive a
        // caller that gave up waiting.
        std::thread([attempt, opener] {
            // Opened without the lock. If the lock were held during a hanging open, the waiting
            // thread could not wake at its deadline.
            OpenedAudioDevice r = opener();
            std::lock_guard lock(attempt->m);
            if (attempt->abandoned) {
                // Too late: nobody will play on it.
                if (r.context) alcDestroyContext(static_cast<ALCcontext*>(r.context));
                if (r.device) alcCloseDevice(static_cast<ALCdevice*>(r.device));
                return;
            }
            attempt->result = r;
            attempt->done = true;
            attempt->cv.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread could be made; AwaitSpeakers takes the null as a failure, and loopback is
        // tried.
        return nullptr;
    }
    return attempt;
}

// Waits for the speakers until the open timeout, counted from when the attempt began.
SpeakerResult AwaitSpeakers(const PendingStart& p) {
    auto& e = E();
    const auto& attempt = p.attempt;
    if (!attempt) return SpeakerResult::Failed;
    // Limited to 0 to 60 s, with 3 s for a value that is not finite.
    double timeout =
        std::isfinite(p.options.openTimeoutSeconds) ? std::clamp(p.options.openTimeoutSeconds, 0.0, 60.0) : 3.0;
    // Time spent since BeginStart counts: with a 3 s timeout and 2 s of loading in between, at
    // most 1 s is waited here. Speakers that are already open are accepted even after the
    // deadline, as the condition is tested first.
    auto deadline = p.began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(timeout));
    std::unique_lock lock(attempt->m);
    if (!attempt->cv.wait_until(lock, deadline, [&] { return attempt->done; })) {
        // Set while the lock is held, so the helper sees it when its open returns and closes the
        // device.
        attempt->abandoned = true;
        return SpeakerResult::Stuck;
    }
    if (!attempt->result.device || !attempt->result.context) return SpeakerResult::Failed;
    e.device = static_cast<ALCdevice*>(attempt->result.device);
    e.context = static_cast<ALCcontext*>(attempt->result.context);
    e.loopback = false;
    ALCint rate = 0;
    alcGetIntegerv(e.device, ALC_FREQUENCY, 1, &rate);
    // The speakers run at the device's own rate; the rate in the options is used for loopback
    // alone.
    e.sampleRate = rate > 0 ? rate : 44100;
    const ALCchar* name = alcGetString(e.device, ALC_DEVICE_SPECIFIER);
    e.deviceName = name ? name : "default";
    return SpeakerResult::Opened;
}

bool FinishImpl();

void ShutdownImpl(bool atExit) {
    // A start still under way is finished first: its helper thread then hands the speakers over
    // (or has been given up as stuck) and nothing is left opening behind our back.
    if (Pending().active) FinishImpl();
    auto& e = E();
    if (e.device) {
        for (auto& [v, info] : e.voices) {
            alSourceStop(v);
            // Sources must not keep ids that are about to be deleted.
            Detach(v, info);
        }
        // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
        // attached to a source.
        for (auto& [v, info] : e.voices) alDeleteSources(1, &v);
        e.voices.clear();  // streams free their buffers while the context is still there
        if (!e.freeVoices.empty()) alDeleteSources(static_cast<ALsizei>(e.freeVoices.size()), e.freeVoices.data());
        if (!e.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(e.buffers.size()), e.buffers.data());
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        if (e.context) alcDestroyContext(e.context);
        alcCloseDevice(e.device);
    }
    // Repeated outside the branch so the state ends up the same when there was no device.
    e.voices.clear();
    e.freeVoices.clear();
    e.buffers.clear();
    e.device = nullptr;
    e.context = nullptr;
    e.loopback = false;
    e.render = nullptr;
    e.frameRemainder = 0;
    e.captured.clear();
    e.capture = false;
    ++e.generation;  // every clip's buffer is gone with the device
    // At process exit the scene system may already be torn down, so the hook is left in place.
    if (!atExit) SceneManager::RemoveSystem(&e.hook);
}

void BeginImpl(const AudioEngineOptions& options) {
    auto& e = E();
    // Closes a running engine and settles a start still pending, so two devices are never open at
    // once.
    ShutdownImpl(false);
    PendingStart& p = Pending();
    p = PendingStart{};
    // Nothing is marked pending after a stuck device, so FinishImpl returns false without touching
    // OpenAL.
    if (e.stuck) return;
    p.active = true;
    p.options = options;
    p.began = std::chrono::steady_clock::now();
    // Loopback has nothing slow to wait for and is opened wholly in FinishImpl.
    if (options.device == AudioDeviceKind::Default) p.attempt = LaunchSpeakers(options);
}

bool FinishImpl() {
    auto& e = E();
    PendingStart& p = Pending();
    // Without a pending start this only reports whether a device is open, so calling it twice does
    // no harm.
    if (!p.active) return e.device != nullptr;
    p.active = false;
    const AudioEngineOptions& options = p.options;
    // A rate outside 8000 to 192000 becomes 44100.
    int rate = options.sampleRate >= 8000 && options.sampleRate <= 192000 ? options.sampleRate : 44100;
    bool ok = false;
    if (options.device == AudioDeviceKind::Default) {
        SpeakerResult r = AwaitSpeakers(p);
        if (r == SpeakerResult::Stuck) {
            // No fallback to loopback here: the helper may still be inside OpenAL, so the library
            // is not called again for the rest of the run.
            e.stuck = true;
            std::ostringstream line;
            line << "audio: the sound device did not answer within " << options.openTimeoutSeconds
                 << " s; the game plays silently";
            Log::Warning(line.str());
            return false;
        }
        ok = r == SpeakerResult::Opened;
        if (!ok) Log::Warning("audio: no sound device could be opened; the game plays silently");
    }
    // Reached when loopback was asked for and also when the speakers failed to open.
    if (!ok) ok = OpenLoopback(rate);
    if (!ok) return false;
    alcMakeContextCurrent(e.context);
    // Voices play at their own gain, with no fading by distance.
    alDistanceModel(AL_NONE);
    e.renderWithFrames = options.renderWithFrames;
    ++e.generation;
    // BeginImpl's shutdown has removed the hook of any earlier start, so it is registered once.
    SceneManager::AddSystem(&e.hook);
    if (!e.atExitRegistered) {
        e.atExitRegistered = true;
        // Registered a single time, however often the engine restarts.
        std::atexit([] { ShutdownImpl(true); });
    }
    return true;
}

bool StartImpl(const AudioEngineOptions& options) {
    BeginImpl(options);
    return FinishImpl();
}

}  // namespace

bool AudioEngine::Start(const AudioEngineOptions& options) {
    bool ok = StartImpl(options);
    // The mixer is reset even when no device opened.
    AudioMixer::Reset();
    return ok;
}

void AudioEngine::BeginStart(const AudioEngineOptions& options) { BeginImpl(options); }

bool AudioEngine::FinishStart() {
    bool ok = FinishImpl();
    AudioMixer::Reset();
    return ok;
}

void AudioEngine::Shutdown() { ShutdownImpl(false); }

// Starts the engine if needed, with default options. A device that never answered is not tried
// again. Apart from finishing a pending start, this path leaves the mixer as it is.
bool AudioEngine::EnsureStarted() {
    if (Pending().active) return FinishStart();  // a start begun: it is finished, not started over
    if (E().device) return true;
    if (E().stuck) return false;
    return StartImpl({});
}

bool AudioEngine::Running() { return E().device != nullptr; }
bool AudioEngine::DeviceStuck() { return E().stuck; }

// Loopback needs no real output. For speakers a setting that is not empty wins as it stands, so
// "jack" gives "jack"; null or "" gives "pulse,alsa".
std::string AudioBackendsFor(AudioDeviceKind kind, const char* playerSetting) {
    if (kind == AudioDeviceKind::Loopback) return "null";
    if (playerSetting && *playerSetting) return playerSetting;
    return "pulse,alsa";
}
bool AudioEngine::IsLoopback() { return E().device && E().loopback; }
int AudioEngine::SampleRate() { return E().sampleRate; }
const std::string& AudioEngine::DeviceName() { return E().deviceName; }
uint64_t AudioEngine::Generation() { return E().generation; }
int AudioEngine::ActiveVoices() { return static_cast<int>(E().voices.size()); }
int64_t AudioEngine::FramesRendered() { return E().framesRendered; }

// Renders on top of what the frame hook produces, and the samples do not go into the capture. The
// result is interleaved, frames × kChannels values long.
std::vector<float> AudioEngine::RenderLoopback(int frames) {
    if (!IsLoopback() || frames <= 0) return {};
    Sync();
    std::vector<float> out(static_cast<size_t>(frames) * kChannels);
    RenderInto(out.data(), frames);
    return out;
}

void AudioEngine::SetCapture(bool on) {
    E().capture = on;
    if (!on) E().captured.clear();
}

// Empties the store but leaves capturing on.
std::vector<float> AudioEngine::TakeCapture() { return std::exchange(E().captured, {}); }

void AudioEngine::Sync() {
    auto& e = E();
    if (!e.device) return;
    // Collected first and released after the loop, because ReleaseVoice erases from the map being
    // walked.
    std::vector<ALuint> finished;
    for (auto& [v, info] : e.voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(v, AL_SOURCE_STATE, &state);
        if (info.stream) {
            info.stream->Refill(StreamLoops(info));
            if (state == AL_STOPPED) {
                // Ended only when the file has no more to give and nothing is left in the queue; a
                // stopped stream with data left is started again below.
                if (info.stream->Exhausted() && !info.stream->Queued()) {
                    finished.push_back(v);
                    continue;
                }
                // The speakers played faster than the frames refilled (a long hitch): on from here.
                alSourcePlay(v);
            }
            ApplyVoice(v, info);
            continue;
        }
        // A voice acquired but not started yet is in the initial state, not stopped, so it is
        // kept.
        if (state == AL_STOPPED)
            finished.push_back(v);
        else
            ApplyVoice(v, info);
    }
    for (ALuint v : finished) audio_detail::ReleaseVoice(v);
}

// Pushes changed volumes to the voices at once, without waiting for the next Sync.
void AudioEngine::ApplyGains() {
    auto& e = E();
    if (!e.device) return;
    for (auto& [v, info] : e.voices) ApplyVoice(v, info);
}

namespace audio_detail {

// Sets up a voice that stays quiet until StartVoice. Returns 0 without a device, for a silent
// clip, when OpenAL has no more sources or when a stream cannot be opened.
uint32_t AcquireVoice(AudioSource& owner, const AudioClip& clip, float volumeScale, bool oneShot) {
    auto& e = E();
    if (!e.device) return 0;
    ALuint buffer = 0;
    if (!clip.streamed()) {
        buffer = clip.DeviceBuffer();
        if (!buffer) return 0;
    }
    ALuint v = 0;
    if (!e.freeVoices.empty()) {
        v = e.freeVoices.back();
        e.freeVoices.pop_back();
    } else {
        // Clears any older error, so the check below speaks of alGenSources alone.
        alGetError();
        alGenSources(1, &v);
        if (alGetError() != AL_NO_ERROR || v == 0) {
            Log::WarningOnce("audio-voices", "audio: out of voices; some sounds are dropped");
            return 0;
        }
        // Fixed at the listener with no falloff. These settings stay with the source, so a reused
        // voice does not need them again.
        alSourcei(v, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v, AL_POSITION, 0.f, 0.f, 0.f);
        alSourcef(v, AL_ROLLOFF_FACTOR, 0.f);
    }
    // For a stream this is 0, which clears the source so that buffers can be queued on it.
    alSourcei(v, AL_BUFFER, static_cast<ALint>(buffer));
    // Stereo music goes straight to the left and right speakers.
    alSourcei(v, AL_DIRECT_CHANNELS_SOFT, clip.channels() == 2 ? AL_TRUE : AL_FALSE);
    // A reused voice may still have looping on from its last sound, and ApplyVoice does not set it
    // for one-shots or streams.
    alSourcei(v, AL_LOOPING, AL_FALSE);
    VoiceInfo info{&owner, volumeScale, oneShot, buffer, nullptr};
    if (clip.streamed()) {
        info.stream = AudioStream::Open(clip, v, !oneShot && owner.loop);
        if (!info.stream) {
            // The source itself is fine, so it goes back to the free list.
            alSourcei(v, AL_BUFFER, 0);
            e.freeVoices.push_back(v);
            return 0;
        }
    }
    VoiceInfo& kept = e.voices[v] = std::move(info);
    // Gain and pitch are in place before the first sample plays.
    ApplyVoice(v, kept);
    return v;
}

void StartVoice(uint32_t voice) {
    if (voice && E().device) alSourcePlay(voice);
}

void ReleaseVoice(uint32_t voice) {
    auto& e = E();
    auto it = e.voices.find(voice);
    // An id that is not lent is ignored, so a second release cannot put the same voice on the free
    // list twice.
    if (it == e.voices.end()) return;
    Detach(voice, it->second);
    // Taken out of the entry so that the stream survives the erase and can be freed after its
    // buffers are off the source.
    std::unique_ptr<AudioStream> stream = std::move(it->second.stream);
    e.voices.erase(it);
    if (!e.device) return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);  // off the queue before a stream frees its buffers
    stream.reset();
    e.freeVoices.push_back(voice);
}

// A paused or not yet started voice does not count as sounding.
bool VoiceSounding(uint32_t voice) {
    if (!voice || !E().device) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float VoiceSeconds(uint32_t voice) {
    if (!voice || !E().device) return 0.f;
    // For a stream OpenAL's own offset covers just the buffers now in its queue, so the stream is
    // asked instead.
    if (auto it = E().voices.find(voice); it != E().voices.end() && it->second.stream)
        return it->second.stream->Seconds();
    ALfloat s = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &s);
    return s;
}

uint32_t UploadBuffer(const AudioClip& clip) {
    auto& e = E();
    if (!e.device || clip.empty()) return 0;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR || !b) return 0;
    ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL copies the samples, so the buffer does not depend on the clip's memory afterwards.
    alBufferData(b, format, clip.data().data(), static_cast<ALsizei>(clip.data().size() * sizeof(int16_t)),
                 clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        Log::WarningOnce("audio-upload:" + clip.name(), "audio: clip \"" + clip.name() + "\" cannot be played");
        return 0;
    }
    e.buffers.push_back(b);
    return b;
}

// Several voices may share one buffer, and OpenAL will not delete it while a source uses it, so
// they are all released first.
void ForgetBuffer(uint32_t buffer) {
    auto& e = E();
    if (!e.device || !buffer) return;
    std::vector<ALuint> using_;
    for (auto& [v, info] : e.voices)
        if (info.buffer == buffer) using_.push_back(v);
    for (ALuint v : using_) ReleaseVoice(v);
    auto it = std::find(e.buffers.begin(), e.buffers.end(), buffer);
    if (it != e.buffers.end()) {
        e.buffers.erase(it);
        ALuint b = buffer;
        alDeleteBuffers(1, &b);
    }
}

// Streamed voices carry buffer 0 and would be missed by ForgetBuffer, so they are found by the
// address of their clip.
void ForgetClip(const AudioClip& clip) {
    std::vector<ALuint> using_;
    for (auto& [v, info] : E().voices)
        if (info.stream && &info.stream->clip() == &clip) using_.push_back(v);
    for (ALuint v : using_) ReleaseVoice(v);
}

}  // namespace audio_detail
}  // namespace platform
