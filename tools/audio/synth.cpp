/*
 * Turns a JSON sound description into samples and writes them as WAV or Ogg. parseClip reads
 * instruments first, then loose notes and arranged patterns, and flattens them all into timed
 * NoteEvents that point at their instruments and carry their own random seeds. render mixes the
 * layers of each note into one buffer, adds echo, closes the loop or trims and fades the ends, and
 * brings the result to its loudness, after which writeAudio encodes it. Bad input throws
 * SourceError with the place in the source, and equal input gives equal noise because the seeds
 * come from the clip's name and the order of its notes.
 */
#include "synth.h"

#include "loudness.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <set>

namespace sfx {
namespace {

using nlohmann::json;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Marked noreturn so that parsers such as parseWave and parsePitch can end on it without returning
// a value.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw SourceError(where + ": " + what);
}

// Unknown keys are typos; reject them instead of silently using defaults.
void checkKeys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) fail(where, "expected an object");
    std::set<std::string> ok(allowed.begin(), allowed.end());
    // "comment" is accepted in each object checked here, as JSON has no comments of its own.
    ok.insert("comment");
    for (const auto& [key, value] : j.items()) {
        if (!ok.count(key)) fail(where, "unknown key \"" + key + "\"");
    }
}

// Only an absent key gives the default. A key that is present with null or a string is an error,
// so a mistyped value can't pass as the default.
double num(const json& j, const char* key, double def, const std::string& where) {
    if (!j.contains(key)) return def;
    const json& v = j.at(key);
    if (!v.is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    return v.get<double>();
}

// Small deterministic generator so every build renders identical files.
struct Rng {
    // The xorshift steps in uniform() would keep a zero state at zero for good; the constant mixed
    // in by the constructor gives seed 0 a usable state.
    std::uint64_t s;
    explicit Rng(std::uint32_t seed)
        : s(0x9E3779B97F4A7C15ull ^ (std::uint64_t(seed) * 0xBF58476D1CE4E5B9ull)) {}
    double uniform() {  // -1 .. 1
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        // The top 53 bits fill a double exactly. Divided by 2^52 and shifted down by one they
        // cover -1 up to, but not including, 1.
        return double(s >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
};

// 32-bit FNV-1a, with the unsigned overflow intended. It is written out because std::hash may
// differ between libraries, which would change the noise in the rendered clips. Renaming a clip
// changes its seeds too.
std::uint32_t hashName(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

Envelope parseEnvelope(const json& j, const std::string& where) {
    checkKeys(j, where, {"a", "d", "s", "r", "curve"});
    Envelope e;
    e.attack = num(j, "a", e.attack, where);
    e.decay = num(j, "d", e.decay, where);
    e.sustain = num(j, "s", e.sustain, where);
    e.release = num(j, "r", e.release, where);
    e.curve = num(j, "curve", e.curve, where);
    // Times may be zero but not negative. A sustain of zero is allowed and has a meaning of its
    // own: it makes the envelope struck (see struck).
    if (e.attack < 0 || e.decay < 0 || e.release < 0 || e.sustain < 0 || e.sustain > 1)
        fail(where, "envelope values out of range");
    return e;
}

Wave parseWave(const std::string& s, const std::string& where) {
    if (s == "sine") return Wave::Sine;
    if (s == "square") return Wave::Square;
    if (s == "triangle") return Wave::Triangle;
    if (s == "saw") return Wave::Saw;
    if (s == "noise") return Wave::Noise;
    if (s == "pluck") return Wave::Pluck;
    fail(where, "unknown wave \"" + s + "\"");
}

Layer parseLayer(const json& j, const std::string& where) {
    checkKeys(j, where,
              {"wave", "gain", "ratio", "detune", "fixed", "duty", "delay", "pitched", "env", "sweep",
               "vibrato", "tremolo", "filter", "fm", "drive", "pluck"});
    // Starts from the Layer's own defaults, and each num call hands the current value back as the
    // default, so keys left out change nothing.
    Layer l;
    if (!j.contains("wave")) fail(where, "a layer needs a \"wave\"");
    l.wave = parseWave(j.at("wave").get<std::string>(), where);
    l.gain = num(j, "gain", l.gain, where);
    l.ratio = num(j, "ratio", l.ratio, where);
    l.detune = num(j, "detune", l.detune, where);
    l.fixed = num(j, "fixed", l.fixed, where);
    l.duty = num(j, "duty", l.duty, where);
    l.delay = num(j, "delay", l.delay, where);
    l.drive = num(j, "drive", l.drive, where);
    if (j.contains("pitched")) l.pitchedNoise = j.at("pitched").get<bool>();
    if (j.contains("env")) l.env = parseEnvelope(j.at("env"), where + ".env");
    if (j.contains("sweep")) {
        for (const auto& p : j.at("sweep")) {
            if (!p.is_array() || p.size() != 2) fail(where, "sweep points are [seconds, semitones]");
            l.sweep.emplace_back(p[0].get<double>(), p[1].get<double>());
        }
        // Equal times are allowed and make a jump in pitch; sweepAt relies on the order for its
        // search.
        for (std::size_t i = 1; i < l.sweep.size(); ++i)
            if (l.sweep[i].first < l.sweep[i - 1].first) fail(where, "sweep times must rise");
    }
    if (j.contains("vibrato")) {
        const json& v = j.at("vibrato");
        checkKeys(v, where + ".vibrato", {"rate", "depth", "delay"});
        // These defaults apply once a "vibrato" object exists, so an empty one still gives 5 Hz
        // and 20 cents. Without the object the Layer's own values stay. Tremolo and fm work the
        // same way.
        l.vibRate = num(v, "rate", 5, where);
        l.vibDepth = num(v, "depth", 20, where);
        l.vibDelay = num(v, "delay", 0, where);
    }
    if (j.contains("tremolo")) {
        const json& v = j.at("tremolo");
        checkKeys(v, where + ".tremolo", {"rate", "depth"});
        l.tremRate = num(v, "rate", 5, where);
        l.tremDepth = num(v, "depth", 0.5, where);
    }
    if (j.contains("filter")) {
        const json& f = j.at("filter");
        checkKeys(f, where + ".filter", {"type", "cutoff", "to", "time", "q", "track"});
        std::string type = f.value("type", "lowpass");
        if (type == "lowpass")
            l.filter = FilterType::Lowpass;
        else if (type == "highpass")
            l.filter = FilterType::Highpass;
        else if (type == "bandpass")
            l.filter = FilterType::Bandpass;
        else
            fail(where, "unknown filter \"" + type + "\"");
        l.cutoff = num(f, "cutoff", l.cutoff, where);
        // Zero means no cutoff sweep; renderLayer moves the cutoff only if both "to" and "time"
        // are above zero.
        l.cutoffEnd = num(f, "to", 0, where);
        l.cutoffTime = num(f, "time", 0, where);
        l.q = num(f, "q", l.q, where);
        if (f.contains("track")) l.track = f.at("track").get<bool>();
        if (l.cutoff <= 0 || l.q <= 0) fail(where, "filter cutoff and q must be positive");
    }
    if (j.contains("fm")) {
        const json& f = j.at("fm");
        checkKeys(f, where + ".fm", {"ratio", "index", "decay"});
        // renderLayer applies fm in its sine branch alone, so on another wave it would be silently
        // ignored.
        if (l.wave != Wave::Sine) fail(where, "fm works on sine layers");
        l.fmRatio = num(f, "ratio", 1, where);
        l.fmIndex = num(f, "index", 1, where);
        l.fmDecay = num(f, "decay", 0, where);
    }
    if (j.contains("pluck")) {
        const json& p = j.at("pluck");
        checkKeys(p, where + ".pluck", {"decay", "bright"});
        l.pluckDecay = num(p, "decay", l.pluckDecay, where);
        l.pluckBright = num(p, "bright", l.pluckBright, where);
    }
    return l;
}

double parsePitch(const json& v, const std::string& where) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        try {
            return noteFrequency(v.get<std::string>());
        } catch (const SourceError& e) {
            fail(where, e.what());
        }
    }
    fail(where, "a pitch is a note name or a frequency");
}

// MIDI note 69 is A4 at 440 Hz, and 12 semitones double the frequency: 81 gives 880.
double midiFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// An envelope without sustain is struck, not held: it runs its attack and decay whatever the
// note's length, so a drum hit or a bell sounds the same however it was written.
bool struck(const Envelope& e) { return e.sustain <= 0; }

// Seconds from the note's start until the layer is silent. render sizes the whole mix with this
// and renderLayer sizes the voice, so both must use the same rule. With delay 0.1, attack 0.01 and
// decay 0.3, a struck layer ends at 0.41 whatever the duration; a held one with dur 1 and release
// 0.2 ends at 1.3.
double layerEnd(const Layer& l, double dur) {
    if (struck(l.env)) return l.delay + l.env.attack + l.env.decay;
    return l.delay + dur + l.env.release;
}

// Level from 0 to 1 at t seconds after the layer starts, with the key let go at `gate`. With curve
// 2 and sustain 0.2, halfway through the decay gives 0.2 + 0.8 * 0.25 = 0.4.
double envelopeAt(const Envelope& e, double t, double gate) {
    auto held = [&](double x) {
        if (x < e.attack) return e.attack > 0 ? x / e.attack : 1.0;
        x -= e.attack;
        if (x < e.decay) return e.sustain + (1.0 - e.sustain) * std::pow(1.0 - x / e.decay, e.curve);
        return e.sustain;
    };
    if (struck(e)) return t < e.attack + e.decay ? held(t) : 0.0;
    if (t < gate) return held(t);
    if (e.release <= 0) return 0.0;
    double x = (t - gate) / e.release;
    if (x >= 1.0) return 0.0;
    // The release falls from the level reached at the gate, not from the sustain level. A note let
    // go halfway up its attack releases from 0.5, which avoids a jump.
    return held(gate) * std::pow(1.0 - x, e.curve);
}

// Semitone offset at time t: straight lines between the points, and the first and last values held
// outside them. With points [0, 12] and [0.1, 0], t = 0.05 gives 6 semitones.
double sweepAt(const std::vector<std::pair<double, double>>& s, double t) {
    if (s.empty()) return 0.0;
    if (t <= s.front().first) return s.front().second;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (t < s[i].first) {
            double span = s[i].first - s[i - 1].first;
            double x = span > 0 ? (t - s[i - 1].first) / span : 1.0;
            return s[i - 1].second + x * (s[i].second - s[i - 1].second);
        }
    }
    return s.back().second;
}

// Correction that rounds off a step in a waveform over one sample on either side, to reduce
// aliasing. t is the phase since the step, 0 to 1, and dt the phase advance per sample. It is
// scaled for a step of height 2: at t = 0 it returns -1, which puts both the square and the saw at
// 0, the middle of their jump. Away from the step it returns 0.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
struct Svf {
    // The two integrator states. They carry over from sample to sample, so each layer of each note
    // needs a filter of its own.
    double ic1 = 0, ic2 = 0;
    double process(double v0, double cutoff, double q, FilterType type) {
        // The tangent grows without bound as the cutoff nears half the sample rate, so the caller
        // must keep the cutoff below that; renderLayer clamps it to 0.45 of the rate. The
        // coefficients are worked out anew for each sample because the cutoff may be moving.
        double g = std::tan(std::numbers::pi * cutoff / kRate);
        double k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (type) {
            case FilterType::Lowpass:
                return v2;
            case FilterType::Highpass:
                return v0 - k * v1 - v2;
            case FilterType::Bandpass:
                // Not scaled by k, so the gain at the cutoff equals q: a narrower band is also a
                // louder one.
                return v1;
            case FilterType::None:
                break;
        }
        return v0;
    }
};

// Karplus-Strong string, tuned with a first-order allpass for the fractional delay.
struct Pluck {
    // Delay line holding one period of the string, less the part of the delay that the averaging
    // and the allpass in next() add.
    std::vector<double> line;
    std::size_t pos = 0;
    double c = 0, apX = 0, apY = 0, prev = 0, decay = 0.996;
    Pluck(double freq, const Layer& l, Rng& rng) : decay(l.pluckDecay) {
        // The 20 Hz floor bounds the length of the line and avoids a division by zero.
        double period = kRate / std::max(freq, 20.0);
        // The averaging in next() delays by half a sample, so the line and the allpass share what
        // is left. A period of 100.2 samples leaves 99.7: a line of 99 and a fraction of 0.7.
        double n = std::floor(period - 0.5);
        double frac = period - 0.5 - n;
        // A tiny fraction would push the allpass coefficient close to 1, where it settles slowly,
        // so one sample moves from the line to the allpass. A period of 100.55 leaves 100.05,
        // which becomes 99 and 1.05.
        if (frac < 0.1) {
            n -= 1;
            frac += 1;
        }
        // First-order allpass coefficient whose low-frequency delay is `frac` samples; 0.7 gives
        // 0.3 / 1.7, about 0.18.
        c = (1 - frac) / (1 + frac);
        line.assign(std::max<std::size_t>(2, std::size_t(n)), 0.0);
        // The string starts as noise through a one-pole lowpass. A bright value of 1 leaves the
        // noise as it is and lower values dull it. The lower clamp keeps the burst from being all
        // zeros.
        double lp = 0, a = std::clamp(l.pluckBright, 0.01, 1.0);
        for (double& v : line) {
            lp += a * (rng.uniform() - lp);
            v = lp;
        }
        // The averaging in next() lets a constant offset through unchanged, so one left in the
        // burst would die away only through `decay`. It is removed before scaling so that the
        // final peak is 1.
        double mean = 0;
        for (double v : line) mean += v;
        mean /= double(line.size());
        double peak = 1e-9;
        for (double& v : line) {
            v -= mean;
            peak = std::max(peak, std::abs(v));
        }
        for (double& v : line) v /= peak;
    }
    // Returns the oldest sample and writes its damped copy into the same slot, to be read again
    // one trip round the line later. The averaging takes more from high harmonics than from low
    // ones, so the tone darkens as it rings.
    double next() {
        double out = line[pos];
        double avg = 0.5 * (out + prev);
        prev = out;
        double ap = c * avg + apX - c * apY;
        apX = avg;
        apY = ap;
        line[pos] = ap * decay;
        pos = (pos + 1) % line.size();
        return out;
    }
};

// Adds one layer of one note to `out`, the voice buffer shared by all layers of that note. Per
// sample the order is oscillator, filter, drive, tremolo, then envelope and gain. The random
// generator is shared by the layers too, so changing how many values one layer draws changes the
// noise of those after it.
void renderLayer(const Layer& l, const NoteEvent& n, Rng& rng, std::vector<double>& out) {
    const std::size_t offset = std::size_t(std::lround(l.delay * kRate));
    // The envelope clock starts when the layer does, so the delay is taken off again and t = 0
    // below is the layer's first sample.
    const double end = layerEnd(l, n.dur) - l.delay;
    const std::size_t count = std::size_t(std::ceil(end * kRate));
    // Grows only, so a short layer can't cut off a longer one already mixed in.
    if (out.size() < offset + count) out.resize(offset + count, 0.0);
    // A fixed frequency replaces both the note's pitch and the layer's ratio, though detune, sweep
    // and vibrato still act on it.
    const double base = l.fixed > 0 ? l.fixed : n.freq * l.ratio;
    double phase = 0, fmPhase = 0, held = rng.uniform();
    Svf svf;
    std::optional<Pluck> pluck;
    // The string is tuned once, here, with the detune included. Sweep and vibrato don't reach it,
    // because its line length stays fixed.
    if (l.wave == Wave::Pluck) pluck.emplace(base * std::pow(2.0, l.detune / 1200.0), l, rng);
    // Dividing by tanh(drive) keeps a full-scale input at full scale. With drive 2, an input of 1
    // stays 1 and 0.5 rises to about 0.79.
    const double driveNorm = l.drive > 0 ? std::tanh(l.drive) : 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double env = envelopeAt(l.env, t, n.dur);
        double cents = l.detune + 100.0 * sweepAt(l.sweep, t);
        if (l.vibDepth > 0 && t > l.vibDelay) {
            // Vibrato fades in over 0.15 seconds after its delay, so the pitch doesn't start to
            // swing at full depth.
            double ramp = std::min(1.0, (t - l.vibDelay) / 0.15);
            cents += ramp * l.vibDepth * std::sin(kTwoPi * l.vibRate * (t - l.vibDelay));
        }
        const double f = base * std::pow(2.0, cents / 1200.0);
        // Capped at half a cycle per sample, so the single subtraction below is enough to bring
        // the phase back under 1 and the two ranges in polyBlep don't overlap.
        const double dt = std::min(f / kRate, 0.5);
        double v = 0;
        switch (l.wave) {
            case Wave::Sine: {
                double mod = 0;
                if (l.fmIndex > 0) {
                    // The index is the modulation depth in radians. With a decay it shrinks to
                    // about 37% after fmDecay seconds, so the tone begins bright and turns purer.
                    double index = l.fmDecay > 0 ? l.fmIndex * std::exp(-t / l.fmDecay) : l.fmIndex;
                    mod = index * std::sin(kTwoPi * fmPhase);
                    fmPhase += f * l.fmRatio / kRate;
                    fmPhase -= std::floor(fmPhase);
                }
                v = std::sin(kTwoPi * phase + mod);
                break;
            }
            case Wave::Square: {
                v = phase < l.duty ? 1.0 : -1.0;
                v += polyBlep(phase, dt);
                // Phase measured from the falling edge, so that this edge is smoothed like the
                // rising one. With duty 0.25, phase 0.25 gives 1.0, which wraps to 0.
                double p2 = phase + 1.0 - l.duty;
                v -= polyBlep(p2 - std::floor(p2), dt);
                break;
            }
            case Wave::Triangle: {
                // The quarter-cycle shift makes the triangle start at 0 and rise like the sine:
                // phase 0.25 gives 1 and 0.75 gives -1.
                double p = phase + 0.25;
                v = 1.0 - 4.0 * std::abs(p - std::floor(p) - 0.5);
                break;
            }
            case Wave::Saw:
                v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
                break;
            case Wave::Noise:
                // Pitched noise keeps one random value for a whole cycle and draws the next when
                // the phase wraps, so its roughness follows the note. Plain noise draws a new
                // value per sample.
                v = l.pitchedNoise ? held : rng.uniform();
                break;
            case Wave::Pluck:
                v = pluck->next();
                break;
        }
        phase += dt;
        if (phase >= 1.0) {
            phase -= 1.0;
            if (l.pitchedNoise) held = rng.uniform();
        }
        if (l.filter != FilterType::None) {
            // The cutoff sweep moves by equal ratios in equal times, as pitch is heard: from 200
            // to 3200, the halfway point is 800. Past cutoffTime it stays at the end value.
            double c = l.cutoff;
            if (l.cutoffEnd > 0 && l.cutoffTime > 0)
                c = l.cutoff * std::pow(l.cutoffEnd / l.cutoff, std::min(t / l.cutoffTime, 1.0));
            // With tracking on, the cutoff is a multiple of the note's frequency, not hertz: 4 on
            // a 440 Hz note is 1760 Hz. Pitch sweep and vibrato don't move it.
            if (l.track) c *= n.freq;
            c = std::clamp(c, 20.0, 0.45 * kRate);
            v = svf.process(v, c, l.q, l.filter);
        }
        if (l.drive > 0) v = std::tanh(l.drive * v) / driveNorm;
        // Starts at full level and dips to 1 - depth half a cycle later, so tremolo only lowers
        // the sound.
        if (l.tremDepth > 0) v *= 1.0 - l.tremDepth * 0.5 * (1.0 - std::cos(kTwoPi * l.tremRate * t));
        // The envelope comes after filter and drive, so a fading note keeps its amount of
        // distortion instead of cleaning up as it gets quieter.
        out[offset + i] += v * env * l.gain;
    }
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\n");
    return s.substr(b, e - b + 1);
}

