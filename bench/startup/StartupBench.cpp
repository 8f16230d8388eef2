// Launch to first frame: the game started as a process, timed until the first frame that shows the
// start-up screen is on the screen (the second frame: the scene is built at the end of the first).
// The script's `scene` line answers right after it. Headless always; windowed when there is a
// display (run under xvfb-run -a -s "-screen 0 1920x1080x24"). BRUM_BENCH_GAME names another build
// of the game to time, for a before-and-after.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Launch {
    double seconds = -1;  // launch to the first frame
    bool ok = false;
};

std::string NewDataDir() {
    std::string dir = (std::filesystem::temp_directory_path() / "brum-bench-XXXXXX").string();
    return mkdtemp(dir.data()) ? dir : std::string();
}

// One launch on that data folder; an empty one is a first launch (first-run values written).
Launch LaunchOnce(bool headless, const std::string& dir) {
    if (dir.empty()) return {};
    int in[2], out[2];
    if (pipe(in) != 0) return {};
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return {};
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    const char* game = std::getenv("BRUM_BENCH_GAME");
    if (!game || !*game) game = BRUM_GAME;
    std::vector<std::string> args = {game, "--data-dir", dir, "--seed", "1", "--script", "-"};
    if (headless) args.insert(args.begin() + 1, "--headless");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    Launch r;
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, game, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(in[0]);
    close(out[1]);
    if (rc == 0) {
        // The load lands at the end of the first frame; the second one shows the start-up screen.
        const char line[] = "frames 1\nscene\n";
        if (write(in[1], line, sizeof line - 1) == sizeof line - 1) {
            std::string got;
            char buf[256];
            ssize_t n;
            while (got.find('\n') == std::string::npos && (n = read(out[0], buf, sizeof buf)) > 0) got.append(buf, n);
            r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            r.ok = got.find('\n') != std::string::npos;
        }
    }
    close(in[1]);  // the script ends: the game closes, printing its scene once more
    char rest[256];
    while (rc == 0 && read(out[0], rest, sizeof rest) > 0) {
    }
    close(out[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) r.ok = false;
    return r;
}

// Argument 0: a first launch, each in a fresh data folder; 1: a child coming back, its progress
// saved by an earlier launch.
void Run(benchmark::State& state, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run for the windowed figure");
        return;
    }
    const bool returning = state.range(0) != 0;
    std::string kept = returning ? NewDataDir() : std::string();
    if (returning && !LaunchOnce(headless, kept).ok) {
        state.SkipWithError("the game did not reach its first frame");
        return;
    }
    std::error_code ec;
    for (auto _ : state) {
        std::string dir = returning ? kept : NewDataDir();
        Launch l = LaunchOnce(headless, dir);
        if (!returning) std::filesystem::remove_all(dir, ec);
        if (!l.ok) {
            state.SkipWithError("the game did not reach its first frame");
            break;
        }
        state.SetIterationTime(l.seconds);
    }
    if (returning) std::filesystem::remove_all(kept, ec);
}

void BM_LaunchToFirstFrameHeadless(benchmark::State& state) { Run(state, true); }
void BM_LaunchToFirstFrameWindowed(benchmark::State& state) { Run(state, false); }

// One launch a repetition; the median and the quickest, since a shared machine adds noise.
double Quickest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// A first and a returning launch, one launch a repetition.
void Launches(benchmark::internal::Benchmark* b, int repetitions) {
    b->ArgName("returning")
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", Quickest)
        ->ReportAggregatesOnly();
}

BENCHMARK(BM_LaunchToFirstFrameHeadless)->Apply([](benchmark::internal::Benchmark* b) { Launches(b, 20); });
BENCHMARK(BM_LaunchToFirstFrameWindowed)->Apply([](benchmark::internal::Benchmark* b) { Launches(b, 12); });

}  // namespace
