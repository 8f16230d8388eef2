// sfxgen: the game's own sound synthesiser. Every effect and music track is rendered from JSON
// sources in Assets/Audio/ at build time; nothing is sampled.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
// Every effect is brought to one loudness (LUFS, integrated); music sources ask for theirs.
constexpr double kEffectLoudness = -14.0;

// Every source problem is reported with where it happened; a typo must never turn into silence.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise, Pluck };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
    double attack = 0.003;  // seconds
    double decay = 0.1;     // seconds
    double sustain = 1.0;   // level 0..1; 0 = struck: the decay runs whatever the note length
    double release = 0.05;  // seconds
    double curve = 2.0;     // >1 bends decay and release towards a fast start, like a struck thing
};

struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1.0;
    double ratio = 1.0;         // frequency multiplier of the note
    double detune = 0.0;        // cents
    double fixed = 0.0;         // Hz; when > 0 the note's pitch is ignored (drums, noise bursts)
    double duty = 0.5;          // square only
    double delay = 0.0;         // seconds after the note start
    bool pitchedNoise = false;  // noise held for one period of the pitch: a pitched crunch
    Envelope env;
    std::vector<std::pair<double, double>> sweep;    // (seconds, semitones), piecewise linear
    double vibRate = 0, vibDepth = 0, vibDelay = 0;  // Hz, cents, seconds
    double tremRate = 0, tremDepth = 0;              // Hz, 0..1
    FilterType filter = FilterType::None;
    double cutoff = 1000, cutoffEnd = 0, cutoffTime = 0, q = 0.707;
    bool track = false;                            // cutoffs are multiples of the note frequency
    double fmRatio = 0, fmIndex = 0, fmDecay = 0;  // sine only; decay 0 keeps the index constant
    double drive = 0;                              // soft saturation amount
    double pluckDecay = 0.996, pluckBright = 0.5;  // pluck: feedback per period, 0..1 brightness
};

struct Instrument {
    std::vector<Layer> layers;
    double gain = 1.0;
    double echo = 0.0;     // send to the clip's echo
    double note = 261.63;  // default pitch (Hz) for events that name none, e.g. drums
};

struct NoteEvent {
    double start = 0;  // seconds
    double dur = 0.1;  // gate length, seconds
    double freq = 440;
    double vel = 1;
    double pan = 0;  // -1 left .. 1 right
    const Instrument* inst = nullptr;
    std::uint32_t seed = 1;
};

enum class LoopMode { None, Fold, Crossfade };

// A parsed source, ready to render.
struct Clip {
    std::string name;
    int channels = 1;
    double peakDb = -1.0;   // ceiling of the peaks
    double loudness = kEffectLoudness;  // LUFS
    LoopMode loop = LoopMode::None;
    double length = 0;  // seconds; 0 = up to the end of the last sound (effects only)
    double crossfade = 0.2;
    double echoDelay = 0.25, echoFeedback = 0.3, echoMix = 1.0;
    std::map<std::string, Instrument> instruments;  // the library plus the source's own
    std::vector<NoteEvent> notes;
};

// Pitch of a note name such as "A4", "C#5", "Bb3" (scientific pitch, A4 = 440 Hz).
double noteFrequency(const std::string& name);
// MIDI number of a note name; throws SourceError on anything else.
int noteNumber(const std::string& name);
// Notes of a chord symbol ("C", "Am", "G7", "Fmaj7", "Dsus4", "Bdim") with its root in `octave`.
std::vector<int> chordNotes(const std::string& symbol, int octave);

Instrument parseInstrument(const nlohmann::json& j, const std::string& where);
// Builds the clip: `lib` is the shared instrument library, `src` the source.
Clip parseClip(const nlohmann::json& lib, const nlohmann::json& src, const std::string& name);

// One pattern of a music source expanded to events, times in beats from its start.
struct PatternNote {
    double beat = 0, beats = 0;
    int midi = 0;  // -1 = the instrument's own pitch (drums)
    double vel = 1;
    std::string inst;
};
struct Pattern {
    double beats = 0;  // length
    std::vector<PatternNote> notes;
};
Pattern parsePattern(const nlohmann::json& j, int beatsPerBar, const std::string& where);

struct Audio {
    int channels = 1;
    std::vector<float> samples;  // interleaved
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Renders the clip and finishes it: loop joined or ends faded, DC removed, peak normalised.
Audio render(const Clip& clip);

void writeAudio(const Audio& audio, const std::string& path);  // .wav = 16-bit PCM, .ogg = Vorbis

}  // namespace sfx
