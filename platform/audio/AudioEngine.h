#pragma once
// The audio device behind every source. Windowed runs play on the default OpenAL device; headless
// runs and tests render into memory through OpenAL Soft's loopback device, one frame's worth of
// samples per frame of the main loop (sampleRate × unscaled frame time), so playback follows the
// frame clock exactly and tests can listen to what was mixed.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class AudioDeviceKind { Default, Loopback };

struct AudioEngineOptions {
    AudioDeviceKind device = AudioDeviceKind::Loopback;
    int sampleRate = 44100;
    // Loopback only: render along with the main loop's frames. Off, only RenderLoopback advances playback.
    bool renderWithFrames = true;
};

class AudioEngine {
public:
    static constexpr int kChannels = 2;  // the mix is always stereo

    // A fresh run of the app's audio: opens the device (a default device that cannot be opened falls
    // back to the loopback, silent), hooks into the frame and sets the mixer to its asset values.
    // Starting again closes the old device first.
    static bool Start(const AudioEngineOptions& options = {});
    // Stops every voice, frees device buffers and closes the device. Also runs at exit.
    static void Shutdown();
    // Sources that play before anyone started the engine get a silent loopback one.
    static bool EnsureStarted();

    static bool Running();
    static bool IsLoopback();
    static int SampleRate();
    static const std::string& DeviceName();

    // Loopback: mixes `frames` sample frames now and returns them interleaved (L, R, L, R, …).
    // Empty on a real device.
    static std::vector<float> RenderLoopback(int frames);
    // Keeps what the frame-driven render mixes, for tests to take.
    static void SetCapture(bool on);
    static std::vector<float> TakeCapture();
    static int64_t FramesRendered();  // by the frame-driven render and RenderLoopback together

    // Pushes every source's volume, pitch, loop and group gain to its voices and frees voices that
    // finished. Runs once a frame; exposed for RenderLoopback and the mixer.
    static void Sync();
    static void ApplyGains();
    static int ActiveVoices();  // sources and one-shots sounding or paused on the device

    // Engine only.
    static uint64_t Generation();  // changes each time a device is opened
};

}  // namespace platform
