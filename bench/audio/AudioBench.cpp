// What mixing costs: voices rendered through the loopback device, and the per-frame sync.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"

using namespace platform;

namespace {

// `voices` looping sources, each its own tone and pitch, as a busy race with props might have.
struct Voices {
    std::vector<std::unique_ptr<AudioClip>> clips;
    std::vector<AudioSource*> sources;

    explicit Voices(int voices, bool stereo = false) {
        Log::SetEcho(false);
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        AudioEngine::Start({.device = AudioDeviceKind::Loopback, .renderWithFrames = true});
        SceneManager::Register("Bench", [](Scene&) {});
        SceneManager::LoadScene("Bench");
        MainLoop::RunFrame(1.0 / 60);
        const int channels = stereo ? 2 : 1;
        for (int v = 0; v < voices; ++v) {
            std::vector<float> s(44100 * channels);
            double hz = 110.0 * (1 + v % 12);
            for (size_t i = 0; i < s.size(); ++i)
                s[i] = 0.02f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * double(i / channels) / 44100));
            clips.push_back(AudioClip::FromSamples("bench", s, channels, 44100));
            auto& src = SceneManager::ActiveScene().CreateObject("v").AddComponent<AudioSource>(clips.back().get());
            src.loop = true;
            src.pitch = 0.75f + 0.05f * static_cast<float>(v % 20);  // resampled, as pitched engines are
            src.Play();
            sources.push_back(&src);
        }
    }
    ~Voices() {
        SceneManager::Shutdown(true);
        AudioEngine::Shutdown();
    }
};

void BM_MixVoices(benchmark::State& state) {
    Voices v(static_cast<int>(state.range(0)), state.range(1) != 0);
    constexpr int kFrames = 1024;
    for (auto _ : state) {
        auto out = AudioEngine::RenderLoopback(kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrames);  // sample frames mixed
    state.counters["voices"] = static_cast<double>(AudioEngine::ActiveVoices());
}
BENCHMARK(BM_MixVoices)->ArgNames({"voices", "stereo"})->Args({1, 0})->Args({8, 0})->Args({32, 0})->Args({32, 1});

// One headless frame of 1/60 s: sync 32 sources and mix 735 sample frames.
void BM_HeadlessFrame32Voices(benchmark::State& state) {
    Voices v(32);
    for (auto _ : state) MainLoop::RunFrame(1.0 / 60);
    state.counters["voices"] = static_cast<double>(AudioEngine::ActiveVoices());
}
BENCHMARK(BM_HeadlessFrame32Voices)->Unit(benchmark::kMicrosecond);

// The per-frame bookkeeping alone: settings pushed to 32 voices, finished ones collected.
void BM_Sync32Voices(benchmark::State& state) {
    Voices v(32);
    int i = 0;
    for (auto _ : state) {
        v.sources[i % 32]->volume = 0.5f + 0.01f * static_cast<float>(i % 50);
        ++i;
        AudioEngine::Sync();
    }
}
BENCHMARK(BM_Sync32Voices);

// A burst of taps: 32 one-shots started and cleaned up.
void BM_OneShotBurst32(benchmark::State& state) {
    Voices v(1);
    auto& src = *v.sources[0];
    for (auto _ : state) {
        for (int k = 0; k < 32; ++k) src.PlayOneShot(v.clips[0].get(), 0.5f);
        src.SetEnabled(false);  // ends them all
        src.SetEnabled(true);
    }
    state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(BM_OneShotBurst32);

}  // namespace