// Empty pieces are kept, so the result has at least one element and "C4+" yields an empty second
// part, which parseNotes then reports.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// "C5", "Am", "C4+E4+G4": note names carry an octave digit, chord symbols do not.
std::vector<int> parseNotes(const std::string& token, int chordOctave, const std::string& where) {
    std::vector<int> out;
    for (const std::string& part : split(token, '+')) {
        if (part.empty()) fail(where, "empty note in \"" + token + "\"");
        try {
            // The last character alone decides, so "C7" here is the note C in octave 7, not a
            // seventh chord. In "chords" text the symbol goes straight to chordNotes, where "C7"
            // is the chord.
            if (std::isdigit(static_cast<unsigned char>(part.back()))) {
                out.push_back(noteNumber(part));
            } else {
                auto c = chordNotes(part, chordOctave);
                out.insert(out.end(), c.begin(), c.end());
            }
        } catch (const SourceError& e) {
            fail(where, e.what());
        }
    }
    return out;
}

// Inverse of noteNumber, using sharps only: 61 gives "C#4". expandProgression needs it to write
// chords as note text that ends in an octave digit.
std::string midiName(int m) {
    static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return std::string(kNames[((m % 12) + 12) % 12]) + std::to_string(m / 12 - 1);
}

// A chord progression ("chords": one symbol a bar, "C,G" splits a bar) played to a one-bar
// rhythm becomes ordinary note text, so it goes through the same strict reader as written notes.
std::string expandProgression(const json& j, int stepsPerBar, const std::string& where) {
    std::vector<std::string> rhythm;
    {
        std::string tok;
        // The added space closes the last token, so no extra step is needed after the loop. The
        // chords below and the notes in parsePattern are split the same way.
        for (char c : j.at("rhythm").get<std::string>() + " ") {
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (!tok.empty()) rhythm.push_back(tok);
                tok.clear();
            } else {
                tok += c;
            }
        }
    }
    if (int(rhythm.size()) != stepsPerBar)
        fail(where, "a rhythm is one bar of " + std::to_string(stepsPerBar) + " steps");
    const std::string voicing = j.value("voicing", "chord");
    const int octave = j.contains("chord_octave") ? j.at("chord_octave").get<int>() : 4;
    std::string text;
    std::string bars = j.at("chords").get<std::string>();
    std::vector<std::string> symbols;
    {
        std::string tok;
        for (char c : bars + " ") {
            if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
                if (!tok.empty()) symbols.push_back(tok);
                tok.clear();
            } else {
                tok += c;
            }
        }
    }
    for (const std::string& bar : symbols) {
        std::vector<std::string> parts = split(bar, ',');
        // Counts the struck steps of this bar; rests and ties don't move it. It restarts with each
        // bar, so arpeggios and root-fifth figures begin again on the root.
        int strike = 0;
        for (int s = 0; s < stepsPerBar; ++s) {
            const std::string& r = rhythm[s];
            // Spreads the bar's symbols evenly over its steps. With "C,G" and 8 steps, steps 0 to
            // 3 take C and 4 to 7 take G.
            std::string sym = parts[std::size_t(s * int(parts.size()) / stepsPerBar)];
            // Copied as they are, so a tie at the start of a bar lengthens the last chord of the
            // bar before.
            if (r == "." || r == "-") {
                text += r + " ";
                continue;
            }
            std::string accent;
            if (r == "X")
                accent = "!";
            else if (r == "o")
                accent = "?";
            else if (r != "x")
                fail(where, "unknown rhythm step \"" + r + "\"");
            std::vector<int> notes;
            try {
                notes = chordNotes(sym, octave);
            } catch (const SourceError& e) {
                fail(where, e.what());
            }
            // chordNotes puts the root first, which the voicings depend on. "rootfifth" alternates
            // the root with the fifth below it: for C4 that is 60, then 55, a G3.
            std::vector<int> pick;
            if (voicing == "chord")
                pick = notes;
            else if (voicing == "root")
                pick = {notes[0]};
            else if (voicing == "rootfifth")
                pick = {strike % 2 == 0 ? notes[0] : notes[0] - 5};
            else if (voicing == "arp")
                pick = {notes[std::size_t(strike) % notes.size()]};
            else
                fail(where, "unknown voicing \"" + voicing + "\"");
            std::string tok;
            for (int m : pick) tok += (tok.empty() ? "" : "+") + midiName(m);
            text += tok + accent + " ";
            ++strike;
        }
        // The bar line lets parsePattern check the length of the expanded text as it does for
        // written notes.
        text += "| ";
    }
    return text;
}

}  // namespace

