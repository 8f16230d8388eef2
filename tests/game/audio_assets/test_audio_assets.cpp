// Checks on the sounds the build synthesised: what the game loads is there, decodes, and is clean.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "loudness.h"
#include "synth.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAudioDir = fs::path(BRUM_ASSET_DIR) / "audio";

struct Decoded {
    int rate = 0, channels = 0, format = 0;
    std::vector<float> samples;  // interleaved
    // Needs channels above 0. A clip that could not be opened has 0 channels, and the integer
    // division would then be by zero.
    std::size_t frames() const { return samples.size() / std::size_t(channels); }
    // In a stereo clip, frame 2 of the second channel is samples[2 * 2 + 1], the sixth value.
    // Neither argument is range-checked.
    float at(std::size_t frame, int c) const {
        return samples[frame * std::size_t(channels) + std::size_t(c)];
    }
};

Decoded decode(const fs::path& path) {
    // Zeroed because libsndfile expects the format field to be 0 when opening an ordinary file for
    // reading.
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    // Failure is reported as an empty result with 0 channels, which EveryClipDecodesAsDeclared
    // looks for.
    if (!f) return {};
    Decoded d{info.samplerate, info.channels, info.format, {}};
    d.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    sf_count_t got = sf_readf_float(f, d.samples.data(), info.frames);
    sf_close(f);
    // Shrinks to the frames really read, so a file that ends early shows up as a shorter clip and
    // not as one padded with zeros. The read call counts frames, hence the multiplication by
    // channels.
    d.samples.resize(std::size_t(got) * std::size_t(info.channels));
    return d;
}

double peakOf(const Decoded& d) {
    double p = 0;
    for (float v : d.samples) p = std::max(p, double(std::abs(v)));
    return p;
}

// Covers frames from up to but not including to, with the channels pooled into one figure. The
// range must not be empty, since its length is the divisor, and must not run past frames().
double rms(const Decoded& d, std::size_t from, std::size_t to) {
    double s = 0;
    for (std::size_t i = from * std::size_t(d.channels); i < to * std::size_t(d.channels); ++i)
        s += double(d.samples[i]) * d.samples[i];
    return std::sqrt(s / double((to - from) * std::size_t(d.channels)));
}

