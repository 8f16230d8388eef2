#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>

namespace sfx {
namespace {

template <class T>
double measure(const std::vector<T>& samples, int channels, int rate) {
    if (channels <= 0 || samples.empty()) return -HUGE_VAL;
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> st(
        ebur128_init(unsigned(channels), static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_M),
        [](ebur128_state* s) { ebur128_destroy(&s); });
    if (!st) throw std::runtime_error("loudness meter: cannot start");
    const std::size_t frames = samples.size() / std::size_t(channels);
    const double seconds = double(frames) / rate;
    const bool shortClip = seconds < 0.4;
    if (shortClip) ebur128_set_max_window(st.get(), static_cast<unsigned long>(std::ceil(seconds * 1000)) + 1);
    // Fed in blocks, as a meter is fed a stream.
    std::vector<double> block;
    const std::size_t step = 4096;
    for (std::size_t f = 0; f < frames; f += step) {
        const std::size_t n = std::min(step, frames - f);
        block.assign(samples.begin() + long(f * channels), samples.begin() + long((f + n) * channels));
        ebur128_add_frames_double(st.get(), block.data(), n);
    }
    double out = -HUGE_VAL;
    if (shortClip) {
        if (ebur128_loudness_window(st.get(), static_cast<unsigned long>(std::floor(seconds * 1000)), &out) != EBUR128_SUCCESS)
            return -HUGE_VAL;
    } else if (ebur128_loudness_global(st.get(), &out) != EBUR128_SUCCESS) {
        return -HUGE_VAL;
    }
    return out;
}

}  // namespace

double integratedLoudness(const std::vector<float>& s, int channels, int rate) { return measure(s, channels, rate); }
double integratedLoudness(const std::vector<double>& s, int channels, int rate) { return measure(s, channels, rate); }

void limitPeaks(std::vector<double>& samples, int channels, int rate, double ceiling, bool cyclic, double attack,
                double release) {
    if (channels <= 0 || samples.empty() || ceiling <= 0) return;
    const std::size_t frames = samples.size() / std::size_t(channels);
    const std::size_t ahead = std::max<std::size_t>(1, std::size_t(attack * rate));
    // A loop is run through twice and the second pass kept: the seam then sees the gain it repeats with.
    const std::size_t passes = cyclic ? 2 : 1, span = frames * passes;
    // The gain each frame needs on its own.
    std::vector<double> need(frames, 1.0);
    for (std::size_t i = 0; i < frames; ++i) {
        double p = 0;
        for (int c = 0; c < channels; ++c) p = std::max(p, std::abs(samples[i * channels + c]));
        if (p > ceiling) need[i] = ceiling / p;
    }
    // Look ahead: the lowest need over the next `ahead` frames (a sliding minimum)...
    std::vector<double> low(span, 1.0);
    std::deque<std::size_t> q;
    for (std::size_t i = span; i-- > 0;) {
        while (!q.empty() && q.front() >= i + ahead) q.pop_front();
        while (!q.empty() && need[q.back() % frames] >= need[i % frames]) q.pop_back();
        q.push_back(i);
        low[i] = need[q.front() % frames];
    }
    // ...reached smoothly: the gain falls towards it within the look-ahead and recovers slowly.
    const double down = 1.0 - std::exp(-3.0 / double(ahead));
    const double up = 1.0 - std::exp(-1.0 / (release * rate));
    double g = 1.0;
    for (std::size_t i = 0; i < span; ++i) {
        g += (low[i] < g ? down : up) * (low[i] - g);
        if (i + frames < span) continue;  // the first pass of a loop only warms the gain up
        const std::size_t f = i % frames;
        const double applied = std::min(g, need[f]);  // never above what this frame allows
        for (int c = 0; c < channels; ++c) samples[f * channels + c] *= applied;
    }
}

}  // namespace sfx
