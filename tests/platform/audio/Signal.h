#pragma once
// Small measuring tools for rendered audio: tones in, levels and pitches out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace audiotest {

constexpr int kRate = 44100;

inline std::vector<float> Sine(double hz, double seconds, float amplitude = 0.25f, int rate = kRate) {
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return out;
}

// The left channel of an interleaved stereo render, from frame `from` on.
inline std::vector<float> Left(const std::vector<float>& stereo, size_t from = 0) {
    std::vector<float> out;
    for (size_t i = from * 2; i + 1 < stereo.size(); i += 2) out.push_back(stereo[i]);
    return out;
}

inline double Rms(const std::vector<float>& x, size_t from = 0, size_t to = static_cast<size_t>(-1)) {
    to = std::min(to, x.size());
    if (from >= to) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(x[i]) * x[i];
    return std::sqrt(sum / double(to - from));
}

// Frequency from upward zero crossings.
inline double ZeroCrossingHz(const std::vector<float>& x, int rate = kRate) {
    int first = -1, last = -1, count = 0;
    for (size_t i = 1; i < x.size(); ++i)
        if (x[i - 1] < 0 && x[i] >= 0) {
            if (first < 0) first = int(i);
            last = int(i);
            ++count;
        }
    if (count < 2) return 0;
    return double(count - 1) * rate / double(last - first);
}

// Amplitude of one frequency (Goertzel), normalised so a full sine of amplitude a gives about a.
inline double ToneLevel(const std::vector<float>& x, double hz, int rate = kRate) {
    const double w = 2 * std::numbers::pi * hz / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : x) {
        double s = v + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / double(x.size());
}

// A 16-bit PCM WAV written by hand, so the test does not lean on the decoder to make its input.
inline void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels,
                     int rate = kRate) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2 * channels));
    u16(static_cast<uint16_t>(2 * channels));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float v : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
}

}  // namespace audiotest