double dB(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

struct Clip {
    std::string name;
    json meta;
    Decoded audio;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    bool music() const { return name.rfind("music/", 0) == 0; }
    bool loop() const { return meta.at("loop").get<bool>(); }
};

// Decoding every clip once keeps the suite quick.
const std::vector<Clip>& clips() {
    static const std::vector<Clip> all = [] {
        std::vector<Clip> out;
        std::ifstream in(kAudioDir / "manifest.json");
        // Without a manifest the list is empty, and ManifestHoldsEveryClipTheGameLoads fails with
        // the path it looked at.
        if (!in) return out;
        json m = json::parse(in);
        for (const auto& [name, meta] : m.at("clips").items())
            out.push_back({name, meta, decode(kAudioDir / meta.at("file").get<std::string>())});
        return out;
    }();
    return all;
}

// The pointer leads into the static list and stays valid for the whole run. Unknown names give
// null, so callers assert before they dereference.
const Clip* find(const std::string& name) {
    for (const Clip& c : clips())
        if (c.name == name) return &c;
    return nullptr;
}

// The race's sound table by index, then every other clip the screens load by name.
const std::vector<std::string> kRaceTable = {
    "race/finish",     "race/jump1",      "race/jump2",        "race/jump3",    "race/horn_honk",
    "race/horn_toot",  "race/horn_clown", "race/horn_trumpet", "race/horn_moo", "race/horn_quack",
    "race/count1",     "race/count2",     "race/count3",       "race/count_go", "race/tap",
    "race/nitro_fire", "race/nitro_ready"};
const std::vector<std::string> kOtherClips = {
    "race/engine",    "race/screech",     "race/star",      "race/crate",    "race/cracker", "race/crush",
    "race/smash",     "race/snowman",     "race/container", "race/spring",   "race/splash",  "race/saucer",
    "race/bird",      "race/balloon",     "race/mazeball",  "ui/tap",        "ui/tap2",      "ui/whoosh",
    "ui/unlock",      "ui/coin",          "ui/star_fly",    "ui/wheel",      "ui/antenna",   "results/cheer",
    "results/jingle", "results/firework", "bonus/pop",      "bonus/release", "bonus/star",   "music/track0",
    "music/track1",   "music/track2",
    // The car wash.
    "carwash/blower", "carwash/spray", "carwash/hose", "carwash/soap", "carwash/brush", "carwash/wax",
    "carwash/polish", "carwash/scrub", "carwash/finish", "carwash/tool_change", "carwash/arrival"};

TEST(AudioAssets, ManifestHoldsEveryClipTheGameLoads) {
    ASSERT_FALSE(clips().empty()) << "no manifest at " << kAudioDir / "manifest.json";
    ASSERT_EQ(kRaceTable.size(), 17u);
    // Goes through pointers to the two lists so that neither is copied.
    for (const auto* list : {&kRaceTable, &kOtherClips}) {
        for (const std::string& name : *list) {
            const Clip* c = find(name);
            ASSERT_NE(c, nullptr) << name << " is missing";
            EXPECT_TRUE(fs::exists(kAudioDir / c->meta.at("file").get<std::string>())) << name;
        }
    }
}

TEST(AudioAssets, EveryClipDecodesAsDeclared) {
    for (const Clip& c : clips()) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.audio.channels, 0) << "does not decode";
        EXPECT_EQ(c.audio.rate, 44100);
        EXPECT_TRUE(c.audio.channels == 1 || c.audio.channels == 2);
        // libsndfile packs the container and the sample encoding into one number; the two masks
        // separate them.
        const int major = c.audio.format & SF_FORMAT_TYPEMASK, sub = c.audio.format & SF_FORMAT_SUBMASK;
        if (c.music()) {
            EXPECT_EQ(major, SF_FORMAT_OGG);
            EXPECT_EQ(sub, SF_FORMAT_VORBIS);
            EXPECT_TRUE(c.loop()) << "music repeats while a screen is open";
        } else {
            EXPECT_EQ(major, SF_FORMAT_WAV);
            EXPECT_EQ(sub, SF_FORMAT_PCM_16);
        }
        // Allows two frames of difference, about 45 microseconds, for rounding in the declared
        // length.
        EXPECT_NEAR(c.meta.at("seconds").get<double>(), double(c.audio.frames()) / 44100.0, 2.0 / 44100.0);
    }
    ASSERT_NE(find("race/engine"), nullptr);
    EXPECT_TRUE(find("race/engine")->loop()) << "the engine hums for the whole race";
}

TEST(AudioAssets, LengthsFitTheirUse) {
    for (const Clip& c : clips()) {
        const double s = double(c.audio.frames()) / 44100.0;
        if (c.music()) {
            EXPECT_GE(s, 60.0) << c.name;
        } else {
            EXPECT_GE(s, 0.05) << c.name;
            EXPECT_LE(s, 3.0) << c.name;
        }
    }
}

TEST(AudioAssets, LevelsAreNormalisedWithoutClipping) {
    for (const Clip& c : clips()) {
        SCOPED_TRACE(c.name);
        const double peak = peakOf(c.audio);
        // 16-bit samples are read as value / 32768, so the highest positive sample comes out as
        // exactly this limit. The strict comparison fails a clip that touches it even once.
        EXPECT_LT(peak, 32767.0 / 32768.0) << "reaches full scale";
        if (c.music()) {
            // Music sits under the effects.
            EXPECT_LE(dB(peak), -3.0);
            // Together the two limits hold a track's peak between about 0.25 and 0.71 of full
            // scale.
            EXPECT_GE(dB(peak), -12.0);
        } else {
            EXPECT_GE(dB(peak), -12.0) << "not normalised";  // loudness sets the level; see below
        }
        EXPECT_GT(dB(rms(c.audio, 0, c.audio.frames())), -38.0) << "too quiet to hear";
    }
}

