/*
 * Fills a temporary folder with fonts, one small picture and a manifest, then points BRUM_ASSETS
 * at it. AssetDir() does the work in the initialiser of a static, so it happens once per process
 * and later calls return the same path. The static g_cleanup makes its call at program start and
 * removes the folder at exit.
 */
#include "RenderFixture.h"

#include <fstream>

#include "platform/render/Screenshot.h"

namespace rendertest {

std::filesystem::path AssetDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("brum-render-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d / "art/test");
        std::filesystem::create_directories(d / "fonts");
        std::error_code ec;
        // A failed font copy only sets ec, so it does not throw and stop the program here.
        for (const char* f : {"Andika-Regular.ttf", "Andika-Bold.ttf"})
            std::filesystem::copy_file(std::filesystem::path(BRUM_ASSET_DIR) / "fonts" / f, d / "fonts" / f, ec);
        // A 4 × 2 picture: left half red, right half blue.
        platform::render::FrameImage img;
        img.width = 4;
        img.height = 2;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                bool red = x < 2;
                img.rgba.insert(img.rgba.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
            }
        img.SavePng(d / "art/test/redblue.png");
        // Besides the good entry, three are odd on purpose: one names a file that is not written,
        // one has no size, one has a negative ppu.
        std::ofstream(d / "art/manifest.json") << R"({"sprites": {
            "test/redblue": {"file": "test/redblue.png", "w": 4, "h": 2, "pivot": [0, 0], "ppu": 2, "border": [1, 0, 1, 0]},
            "test/gone": {"file": "test/gone.png", "w": 8, "h": 8, "pivot": [0.5, 0.5], "ppu": 8, "border": [0, 0, 0, 0]},
            "test/nosize": {"file": "test/redblue.png", "pivot": [0.5, 0.5], "ppu": 8},
            "test/badppu": {"file": "test/redblue.png", "w": 4, "h": 2, "ppu": -3}
        }})";
        setenv("BRUM_ASSETS", d.c_str(), 1);
        return d;
    }();
    return dir;
}

namespace {
// Before any test asks for an asset, and gone after the run.
struct Cleanup {
    Cleanup() { AssetDir(); }
    // The path static was finished inside Cleanup's constructor, so it is destroyed after
    // g_cleanup and is still valid here.
    ~Cleanup() {
        std::error_code ec;
        std::filesystem::remove_all(AssetDir(), ec);
    }
} g_cleanup;
}  // namespace

}  // namespace rendertest
