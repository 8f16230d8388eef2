// Latency of single settings writes and reads, as screens make them: one key at a time, each
// write its own commit. Every benchmark runs in repetitions, and the report carries the median
// and the 99th percentile of the per-repetition means, so checkpoint spikes show up instead of
// averaging away.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"

namespace {

using platform::SettingsStore;

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brum-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// A realistic store: the first-run keys plus some, so lookups walk a real index.
void Fill(SettingsStore& s) {
    for (int i = 0; i < 60; ++i) s.SetInt("Key" + std::to_string(i), i);
    std::string flags = "1";
    for (int i = 1; i < 175; ++i) flags += i < 5 ? ",1" : ",0";
    s.SetString("CarString", flags);
}

void BM_WriteInt(benchmark::State& state) {
    BenchDir dir;
    auto s = SettingsStore::Open(dir.path());
    Fill(*s);
    int v = 0;
    for (auto _ : state) s->SetInt("Stars", ++v);
}

void BM_WriteFlagList(benchmark::State& state) {
    BenchDir dir;
    auto s = SettingsStore::Open(dir.path());
    Fill(*s);
    std::string flags = s->GetString("CarString", "");
    size_t pos = 0;
    for (auto _ : state) {
        flags[pos] = flags[pos] == '1' ? '0' : '1';
        pos = (pos + 2) % flags.size();
        s->SetString("CarString", flags);
    }
}

void BM_ReadInt(benchmark::State& state) {
    BenchDir dir;
    auto s = SettingsStore::Open(dir.path());
    Fill(*s);
    s->SetInt("Stars", 1234);
    for (auto _ : state) benchmark::DoNotOptimize(s->GetInt("Stars", 0));
}

void BM_ReadFlagList(benchmark::State& state) {
    BenchDir dir;
    auto s = SettingsStore::Open(dir.path());
    Fill(*s);
    for (auto _ : state) benchmark::DoNotOptimize(s->GetString("CarString", ""));
}

void BM_ReadMissing(benchmark::State& state) {
    BenchDir dir;
    auto s = SettingsStore::Open(dir.path());
    Fill(*s);
    for (auto _ : state) benchmark::DoNotOptimize(s->GetInt("NoSuchKey", 0));
}

// Time of single calls measured one by one, so the tail is visible within one run: each
// iteration is one write, timed manually.
void BM_WriteIntSingleCall(benchmark::State& state) {
    BenchDir dir;
    auto s = SettingsStore::Open(dir.path());
    Fill(*s);
    int v = 0;
    std::vector<double> us;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        s->SetInt("Stars", ++v);
        auto t1 = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
    }
    state.counters["median_us"] = Percentile(us, 0.5);
    state.counters["p99_us"] = Percentile(us, 0.99);
    state.counters["max_us"] = Percentile(us, 1.0);
}

// The keys the race writes at its finish, one after another (arg 0) or as one batch (arg 1): with
// every commit synced to the disk, the batch pays for one sync instead of eight.
void BM_RaceFinishGroup(benchmark::State& state) {
    BenchDir dir;
    auto s = SettingsStore::Open(dir.path());
    Fill(*s);
    const bool batch = state.range(0) != 0;
    std::string levels = "3";
    for (int i = 1; i < 72; ++i) levels += ",0";
    int v = 0;
    for (auto _ : state) {
        ++v;
        if (batch) s->BeginBatch();
        s->SetInt("GoldCups", v % 5);
        s->SetInt("Coins", v);
        s->SetString("LevelString", levels);
        s->SetInt("LevelID", v % 54);
        s->SetString("RaceStats", std::to_string(v) + ",1,0,0");
        s->SetString("QuestType", "0,3,11," + std::to_string(v % 9) + ",0,0,0,0,0");
        s->SetInt("MazeBalls", v);
        s->SetInt("Stars", v);
        if (batch) s->EndBatch();
    }
}

void ApplyStats(benchmark::internal::Benchmark* b) {
    b->Repetitions(20)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); });
}

}  // namespace

BENCHMARK(BM_WriteInt)->Apply(ApplyStats);
BENCHMARK(BM_WriteFlagList)->Apply(ApplyStats);
BENCHMARK(BM_ReadInt)->Apply(ApplyStats);
BENCHMARK(BM_ReadFlagList)->Apply(ApplyStats);
BENCHMARK(BM_ReadMissing)->Apply(ApplyStats);
BENCHMARK(BM_RaceFinishGroup)->Arg(0)->Arg(1)->Apply(ApplyStats);
BENCHMARK(BM_WriteIntSingleCall)->UseManualTime()->Iterations(20000);
