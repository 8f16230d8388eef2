#pragma once
// Pictures decoded side by side on helper threads while a screen builds: a sprite found while the
// decoder runs is decoded at once, so its first draw only turns the surface into a texture. The
// first screen's big backdrop then decodes while the rest of the screen builds and the pictures
// of one screen decode side by side rather than one after another. Internal to
// rendering; off (and without threads) in headless runs.
#include <cstdint>

struct SDL_Surface;

namespace platform {
class Sprite;
}

namespace platform::render {

class PictureDecoder {
public:
    // Starts taking pictures (a window opened); `threads` 0 picks by the processor's cores.
    static void Start(int threads = 0);
    // Stops the threads and frees what nobody took (the window closed).
    static void Stop();
    static bool Running();
    // Pictures are taken while a screen builds and draws its first frames (armed), not later:
    // a picture changed every frame would otherwise decode again each time.
    static void Arm(bool on);
    // Queues the picture of a sprite drawn from a file; nothing when stopped, not armed, already
    // queued, or when the pictures held would pass 12 MB of pixels.
    static void Queue(const Sprite* s);
    // The decoded picture (RGBA32) of a queued sprite, waiting for it if a helper holds it, or
    // decoding it here if none has begun; the caller frees it. Null when not queued or unreadable
    // (the caller then loads it itself and says why).
    static SDL_Surface* Take(const Sprite* s);
    // Frees the pictures queued but not taken (a screen's first frames did not draw them).
    static int DropUntaken();
    static int Held();  // queued or decoded, not yet taken
};

}  // namespace platform::render