// Reads a letter in either case, an optional # or b, and a one-digit octave that may be negative,
// into a MIDI number. C4 is 12 * 5 + 0 = 60 and C-1 is 0. Only the second character counts as an
// accidental, so "bb4" is B flat.
int noteNumber(const std::string& name) {
    // Semitones above C, indexed from A. Octaves turn over at C, so A and B have the highest
    // values: A4 is 69, above C4.
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) throw SourceError("bad note \"" + name + "\"");
    char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw SourceError("bad note \"" + name + "\"");
    int semis = kSemis[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semis;
        ++i;
    } else if (name[i] == 'b') {
        --semis;
        ++i;
    }
    std::string oct = name.substr(i);
    bool neg = !oct.empty() && oct[0] == '-';
    std::string digits = neg ? oct.substr(1) : oct;
    if (digits.size() != 1 || !std::isdigit(static_cast<unsigned char>(digits[0])))
        throw SourceError("bad note \"" + name + "\"");
    int octave = (digits[0] - '0') * (neg ? -1 : 1);
    return 12 * (octave + 1) + semis;
}

double noteFrequency(const std::string& name) { return midiFrequency(noteNumber(name)); }

// The notes of a chord as MIDI numbers, root first, with the root in the given octave. "Am" in
// octave 4 gives 69, 72, 76. A suffix not in the table is an error.
std::vector<int> chordNotes(const std::string& symbol, int octave) {
    if (symbol.empty()) throw SourceError("empty chord");
    std::string root(1, symbol[0]);
    std::size_t i = 1;
    if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) root += symbol[i++];
    int r = noteNumber(root + std::to_string(octave));
    std::string kind = symbol.substr(i);
    static const std::map<std::string, std::vector<int>> kKinds = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
        {"6", {0, 4, 7, 9}},   {"add9", {0, 4, 7, 14}},
    };
    auto it = kKinds.find(kind);
    if (it == kKinds.end()) throw SourceError("unknown chord \"" + symbol + "\"");
    std::vector<int> out;
    for (int s : it->second) out.push_back(r + s);
    return out;
}

