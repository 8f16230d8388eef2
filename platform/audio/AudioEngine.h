#pragma once
// The audio device behind every source. Windowed runs play on the default OpenAL device; headless
// runs and tests render into memory through OpenAL Soft's loopback device, one frame's worth of
// samples per frame of the main loop (sampleRate × unscaled frame time), so playback follows the
// frame clock exactly and tests can listen to what was mixed.
//
// OpenAL Soft wakes every system sound backend it knows on its first call, and one of them (JACK)
// takes a lock shared between processes that a killed run can leave held for ever. So the backends
// are named before that first call: none for the loopback, a chosen few for the speakers (or the
// player's own ALSOFT_DRIVERS). The speakers are opened on a helper thread; a device that has not
// answered within the open timeout is left behind and the game plays on silently.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class AudioDeviceKind { Default, Loopback };

// What a speaker opener hands back: an ALCdevice and its current-to-be ALCcontext, or nulls.
struct OpenedAudioDevice {
    void* device = nullptr;
    void* context = nullptr;
};

struct AudioEngineOptions {
    AudioDeviceKind device = AudioDeviceKind::Loopback;
    int sampleRate = 44100;
    // Loopback only: render along with the main loop's frames. Off, only RenderLoopback advances playback.
    bool renderWithFrames = true;
    // Default only: how long the speakers may take to open before the game goes on without sound.
    double openTimeoutSeconds = 3.0;
    // Default only: opens the speakers (on the helper thread). Empty: OpenAL's default device.
    std::function<OpenedAudioDevice()> openSpeakers;
};

// The backends OpenAL may use for a device kind: "null" (no system backend at all) for the
// loopback; the player's setting, else PulseAudio then ALSA, for the speakers.
std::string AudioBackendsFor(AudioDeviceKind kind, const char* playerSetting);

class AudioEngine {
public:
    static constexpr int kChannels = 2;  // the mix is always stereo

    // A fresh run of the app's audio: opens the device (a default device that cannot be opened falls
    // back to the loopback, silent), hooks into the frame and sets the mixer to its asset values.
    // Starting again closes the old device first.
    static bool Start(const AudioEngineOptions& options = {});
    // Start in two halves, so the speakers open while the caller does other work (the window):
    // BeginStart closes the old device and sets the speakers opening on their helper thread;
    // FinishStart waits for them (the open timeout counts from BeginStart) and does the rest.
    static void BeginStart(const AudioEngineOptions& options = {});
    static bool FinishStart();
    // Stops every voice, frees device buffers and closes the device. Also runs at exit.
    static void Shutdown();
    // Sources that play before anyone started the engine get a silent loopback one (none after the
    // speakers got stuck).
    static bool EnsureStarted();

    static bool Running();
    // The speakers never answered: no OpenAL call may be made again in this process (the helper
    // thread may still hold OpenAL's start-up), so the app ends without OpenAL's own teardown.
    static bool DeviceStuck();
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
