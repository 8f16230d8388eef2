// The synthesiser's reader and renderer: mistakes here would put every tune out of tune or time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "loudness.h"
#include "synth.h"

namespace {

using nlohmann::json;

TEST(Sfxgen, NoteNamesGiveConcertPitch) {
    struct Case {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0},  {"C4", 261.626}, {"C#5", 554.365}, {"Bb3", 233.082},
                 {"E2", 82.407}, {"G6", 1567.98}, {"F#4", 369.994}, {"B-1", 15.434}};
    for (const Case& c : cases) EXPECT_NEAR(sfx::noteFrequency(c.name), c.hz, c.hz * 1e-4) << c.name;
}

TEST(Sfxgen, MalformedNotesAreRejected) {
    for (const char* bad : {"", "H4", "C", "c##4", "C44", "4C", "Cx4"})
        EXPECT_THROW(sfx::noteNumber(bad), sfx::SourceError) << '"' << bad << '"';
}

TEST(Sfxgen, ChordSymbolsBuildFromTheRoot) {
    EXPECT_EQ(sfx::chordNotes("C", 4), (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(sfx::chordNotes("Am", 4), (std::vector<int>{69, 72, 76}));
    EXPECT_EQ(sfx::chordNotes("G7", 3), (std::vector<int>{55, 59, 62, 65}));
    EXPECT_EQ(sfx::chordNotes("Bb", 4), (std::vector<int>{70, 74, 77}));
    EXPECT_THROW(sfx::chordNotes("Cmaj9", 4), sfx::SourceError);
}

TEST(Sfxgen, PatternTimingFollowsStepsTiesAndBars) {
    json j = {
        {"inst", "x"}, {"div", 2}, {"gate", 1.0}, {"notes", "C4 - E4 . G4+C5 - - - | A4 . . . . . . ."}};
    sfx::Pattern p = sfx::parsePattern(j, 4, "t");
    EXPECT_DOUBLE_EQ(p.beats, 8.0);
    ASSERT_EQ(p.notes.size(), 5u);
    EXPECT_EQ(p.notes[0].midi, 60);
    EXPECT_DOUBLE_EQ(p.notes[0].beats, 1.0);  // tied over two eighths
    EXPECT_DOUBLE_EQ(p.notes[1].beat, 1.0);
    EXPECT_DOUBLE_EQ(p.notes[1].beats, 0.5);
    EXPECT_DOUBLE_EQ(p.notes[2].beat, 2.0);  // both notes of a chord start together and tie together
    EXPECT_DOUBLE_EQ(p.notes[3].beat, 2.0);
    EXPECT_DOUBLE_EQ(p.notes[3].beats, 2.0);
    EXPECT_DOUBLE_EQ(p.notes[4].beat, 4.0);
}

TEST(Sfxgen, ProgressionsExpandPerBar) {
    json j = {
        {"inst", "x"},      {"div", 1}, {"chords", "C G,D"}, {"rhythm", "x . x ."}, {"voicing", "rootfifth"},
        {"chord_octave", 3}};
    sfx::Pattern p = sfx::parsePattern(j, 4, "t");
    ASSERT_EQ(p.notes.size(), 4u);
    EXPECT_EQ(p.notes[0].midi, 48);  // C3
    EXPECT_EQ(p.notes[1].midi, 43);  // its fifth below, G2
    EXPECT_EQ(p.notes[2].midi, 55);  // G3 on the first half of bar two
    EXPECT_EQ(p.notes[3].midi, 45);  // D3's fifth below, A2, on the second half
    EXPECT_DOUBLE_EQ(p.notes[3].beat, 6.0);
}

TEST(Sfxgen, SourceMistakesAreErrorsNotSilence) {
    const json lib = {{"instruments", {{"x", {{"wave", "sine"}}}}}};
    struct Case {
        const char* what;
        json src;
    } cases[] = {
        {"short bar",
         {{"tempo", 120},
          {"patterns", {{"p", {{"inst", "x"}, {"notes", "C4 C4 C4 | C4 C4 C4 C4 C4 C4 C4 C4"}}}}},
          {"arrangement", {{{"play", {"p"}}}}}}},
        {"tie after a rest",
         {{"tempo", 120},
          {"patterns", {{"p", {{"inst", "x"}, {"notes", ". - . . . . . ."}}}}},
          {"arrangement", {{{"play", {"p"}}}}}}},
        {"unknown drum step",
         {{"tempo", 120},
          {"patterns", {{"p", {{"div", 1}, {"drums", {{"x", "x.y."}}}}}}},
          {"arrangement", {{{"play", {"p"}}}}}}},
        {"unknown pattern",
         {{"tempo", 120},
          {"patterns", {{"p", {{"div", 1}, {"drums", {{"x", "x..."}}}}}}},
          {"arrangement", {{{"play", {"q"}}}}}}},
        {"unknown instrument", {{"notes", {{{"t", 0}, {"inst", "y"}}}}}},
        {"misspelt key", {{"notes", {{{"t", 0}, {"inst", "x"}, {"duration", 1}}}}}},
        {"misspelt layer key",
         {{"instruments", {{"z", {{"wave", "sine"}, {"evn", json::object()}}}}},
          {"notes", {{{"inst", "z"}}}}}},
        {"unknown wave", {{"instruments", {{"z", {{"wave", "sinus"}}}}}, {"notes", {{{"inst", "z"}}}}}},
        {"no headroom", {{"peak_db", 0}, {"notes", {{{"inst", "x"}}}}}},
        {"louder than any sound should be", {{"loudness_lufs", 0}, {"notes", {{{"inst", "x"}}}}}},
        {"loop without length", {{"loop", true}, {"notes", {{{"inst", "x"}}}}}},
    };
    for (const Case& c : cases) EXPECT_THROW(sfx::parseClip(lib, c.src, "t"), sfx::SourceError) << c.what;
}

sfx::Clip clipOf(const json& src) {
    const json lib = {
        {"instruments",
         {{"tone", {{"wave", "sine"}, {"env", {{"a", 0.01}, {"d", 0.1}, {"s", 0.8}, {"r", 0.3}}}}},
          {"hum", {{"wave", "saw"}, {"env", {{"a", 0.01}, {"s", 1}, {"r", 0.05}}}}}}}};
    return sfx::parseClip(lib, src, "t");
}

TEST(Sfxgen, FoldedLoopCarriesTheLastNoteIntoTheStart) {
    // The last note rings past the loop end; on repeat that ring must sound over the start.
    json src = {{"tempo", 120},
                {"loop", true},
                {"peak_db", -1},
                {"patterns", {{"p", {{"inst", "tone"}, {"div", 1}, {"notes", ". . . A4"}}}}},
                {"arrangement", {{{"play", {"p"}}}}}};
    sfx::Audio a = sfx::render(clipOf(src));
    ASSERT_EQ(a.frames(), std::size_t(2 * sfx::kRate));  // one bar at 120 bpm
    double startEnergy = 0;
    for (std::size_t i = 0; i < 2205; ++i) startEnergy += a.samples[i] * a.samples[i];
    EXPECT_GT(startEnergy, 1.0) << "release tail not folded to the start";
    EXPECT_LT(std::abs(a.samples.front() - a.samples.back()), 0.1);
}

TEST(Sfxgen, CrossfadedLoopRunsOnAcrossTheSeam) {
    json src = {{"loop", true},
                {"loop_mode", "crossfade"},
                {"length", 0.5},
                {"crossfade", 0.1},
                {"notes", {{{"t", 0}, {"inst", "hum"}, {"freq", 100}, {"dur", 0.7}}}}};
    sfx::Audio a = sfx::render(clipOf(src));
    ASSERT_EQ(a.frames(), std::size_t(sfx::kRate / 2));
    // 100 Hz fits the loop a whole number of times, so the seam continues the wave exactly.
    const float seam = std::abs(a.samples.front() - a.samples.back());
    float largestStep = 0;
    for (std::size_t i = 1; i < a.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(a.samples[i] - a.samples[i - 1]));
    EXPECT_LE(seam, largestStep);
    EXPECT_GT(std::abs(a.samples[10]), 0.05f) << "the attack of the first note must not show at the seam";
}

TEST(Sfxgen, OneShotIsBroughtToItsLoudnessAndFaded) {
    json src = {{"peak_db", -1}, {"notes", {{{"t", 0}, {"inst", "tone"}, {"note", "A4"}, {"dur", 0.2}}}}};
    sfx::Audio a = sfx::render(clipOf(src));
    float peak = 0;
    for (float v : a.samples) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(sfx::integratedLoudness(a.samples, 1, sfx::kRate), sfx::kEffectLoudness, 0.2);
    EXPECT_LE(20 * std::log10(peak), -1.0 + 0.01);
    EXPECT_FLOAT_EQ(a.samples.front(), 0.0f);
    EXPECT_LT(std::abs(a.samples.back()), 1e-4f);
    // Ends where the release does, not seconds later.
    EXPECT_LT(double(a.frames()) / sfx::kRate, 0.2 + 0.3 + 0.05);
}

TEST(Sfxgen, LoudnessReadsAsTheStandardMeterDoes) {
    // A 997 Hz sine at −20 dBFS peak in one channel reads −23.0 LUFS (BS.1770's calibration);
    // a short one (under one gating block) the same, and silence reads as nothing.
    for (double seconds : {3.0, 0.25}) {
        std::vector<float> sine(std::size_t(seconds * sfx::kRate));
        for (std::size_t i = 0; i < sine.size(); ++i)
            sine[i] = float(0.1 * std::sin(2 * M_PI * 997.0 * double(i) / sfx::kRate));
        EXPECT_NEAR(sfx::integratedLoudness(sine, 1, sfx::kRate), -23.0, 0.15) << seconds << " s";
    }
    EXPECT_LT(sfx::integratedLoudness(std::vector<float>(sfx::kRate, 0.0f), 1, sfx::kRate), -70.0);
}

TEST(Sfxgen, APeakyClipReachesItsLoudnessUnderTheCeiling) {
    // A sharp click before a quiet tone: a plain gain to the loudness would clip the click, so
    // the limiter holds it, and the source's own loudness is honoured.
    json src = {{"peak_db", -1},
                {"loudness_lufs", -12},
                {"instruments", {{"click", {{"wave", "noise"}, {"env", {{"a", 0.0005}, {"d", 0.004}, {"s", 0}, {"r", 0.002}}}}}}},
                {"notes",
                 {{{"t", 0}, {"inst", "click"}, {"dur", 0.01}},
                  {{"t", 0.02}, {"inst", "tone"}, {"note", "A4"}, {"dur", 0.6}, {"vel", 0.05}}}}};
    sfx::Audio a = sfx::render(clipOf(src));
    float peak = 0;
    for (float v : a.samples) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(sfx::integratedLoudness(a.samples, 1, sfx::kRate), -12.0, 0.3);
    EXPECT_LE(20 * std::log10(peak), -1.0 + 0.01);
}

}  // namespace
