// What the music costs per mixed block of 1024 sample frames: a built track streamed from its file
// (its refills included: about one quarter-second buffer decoded every eleven blocks), against the
// same track held decoded in memory, as it was before it streamed. Also the cost of starting it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"

using namespace platform;

namespace {

struct MusicBench {
    std::unique_ptr<AudioClip> inMemory;
    const AudioClip* track = nullptr;
    AudioSource* source = nullptr;

    MusicBench() {
        Log::SetEcho(false);
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        AudioEngine::Start({.device = AudioDeviceKind::Loopback});
        SceneManager::Register("Bench", [](Scene&) {});
        SceneManager::LoadScene("Bench");
        MainLoop::RunFrame(1.0 / 60);
        track = AudioClip::Load("music/track0");
        source = &SceneManager::ActiveScene().CreateObject("music").AddComponent<AudioSource>();
        source->loop = true;
    }
    ~MusicBench() {
        SceneManager::Shutdown(true);
        AudioEngine::Shutdown();
    }
    // The track decoded whole into memory, as every clip was before long ones streamed.
    const AudioClip* Decoded() {
        if (!inMemory)
            inMemory = std::make_unique<AudioClip>("music/whole", track->data(), track->channels(), track->frequency(), true);
        return inMemory.get();
    }
};

void Mix(benchmark::State& state, bool streamed) {
    MusicBench b;
    if (b.track->empty()) {
        state.SkipWithError("build the audio assets first");
        return;
    }
    b.source->SetClip(streamed ? b.track : b.Decoded());
    b.source->Play();
    constexpr int kBlock = 1024;
    for (auto _ : state) {
        auto out = AudioEngine::RenderLoopback(kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
    // What the music holds while it plays: the whole track, or the stream's queue.
    double held = streamed ? double(AudioStream::kBuffers) * AudioStream::kBufferFrames * b.track->channels() * 2
                           : double(b.Decoded()->data().size() * sizeof(int16_t));
    state.counters["held_KiB"] = held / 1024;
}

void BM_MusicBlockStreamed(benchmark::State& state) { Mix(state, true); }
void BM_MusicBlockInMemory(benchmark::State& state) { Mix(state, false); }
BENCHMARK(BM_MusicBlockStreamed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MusicBlockInMemory)->Unit(benchmark::kMicrosecond);

// Starting the music: the stream opens its file and decodes its first second; before, the first
// play decoded the whole track.
void BM_MusicStartStreamed(benchmark::State& state) {
    MusicBench b;
    b.source->SetClip(b.track);
    for (auto _ : state) b.source->Play();
}
void BM_MusicStartDecodingWhole(benchmark::State& state) {
    MusicBench b;
    for (auto _ : state) {
        auto whole = AudioClip::FromFile("music/whole", b.track->streamFile());
        benchmark::DoNotOptimize(whole->data().data());
    }
}
BENCHMARK(BM_MusicStartStreamed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicStartDecodingWhole)->Unit(benchmark::kMillisecond);

}  // namespace