Instrument parseInstrument(const json& j, const std::string& where) {
    Instrument inst;
    if (j.contains("layers")) {
        checkKeys(j, where, {"layers", "gain", "echo", "note"});
        int k = 0;
        for (const json& l : j.at("layers"))
            inst.layers.push_back(parseLayer(l, where + ".layers[" + std::to_string(k++) + "]"));
        if (inst.layers.empty()) fail(where, "an instrument needs at least one layer");
        inst.gain = num(j, "gain", 1.0, where);
    } else {
        // A one-layer instrument may be written flat; its "gain" is then the layer's.
        json layer = j;
        layer.erase("echo");
        layer.erase("note");
        inst.layers.push_back(parseLayer(layer, where));
    }
    inst.echo = num(j, "echo", 0.0, where);
    if (j.contains("note")) inst.note = parsePitch(j.at("note"), where);
    return inst;
}

// Turns one pattern into notes timed in beats from its own start; parseClip later applies tempo,
// swing and transposition. "vel", "pan" and "transpose" are accepted here but read by parseClip.
Pattern parsePattern(const json& j, int beatsPerBar, const std::string& where) {
    checkKeys(j, where,
              {"inst", "div", "gate", "notes", "drums", "chords", "rhythm", "voicing", "strum", "vel", "pan",
               "transpose", "chord_octave"});
    const int div = int(num(j, "div", 2, where));
    if (div < 1) fail(where, "\"div\" must be at least 1");
    const double gate = num(j, "gate", 0.9, where);
    const int stepsPerBar = div * beatsPerBar;
    // Length of a step in beats: a div of 2 gives half-beat steps, 8 to a bar of four beats.
    const double step = 1.0 / div;
    Pattern p;
    // Called at each written bar line and at the end of the text, so a missing or extra step is
    // reported near where it happens and a pattern is made of whole bars.
    auto barCheck = [&](int steps, const std::string& lane) {
        if (steps % stepsPerBar != 0)
            fail(where + lane, "bar line after " + std::to_string(steps) + " steps; a bar has " +
                                   std::to_string(stepsPerBar));
    };
    if (int(j.contains("notes")) + int(j.contains("drums")) + int(j.contains("chords")) != 1)
        fail(where, "a pattern has one of \"notes\", \"drums\" or \"chords\"");
    if (j.contains("chords") != j.contains("rhythm")) fail(where, "\"chords\" go with a \"rhythm\"");
    if (j.contains("drums")) {
        int length = -1;
        for (const auto& [lane, text] : j.at("drums").items()) {
            int steps = 0;
            for (char c : text.get<std::string>()) {
                if (c == ' ') continue;
                if (c == '|') {
                    barCheck(steps, "." + lane);
                    continue;
                }
                double vel = 0;
                if (c == 'x')
                    vel = 1.0;
                else if (c == 'X')
                    vel = 1.3;
                else if (c == 'o')
                    vel = 0.55;
                else if (c != '.')
                    fail(where + "." + lane, std::string("unknown drum step '") + c + "'");
                // In drum patterns the lane name is the instrument, and -1 stands for no pitch, so
                // parseClip uses the instrument's own note.
                if (vel > 0) p.notes.push_back({steps * step, step * gate, -1, vel, lane});
                ++steps;
            }
            barCheck(steps, "." + lane);
            // Lanes sound together, so they must agree on the pattern's length.
            if (length >= 0 && steps != length) fail(where, "drum lanes differ in length");
            length = steps;
        }
        p.beats = std::max(0, length) * step;
    } else {
        if (!j.contains("inst")) fail(where, "a note pattern needs an \"inst\"");
        const std::string inst = j.at("inst").get<std::string>();
        const int chordOctave = int(num(j, "chord_octave", 4, where));
        const double strum = num(j, "strum", 0, where);  // beats between the strings of a chord
        std::string text = j.contains("chords") ? expandProgression(j, stepsPerBar, where)
                                                : j.at("notes").get<std::string>();
        int steps = 0;
        // Indices, not pointers, because p.notes moves its contents when it grows. A rest or a new
        // note clears the list; a bar line does not, so ties cross bars.
        std::vector<std::size_t> sounding;  // notes a tie would lengthen
        std::string token;
        std::vector<std::string> tokens;
        for (char c : text + " ") {
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (!token.empty()) tokens.push_back(token);
                token.clear();
            } else {
                token += c;
            }
        }
        for (const std::string& tok : tokens) {
            const std::string at = where + " step " + std::to_string(steps) + " \"" + tok + "\"";
            if (tok == "|") {
                barCheck(steps, "");
                continue;
            }
            if (tok == "-") {
                if (sounding.empty()) fail(at, "a tie needs a note before it");
                for (std::size_t k : sounding) p.notes[k].beats += step;
                ++steps;
                continue;
            }
            if (tok == ".") {
                sounding.clear();
                ++steps;
                continue;
            }
            std::string body = tok;
            double vel = 1.0;
            // A trailing "!" plays the note louder and "?" softer. The mark must come off before
            // parseNotes, which looks at the last character.
            if (body.back() == '!') {
                vel = 1.25;
                body.pop_back();
            } else if (body.back() == '?') {
                vel = 0.55;
                body.pop_back();
            }
            sounding.clear();
            int string = 0;
            for (int m : parseNotes(body, chordOctave, at)) {
                sounding.push_back(p.notes.size());
                // The strings of a chord start one after another and each is shortened by its own
                // delay, so they end together. A strum of 0.05 starts three notes at 0, 0.05 and
                // 0.1 beats.
                double delay = strum * string++;
                p.notes.push_back({steps * step + delay, step - delay, m, vel, inst});
            }
            ++steps;
        }
        barCheck(steps, "");
        p.beats = steps * step;
        // The gate is applied after all ties are added, so a long note loses only part of its last
        // step. With step 0.5 and gate 0.9, "C4 - -" lasts 1.5 - 0.05 = 1.45 beats.
        for (PatternNote& n : p.notes) n.beats -= (1.0 - gate) * step;
    }
    if (p.beats <= 0) fail(where, "empty pattern");
    return p;
}