TEST(AudioAssets, MusicHasNoSilentStretch) {
    for (const Clip& c : clips()) {
        if (!c.music()) continue;
        // Windows follow each other without overlap, and a remainder shorter than four seconds is
        // not measured here: a 62-second track gives 15 windows and 2 seconds over. The ends of
        // looping clips are judged in LoopsJoinWithoutAClick.
        const std::size_t window = 44100 * 4;
        for (std::size_t from = 0; from + window <= c.audio.frames(); from += window)
            EXPECT_GT(dB(rms(c.audio, from, from + window)), -40.0)
                << c.name << " at " << from / 44100 << " s";
    }
}

TEST(AudioAssets, OneShotsStartAndEndAtSilence) {
    const std::size_t edge = 22;  // half a millisecond
    for (const Clip& c : clips()) {
        if (c.loop()) continue;
        SCOPED_TRACE(c.name);
        const Decoded& a = c.audio;
        // Keeps the head and tail windows from overlapping and their indices inside the clip.
        ASSERT_GT(a.frames(), 2 * edge);
        for (int ch = 0; ch < a.channels; ++ch) {
            // Two steps of a 16-bit sample are allowed, so the ends may be a rounding error away
            // from zero.
            EXPECT_LE(std::abs(a.at(0, ch)), 2.0f / 32768) << "first sample";
            EXPECT_LE(std::abs(a.at(a.frames() - 1, ch)), 2.0f / 32768) << "last sample";
            float head = 0, tail = 0;
            for (std::size_t i = 0; i < edge; ++i) {
                head = std::max(head, std::abs(a.at(i, ch)));
                tail = std::max(tail, std::abs(a.at(a.frames() - 1 - i, ch)));
            }
            EXPECT_LT(head, 0.1f) << "starts with a click";
            EXPECT_LT(tail, 0.1f) << "ends with a click";
        }
    }
}

TEST(AudioAssets, LoopsJoinWithoutAClick) {
    for (const Clip& c : clips()) {
        if (!c.loop()) continue;
        SCOPED_TRACE(c.name);
        const Decoded& a = c.audio;
        const std::size_t n = a.frames();
        for (int ch = 0; ch < a.channels; ++ch) {
            // The step across the seam must look like any other step of the sound.
            std::vector<float> steps;
            for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs(a.at(i, ch) - a.at(i - 1, ch)));
            // Partly sorts the steps so that the 99.9th percentile lands at its place, which is
            // cheaper than a full sort. With 10000 frames there are 9999 steps and the index is
            // 9989, leaving nine places above it. Using the maximum instead would let a single
            // sharp attack inside the clip excuse an equally large jump at the seam.
            std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
            const float typical = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::abs(a.at(0, ch) - a.at(n - 1, ch)), typical) << "channel " << ch;
        }
        // No fade-out or fade-in at the seam: both sides keep the clip's own level. Music breathes
        // between notes, so it is judged over a second; a steady hum over a few cycles.
        const std::size_t w = c.music() ? 44100 : 44100 / 20;
        const double level = dB(rms(a, 0, n));
        // The subtraction is unsigned, so a clip must hold at least w frames. The lengths demanded
        // in LengthsFitTheirUse are enough: 0.05 s is 2205 frames, exactly the window for a hum,
        // and music lasts a minute or more.
        EXPECT_GT(dB(rms(a, n - w, n)), level - (c.music() ? 10.0 : 3.0)) << "end";
        EXPECT_GT(dB(rms(a, 0, w)), level - (c.music() ? 10.0 : 3.0)) << "start";
    }
}

double loudnessOf(const Clip& c) { return sfx::integratedLoudness(c.audio.samples, c.audio.channels, c.audio.rate); }

// The share of a clip's energy a second-order filter lets through (RBJ low or high pass, Q 0.707).
double energyShare(const Decoded& d, double hz, bool high) {
    // The cutoff becomes an angle per sample, so it has to stay below half the sample rate. At the
    // cutoff itself about half of the energy passes, which makes the edge a slope and not a wall.
    const double w = 2 * M_PI * hz / d.rate, alpha = std::sin(w) / (2 * 0.7071), cw = std::cos(w);
    const double b1 = high ? -(1 + cw) : 1 - cw, b0 = high ? (1 + cw) / 2 : (1 - cw) / 2, b2 = b0;
    const double a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
    double total = 0, passed = 0;
    for (int c = 0; c < d.channels; ++c) {
        // The filter's memory starts from zero for each channel, so one channel does not ring on
        // into the next.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < d.frames(); ++i) {
            const double x = d.at(i, c);
            const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
            // The older values must be shifted before the newer ones replace them.
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            total += x * x;
            passed += y * y;
        }
    }
    // A silent clip has no energy to share out and yields 0, which fails a minimum but passes a
    // maximum.
    return total > 0 ? passed / total : 0;
}