// Builds a Clip that render can use without further checks of names or loop settings. The order
// matters: the time unit comes before anything timed, and instruments before the notes that point
// at them.
Clip parseClip(const json& lib, const json& src, const std::string& name) {
    const std::string where = name;
    checkKeys(src, where,
              {"channels", "peak_db", "loudness_lufs", "tempo", "beats_per_bar", "swing", "loop", "loop_mode",
               "length", "crossfade", "echo", "instruments", "notes", "patterns", "arrangement"});
    Clip clip;
    clip.name = name;
    clip.channels = int(num(src, "channels", 1, where));
    if (clip.channels != 1 && clip.channels != 2) fail(where, "channels must be 1 or 2");
    clip.peakDb = num(src, "peak_db", -1.0, where);
    if (clip.peakDb > -0.1) fail(where, "peak_db must leave headroom below full scale");
    clip.loudness = num(src, "loudness_lufs", kEffectLoudness, where);
    if (clip.loudness > -6 || clip.loudness < -40) fail(where, "loudness_lufs must lie between -40 and -6");
    clip.length = num(src, "length", 0.0, where);
    clip.crossfade = num(src, "crossfade", clip.crossfade, where);
    if (src.value("loop", false)) {
        std::string mode = src.value("loop_mode", "fold");
        if (mode == "fold")
            clip.loop = LoopMode::Fold;
        else if (mode == "crossfade")
            clip.loop = LoopMode::Crossfade;
        else
            fail(where, "loop_mode is \"fold\" or \"crossfade\"");
    }
    const double tempo = num(src, "tempo", 0.0, where);
    // With a tempo, note times, durations and echo delay are in beats: at 120 a unit is 0.5
    // seconds. Without one they are seconds. "length", "crossfade" and the times inside
    // instruments are seconds in both cases.
    const double unit = tempo > 0 ? 60.0 / tempo : 1.0;  // seconds per time unit of the source
    if (src.contains("echo")) {
        const json& e = src.at("echo");
        checkKeys(e, where + ".echo", {"delay", "feedback", "mix"});
        // Dividing the default by the unit cancels the multiplication, so it stays 0.25 seconds at
        // any tempo. A written delay of 0.75 at tempo 120 becomes 0.375 seconds.
        clip.echoDelay = num(e, "delay", 0.25 / unit, where) * unit;
        clip.echoFeedback = num(e, "feedback", clip.echoFeedback, where);
        clip.echoMix = num(e, "mix", clip.echoMix, where);
        // At 1 or above the repeats would not die away, and render's estimate of the echo's length
        // needs a feedback below 1.
        if (clip.echoFeedback < 0 || clip.echoFeedback >= 0.95)
            fail(where, "echo feedback must be 0 .. 0.95");
    }
    if (lib.contains("instruments")) {
        for (const auto& [k, v] : lib.at("instruments").items())
            clip.instruments[k] = parseInstrument(v, "library." + k);
    }
    // Read after the library, so an instrument of the same name in the source replaces the
    // library's whole entry.
    if (src.contains("instruments")) {
        for (const auto& [k, v] : src.at("instruments").items())
            clip.instruments[k] = parseInstrument(v, where + "." + k);
    }
    // Notes keep the returned pointer into clip.instruments, so all instruments must be loaded
    // before this is first used and must stay in place while the notes are in use.
    auto instrument = [&](const std::string& n, const std::string& at) -> const Instrument* {
        auto it = clip.instruments.find(n);
        if (it == clip.instruments.end()) fail(at, "unknown instrument \"" + n + "\"");
        return &it->second;
    };
    std::uint32_t seed = hashName(name);
    // Each note takes the next seed, so two equal hits differ in their noise. Adding or moving a
    // note changes the seeds of those after it.
    auto nextSeed = [&] { return seed = seed * 1664525u + 1013904223u; };

    if (src.contains("notes")) {
        int k = 0;
        for (const json& e : src.at("notes")) {
            const std::string at = where + ".notes[" + std::to_string(k++) + "]";
            checkKeys(e, at, {"t", "dur", "note", "freq", "inst", "vel", "pan"});
            if (!e.contains("inst")) fail(at, "a note needs an \"inst\"");
            NoteEvent n;
            n.inst = instrument(e.at("inst").get<std::string>(), at);
            n.start = num(e, "t", 0, at) * unit;
            n.dur = num(e, "dur", 0.1, at) * unit;
            n.vel = num(e, "vel", 1, at);
            n.pan = num(e, "pan", 0, at);
            std::vector<double> freqs;
            // "freq" wins over "note", and with neither the instrument's own pitch is used. A
            // string may name several notes or a chord, and each pitch becomes an event of its
            // own.
            if (e.contains("freq"))
                freqs.push_back(num(e, "freq", 440, at));
            else if (e.contains("note")) {
                const json& v = e.at("note");
                if (v.is_string()) {
                    for (int m : parseNotes(v.get<std::string>(), 4, at)) freqs.push_back(midiFrequency(m));
                } else {
                    freqs.push_back(parsePitch(v, at));
                }
            } else {
                freqs.push_back(n.inst->note);
            }
            for (double f : freqs) {
                n.freq = f;
                n.seed = nextSeed();
                clip.notes.push_back(n);
            }
        }
    }

    if (src.contains("patterns") != src.contains("arrangement")) fail(where, "patterns need an arrangement");
    if (src.contains("arrangement")) {
        if (tempo <= 0) fail(where, "a music source needs a \"tempo\"");
        const int beatsPerBar = int(num(src, "beats_per_bar", 4, where));
        const double swing = num(src, "swing", 0, where);
        struct Named {
            Pattern pattern;
            double vel, pan;
            int transpose;
        };
        std::map<std::string, Named> patterns;
        const json& raw = src.at("patterns");
        for (const auto& [k, v0] : raw.items()) {
            // "like" copies another pattern's notes; the pattern's own keys win (another voice, octave).
            json v = v0;
            if (v.contains("like")) {
                std::string base = v.at("like").get<std::string>();
                // The base may not use "like" itself, so one lookup is enough and patterns can't
                // refer to each other in a circle.
                if (!raw.contains(base) || raw.at(base).contains("like"))
                    fail(where + ".patterns." + k, "\"like\" names a pattern written out in full");
                // Keys are replaced whole, not merged deeper. A base with "notes" and a copy that
                // adds "drums" therefore holds both, which parsePattern rejects.
                json merged = raw.at(base);
                for (const auto& [kk, vv] : v.items())
                    if (kk != "like") merged[kk] = vv;
                v = merged;
            }
            Named nm{parsePattern(v, beatsPerBar, where + ".patterns." + k), num(v, "vel", 1, where),
                     num(v, "pan", 0, where), int(num(v, "transpose", 0, where))};
            // Checked here so that a wrong instrument is reported even in a pattern that the
            // arrangement doesn't play.
            for (const PatternNote& pn : nm.pattern.notes) instrument(pn.inst, where + ".patterns." + k);
            patterns.emplace(k, std::move(nm));
        }
        // Running position in beats. It moves on by a row's length after each repeat, so rows
        // follow one another without gaps.
        double beat = 0;
        int row = 0;
        for (const json& r : src.at("arrangement")) {
            const std::string at = where + ".arrangement[" + std::to_string(row++) + "]";
            checkKeys(r, at, {"play", "repeat"});
            int repeat = int(num(r, "repeat", 1, at));
            // Each entry of "play" is a chain of patterns one after another: "beat*7 fill",
            // "verse@+5" (transposed). Chains shorter than the row repeat to fill it.
            struct Use {
                const Named* n;
                int shift;
                double at;
            };
            std::vector<std::vector<Use>> chains;
            std::vector<double> chainBeats;
            double rowBeats = 0;
            for (const json& entry : r.at("play")) {
                std::vector<Use> chain;
                double len = 0;
                std::string text = entry.get<std::string>();
                for (std::string item : split(text, ' ')) {
                    item = trim(item);
                    if (item.empty()) continue;
                    int times = 1, shift = 0;
                    try {
                        // The count is cut off before the shift, so an entry with both is written
                        // name@shift*times: "verse@+5*2" plays the verse twice, five semitones up.
                        if (auto pos = item.find('*'); pos != std::string::npos) {
                            times = std::stoi(item.substr(pos + 1));
                            item = item.substr(0, pos);
                        }
                        if (auto pos = item.find('@'); pos != std::string::npos) {
                            shift = std::stoi(item.substr(pos + 1));
                            item = item.substr(0, pos);
                        }
                    } catch (const std::exception&) {
                        fail(at, "bad entry \"" + text + "\"");
                    }
                    auto it = patterns.find(item);
                    if (it == patterns.end()) fail(at, "unknown pattern \"" + item + "\"");
                    for (int t = 0; t < times; ++t) {
                        // The stored offset is where this pattern starts in its chain, in beats.
                        // The pointer stays good because the map of patterns no longer changes.
                        chain.push_back({&it->second, shift, len});
                        len += it->second.pattern.beats;
                    }
                }
                if (chain.empty()) fail(at, "empty entry");
                chains.push_back(chain);
                chainBeats.push_back(len);
                rowBeats = std::max(rowBeats, len);
            }
            if (chains.empty()) fail(at, "a row plays at least one pattern");
            for (int rep = 0; rep < repeat; ++rep) {
                for (std::size_t ci = 0; ci < chains.size(); ++ci) {
                    // The longest chain sets the row's length and the others must fit a whole
                    // number of times: beside 16 beats a chain of 4 plays four times, while one of
                    // 6 is an error. The tolerance absorbs rounding from steps such as 1/3.
                    double times = rowBeats / chainBeats[ci];
                    if (std::abs(times - std::round(times)) > 1e-9)
                        fail(at, "a chain does not fill its row evenly");
                    for (int c = 0; c < int(std::lround(times)); ++c) {
                        for (const Use& u : chains[ci]) {
                            const Pattern& p = u.n->pattern;
                            for (const PatternNote& pn : p.notes) {
                                double b = beat + c * chainBeats[ci] + u.at + pn.beat;
                                double frac = pn.beat - std::floor(pn.beat);
                                // Swing delays only notes exactly on the half beat, by up to half
                                // a beat at swing 1: a swing of 0.2 moves them 0.1 beats. Their
                                // length stays the same.
                                if (std::abs(frac - 0.5) < 1e-9) b += swing * 0.5;
                                NoteEvent n;
                                n.inst = instrument(pn.inst, at);
                                n.start = b * unit;
                                n.dur = pn.beats * unit;
                                n.vel = pn.vel * u.n->vel;
                                n.pan = u.n->pan;
                                // Unpitched notes, as drums are, ignore both the pattern's
                                // transposition and the shift from the arrangement.
                                n.freq = pn.midi < 0 ? n.inst->note
                                                     : midiFrequency(pn.midi + u.n->transpose + u.shift);
                                n.seed = nextSeed();
                                clip.notes.push_back(n);
                            }
                        }
                    }
                }
                beat += rowBeats;
            }
        }
        // A written length wins; otherwise the arrangement sets it, so 32 beats at tempo 120 give
        // 16 seconds.
        if (clip.length <= 0) clip.length = beat * unit;
    }
    if (clip.notes.empty()) fail(where, "no notes");
    if (clip.loop != LoopMode::None && clip.length <= 0) fail(where, "a loop needs a length");
    if (clip.loop == LoopMode::Crossfade && clip.crossfade * 2 > clip.length)
        fail(where, "crossfade longer than half the loop");
    return clip;
}

// Brings the clip to its loudness: a gain, and where that would push a peak over the ceiling, the
// limiter holds it there; a few rounds settle both.
void normaliseLoudness(std::vector<double>& out, int ch, const Clip& clip) {
    // Decibels to a linear peak: -1 dB is about 0.891.
    const double ceiling = std::pow(10.0, clip.peakDb / 20.0);
    for (int round = 0; round < 8; ++round) {
        // Measured anew each round because the limiter takes back some of the loudness the gain
        // added. A clip already within 0.05 of its target leaves before the limiter, so its peaks
        // are handled by the scaling after the loop.
        const double l = integratedLoudness(out, ch, kRate);
        if (!std::isfinite(l)) fail(clip.name, "has no measurable loudness");
        if (std::abs(l - clip.loudness) < 0.05) break;
        const double g = std::pow(10.0, (clip.loudness - l) / 20.0);
        for (double& v : out) v *= g;
        limitPeaks(out, ch, kRate, ceiling, clip.loop != LoopMode::None);
    }
    // Whatever the rounds left, the peak stays under the ceiling.
    double peak = 0;
    for (double v : out) peak = std::max(peak, std::abs(v));
    if (peak > ceiling)
        for (double& v : out) v *= ceiling / peak;
}

// Renders a parsed clip to final samples. The mix is done in doubles with interleaved channels,
// and loudness comes last because the loop joining, filtering and fading before it all change the
// level.
Audio render(const Clip& clip) {
    const int ch = clip.channels;
    double end = 0;
    bool echoUsed = false;
    for (const NoteEvent& n : clip.notes) {
        for (const Layer& l : n.inst->layers) end = std::max(end, n.start + layerEnd(l, n.dur));
        echoUsed = echoUsed || n.inst->echo > 0;
    }
    if (echoUsed && clip.echoFeedback > 0)
        end += clip.echoDelay * std::ceil(std::log(1e-3) / std::log(clip.echoFeedback));
    else if (echoUsed)
        end += clip.echoDelay;
    const std::size_t loopFrames = std::size_t(std::lround(clip.length * kRate));
    std::size_t total = std::size_t(std::ceil(end * kRate)) + 1;
    if (clip.loop == LoopMode::Crossfade)
        total = std::max(total, loopFrames + std::size_t(clip.crossfade * kRate) + 1);
    total = std::max(total, loopFrames);

    // `send` gets only what instruments give to the echo, while `dry` is the full mix, to which
    // the echo is later added.
    std::vector<double> dry(total * ch, 0.0), send(total * ch, 0.0);
    std::vector<double> voice;
    for (const NoteEvent& n : clip.notes) {
        voice.clear();
        Rng rng(n.seed);
        for (const Layer& l : n.inst->layers) renderLayer(l, n, rng, voice);
        const std::size_t start = std::size_t(std::lround(n.start * kRate));
        double gains[2] = {1.0, 1.0};
        if (ch == 2) {
            // Constant-power panning, scaled so that the centre has gain 1 on both sides, the same
            // as mono. Hard right gives 0 and about 1.41.
            double a = (std::clamp(n.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
            gains[0] = std::cos(a) * std::numbers::sqrt2;
            gains[1] = std::sin(a) * std::numbers::sqrt2;
        }
        const double amp = n.vel * n.inst->gain;
        for (std::size_t i = 0; i < voice.size() && start + i < total; ++i) {
            for (int c = 0; c < ch; ++c) {
                double v = voice[i] * amp * gains[c];
                dry[(start + i) * ch + c] += v;
                if (n.inst->echo > 0) send[(start + i) * ch + c] += v * n.inst->echo;
            }
        }
    }
    if (echoUsed) {
        // At least one frame, since the echo reads its own earlier output.
        const std::size_t d = std::max<std::size_t>(1, std::size_t(std::lround(clip.echoDelay * kRate)));
        std::vector<double> e(total * ch, 0.0);
        // Frames run forward and `e` feeds itself from d frames back, so one pass makes all the
        // repeats. The first d frames hold no echo.
        for (std::size_t i = d; i < total; ++i) {
            for (int c = 0; c < ch; ++c) {
                // Ping-pong in stereo: each repeat swaps sides, which keeps the echo light and wide.
                int from = ch == 2 ? 1 - c : c;
                e[i * ch + c] = send[(i - d) * ch + c] + clip.echoFeedback * e[(i - d) * ch + from];
                dry[i * ch + c] += clip.echoMix * e[i * ch + c];
            }
        }
    }

    std::vector<double> out;
    std::size_t frames = 0;
    if (clip.loop == LoopMode::Fold) {
        // Whatever rings past the loop end sounds again over the start when the loop repeats.
        frames = loopFrames;
        out.assign(frames * ch, 0.0);
        // Wraps the tail round as often as needed: in a loop of 100 frames, frame 130 is added to
        // frame 30.
        for (std::size_t i = 0; i < total; ++i)
            for (int c = 0; c < ch; ++c) out[(i % frames) * ch + c] += dry[i * ch + c];
    } else if (clip.loop == LoopMode::Crossfade) {
        // A steady sound: blend what follows the loop end into the start, so the end runs on into it.
        frames = loopFrames;
        const std::size_t x = std::size_t(clip.crossfade * kRate);
        out.assign(dry.begin(), dry.begin() + frames * ch);
        for (std::size_t i = 0; i < x; ++i) {
            double w = double(i) / double(x);
            for (int c = 0; c < ch; ++c)
                out[i * ch + c] = dry[i * ch + c] * w + dry[(frames + i) * ch + c] * (1.0 - w);
        }
    } else {
        frames = clip.length > 0 ? std::min(total, loopFrames) : total;
        out.assign(dry.begin(), dry.begin() + frames * ch);
    }

    if (clip.loop != LoopMode::None) {
        // A constant offset keeps the loop seamless, unlike a filter with its own state.
        for (int c = 0; c < ch; ++c) {
            double mean = 0;
            for (std::size_t i = 0; i < frames; ++i) mean += out[i * ch + c];
            mean /= double(frames);
            for (std::size_t i = 0; i < frames; ++i) out[i * ch + c] -= mean;
        }
    } else {
        // One-pole high-pass at about 10 Hz that removes any constant offset. Its state starts at
        // zero for each channel, which suits a one-shot but would break a loop's seam.
        const double r = 1.0 - kTwoPi * 10.0 / kRate;
        for (int c = 0; c < ch; ++c) {
            double x1 = 0, y1 = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                double x = out[i * ch + c];
                y1 = x - x1 + r * y1;
                x1 = x;
                out[i * ch + c] = y1;
            }
        }
        // Drop the inaudible tail, then fade both ends so nothing clicks.
        double peak = 0;
        for (double v : out) peak = std::max(peak, std::abs(v));
        // Last frame in which some channel is above a thousandth of the peak, or -60 dB.
        std::size_t last = 0;
        for (std::size_t i = 0; i < frames; ++i)
            for (int c = 0; c < ch; ++c)
                if (std::abs(out[i * ch + c]) > peak * 1e-3) last = i;
        // Keeps 15 ms after the last audible frame, so the 10 ms fade-out lies in the quiet tail
        // where that much is left.
        frames = std::min(frames, last + std::size_t(0.015 * kRate));
        out.resize(frames * ch);
        // Each fade takes at most a quarter of the clip, so in a very short sound the two don't
        // meet.
        const std::size_t fadeIn = std::min(frames / 4, std::size_t(0.004 * kRate));
        const std::size_t fadeOut = std::min(frames / 4, std::size_t(0.010 * kRate));
        for (std::size_t i = 0; i < fadeIn; ++i) {
            double g = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fadeIn));
            for (int c = 0; c < ch; ++c) out[i * ch + c] *= g;
        }
        for (std::size_t i = 0; i < fadeOut; ++i) {
            double g = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fadeOut));
            for (int c = 0; c < ch; ++c) out[(frames - 1 - i) * ch + c] *= g;
        }
    }

    double peak = 0;
    for (double v : out) peak = std::max(peak, std::abs(v));
    // Stops here with a clear message rather than letting the loudness gain blow up rounding
    // noise.
    if (peak < 1e-6) fail(clip.name, "renders silent");
    normaliseLoudness(out, ch, clip);
    Audio a;
    a.channels = ch;
    a.samples.resize(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) a.samples[i] = float(out[i]);
    return a;
}