TEST(AudioAssets, EffectsShareOneLoudnessAndTheMusicSitsUnderThem) {
    // The extremes start far beyond any real loudness, so the first track replaces both.
    double effects = 0, lowMusic = 1e9, highMusic = -1e9, music = 0;
    int nEffects = 0, nMusic = 0;
    for (const Clip& c : clips()) {
        const double l = loudnessOf(c);
        if (c.music()) {
            lowMusic = std::min(lowMusic, l), highMusic = std::max(highMusic, l);
            music += l, ++nMusic;
        } else {
            EXPECT_NEAR(l, sfx::kEffectLoudness, 2.0) << c.name << " is out of step with the other sounds";
            effects += l, ++nEffects;
        }
    }
    ASSERT_GT(nEffects, 0);
    // The count is exact, so adding or dropping a track means changing it here.
    ASSERT_EQ(nMusic, 3);
    EXPECT_LE(highMusic - lowMusic, 1.0) << "a track jumps out when the next one starts";
    // Loudness is in decibels and negative, so the result is positive when music is the quieter
    // side: effects averaging -16 and music averaging -24 give 8, inside the allowed 6 to 10.
    const double under = effects / nEffects - music / nMusic;
    EXPECT_GE(under, 6.0) << "the music drowns the effects";
    EXPECT_LE(under, 10.0) << "the music is lost under the effects";
}

TEST(AudioAssets, GoIsAtLeastAsLoudAsTheBeepsBeforeIt) {
    const Clip* go = find("race/count_go");
    ASSERT_NE(go, nullptr);
    for (const char* beep : {"race/count1", "race/count2", "race/count3"}) {
        ASSERT_NE(find(beep), nullptr) << beep;
        // Equal loudness passes; the start signal just may not be weaker than a beep.
        EXPECT_GE(loudnessOf(*go), loudnessOf(*find(beep))) << beep;
    }
}

TEST(AudioAssets, APhoneSpeakerCarriesTheEngineAndThePopsThump) {
    // A phone's speaker gives little below about 250 Hz: the engine must live above it, even idling
    // at the lowest pitch the race plays it at (1.5, which lifts every frequency by half)...
    const Clip* engine = find("race/engine");
    ASSERT_NE(engine, nullptr);
    const double idle = 1.5;
    // The clip is measured at its recorded pitch, so the limits are divided by the playback pitch.
    // What lies at about 167 Hz in the file is heard at 250 Hz, and 67 Hz is heard at 100 Hz.
    EXPECT_GE(energyShare(engine->audio, 250 / idle, true), 0.5) << "the engine hums where a phone cannot play it";
    EXPECT_LE(energyShare(engine->audio, 100 / idle, false), 0.1) << "the engine's energy is under 100 Hz";
    // ...while a balloon's burst still has a body under its snap, not just a thin ting.
    for (const char* pop : {"bonus/pop", "race/balloon"}) {
        ASSERT_NE(find(pop), nullptr) << pop;
        EXPECT_GE(energyShare(find(pop)->audio, 400, false), 0.25) << pop << " has no thump";
    }
}

TEST(AudioAssets, NoTwoClipsAreTheSame) {
    // A copied source would give the child the same sound under two names (six horns, six horns).
    std::map<std::size_t, std::string> seen;
    for (const Clip& c : clips()) {
        // Hashing the raw sample bytes keeps one number per clip in the map instead of a second
        // copy of the audio. Clips match when their decoded samples are equal bit for bit, so the
        // same sound at a slightly different level counts as another one.
        std::size_t h = std::hash<std::string>{}(std::string(
            reinterpret_cast<const char*>(c.audio.samples.data()), c.audio.samples.size() * sizeof(float)));
        auto [it, fresh] = seen.emplace(h, c.name);
        EXPECT_TRUE(fresh) << c.name << " sounds exactly like " << it->second;
    }
}

}  // namespace