// The extension alone picks the format, in lower case only: Ogg Vorbis or 16-bit WAV. It is
// checked before the file is opened, so a wrong name creates nothing.
void writeAudio(const Audio& audio, const std::string& path) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = audio.channels;
    const bool ogg = path.size() > 4 && path.substr(path.size() - 4) == ".ogg";
    const bool wav = path.size() > 4 && path.substr(path.size() - 4) == ".wav";
    if (!ogg && !wav) throw std::runtime_error(path + ": output must be .wav or .ogg");
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    if (ogg) {
        double quality = 0.5;
        sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    } else {
        // Makes libsndfile hold samples beyond full scale at the limit when converting to 16 bits,
        // instead of letting them wrap round.
        sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }
    // Small blocks: the Vorbis encoder behind libsndfile crashes on very large single writes.
    const sf_count_t frames = sf_count_t(audio.frames());
    sf_count_t written = 0;
    while (written < frames) {
        sf_count_t n = std::min<sf_count_t>(4096, frames - written);
        // Counts are in frames but the buffer is interleaved, so the offset is multiplied by the
        // channels.
        sf_count_t w = sf_writef_float(f, audio.samples.data() + written * audio.channels, n);
        if (w != n) break;
        written += w;
    }
    // Closed before the check, so the handle is released on a short write as well.
    sf_close(f);
    if (written != frames) throw std::runtime_error(path + ": short write");
}

}  // namespace sfx
