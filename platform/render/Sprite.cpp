/*
 * Keeps one library of sprites by name and hands out plain pointers into it. Find returns a sprite
 * already there, else builds one from the manifest, which is read on first need, else a
 * placeholder. Create registers sprites made from pixels, and the built-in white square and dot go
 * through it. The library owns them all: replaced or reset sprites are retired, not freed, so
 * pointers last until the process ends. Nothing here locks, so calls belong on one thread.
 */
#include "platform/render/Sprite.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// The defaults stand for whatever an entry omits, except the size: an entry without a positive
// width and height is not stored.
struct ManifestEntry {
    std::string file;
    int w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
    float ppu = 100;
    SpriteBorder border;
};

struct Library {
    bool manifestRead = false;
    std::map<std::string, ManifestEntry> manifest;
    std::map<std::string, std::unique_ptr<Sprite>> sprites;
    std::vector<std::unique_ptr<Sprite>> retired;  // replaced by Create: old pointers stay valid
};

// Built on first use, so it also works when called while other static objects are being set up.
Library& Lib() {
    static Library lib;
    return lib;
}

// Ids start at 1 and are not reused, so anything keyed by uid can tell a replacement from the old
// sprite of the same name.
uint64_t NextUid() {
    static uint64_t n = 0;
    return ++n;
}

// A missing or wrongly typed value gives the fallback, where a plain get would throw.
float Num(const nlohmann::json& j, float fallback) { return j.is_number() ? j.get<float>() : fallback; }

void ReadManifest() {
    Library& lib = Lib();
    if (lib.manifestRead) return;
    // Set before reading, so a missing or broken manifest is not opened again at each lookup;
    // ResetLibrary allows another try.
    lib.manifestRead = true;
    auto path = AssetPath("art/manifest.json");
    std::ifstream in(path);
    if (!in) {
        Log::WarningOnce("sprite-manifest", "no sprite manifest at " + path.string());
        return;
    }
    // Read whole, then parsed: parsing straight from the stream is several times slower at start-up.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The `false` turns exceptions off: bad JSON comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::WarningOnce("sprite-manifest", "the sprite manifest " + path.string() + " is not readable");
        return;
    }
    auto dir = path.parent_path();
    for (auto& [name, e] : doc["sprites"].items()) {
        if (!e.is_object() || !e.contains("file") || !e["file"].is_string()) continue;
        ManifestEntry m;
        // File names are relative to the manifest's own folder: "a.png" becomes art/a.png under
        // the asset path.
        m.file = (dir / e["file"].get<std::string>()).string();
        m.w = static_cast<int>(Num(e.value("w", nlohmann::json()), 0));
        m.h = static_cast<int>(Num(e.value("h", nlohmann::json()), 0));
        if (e.contains("pivot") && e["pivot"].is_array() && e["pivot"].size() == 2)
            m.pivot = {Num(e["pivot"][0], 0.5f), Num(e["pivot"][1], 0.5f)};
        m.ppu = Num(e.value("ppu", nlohmann::json()), 100);
        // Written as a negated test so that NaN fails too. Pixels are divided by this value to get
        // world units, so it must be positive and finite.
        if (!(m.ppu > 0) || !std::isfinite(m.ppu)) m.ppu = 100;
        if (e.contains("border") && e["border"].is_array() && e["border"].size() == 4)
            m.border = {Num(e["border"][0], 0), Num(e["border"][1], 0), Num(e["border"][2], 0), Num(e["border"][3], 0)};
        // The size must come from the manifest because Find builds the sprite without opening its
        // picture.
        if (m.w <= 0 || m.h <= 0) continue;
        lib.manifest[name] = std::move(m);
    }
}

// Opaque RGBA pixels of one colour; 64×64 takes 16,384 bytes.
std::vector<uint8_t> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = 255;
    }
    return px;
}

}  // namespace

// An empty `file` marks a sprite whose pixels are in `rgba`; one from the manifest has a file and
// no pixels. Each construction takes a new uid, even for a name used before.
Sprite::Sprite(std::string name, std::string file, int w, int h, Vec2 pivot, float ppu, SpriteBorder border,
               std::vector<uint8_t> rgba, bool placeholder)
    : name_(std::move(name)), file_(std::move(file)), w_(w), h_(h), pivot_(pivot), ppu_(ppu > 0 ? ppu : 100),
      border_(border), rgba_(std::move(rgba)), placeholder_(placeholder), uid_(NextUid()) {}

const Sprite* Sprite::Find(const std::string& name) {
    Library& lib = Lib();
    // The library is searched before the manifest, so a sprite made by Create wins over a manifest
    // entry of the same name.
    if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return it->second.get();
    ReadManifest();
    std::unique_ptr<Sprite> s;
    if (auto it = lib.manifest.find(name); it != lib.manifest.end()) {
        const ManifestEntry& m = it->second;
        s = std::make_unique<Sprite>(name, m.file, m.w, m.h, m.pivot, m.ppu, m.border, std::vector<uint8_t>{}, false);
    } else {
        // Missing art must show, not crash: a magenta square of one world unit.
        Log::WarningOnce("sprite:" + name, "missing sprite \"" + name + "\": drawn as a magenta placeholder");
        s = std::make_unique<Sprite>(name, "", 64, 64, Vec2{0.5f, 0.5f}, 64, SpriteBorder{}, Solid(64, 64, 255, 0, 255),
                                     true);
    }
    // The pointer is taken before ownership moves into the library. Placeholders are stored as
    // well, so later lookups return the same one; whoever holds it keeps the magenta square even
    // if Create supplies the name later.
    const Sprite* out = s.get();
    lib.sprites[name] = std::move(s);
    return out;
}

bool Sprite::Exists(const std::string& name) {
    Library& lib = Lib();
    // A placeholder counts as missing, so the answer is the same before and after a failed Find.
    // Asking does not create a sprite.
    if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return !it->second->isPlaceholder();
    ReadManifest();
    return lib.manifest.count(name) > 0;
}

const Sprite* Sprite::Create(const std::string& name, int w, int h, std::vector<uint8_t> rgba, Vec2 pivot, float ppu,
                             SpriteBorder border) {
    Library& lib = Lib();
    // The pixel count must match exactly: 4×4 needs 64 bytes. Otherwise a single magenta pixel
    // takes the name, and the caller still gets a usable pointer.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * h * 4) {
        Log::Warning("sprite \"" + name + "\" made with the wrong number of pixels");
        w = h = 1;
        rgba = Solid(1, 1, 255, 0, 255);
    }
    auto s = std::make_unique<Sprite>(name, "", w, h, pivot, ppu, border, std::move(rgba), false);
    const Sprite* out = s.get();
    // Holders of the old pointer go on seeing the old picture; only a new lookup by name returns
    // the replacement.
    if (auto it = lib.sprites.find(name); it != lib.sprites.end()) lib.retired.push_back(std::move(it->second));
    lib.sprites[name] = std::move(s);
    return out;
}

const Sprite* Sprite::White() {
    static const std::string name = "builtin/white";
    Library& lib = Lib();
    if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return it->second.get();
    // Four pixels at 4 pixels per unit make a square of one world unit, so a renderer's scale is
    // its size.
    return Create(name, 4, 4, Solid(4, 4, 255, 255, 255), {0.5f, 0.5f}, 4);
}

const Sprite* Sprite::Dot() {
    static const std::string name = "builtin/dot";
    Library& lib = Lib();
    if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return it->second.get();
    const int n = 32;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples pixel centres on a scale of -1 to 1: x = 0 gives -0.96875 and x = 31 gives
            // +0.96875, so the dot is symmetric.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // Solid out to two thirds of the radius, then fading evenly to the rim: d = 0.5 gives
            // 1.5, clamped to 1, and d = 0.9 gives 0.3. In the corners d passes 1 and the negative
            // result is clamped to 0.
            float a = mathf::Clamp01((1.f - d) * 3.f);
            uint8_t* p = &px[(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    return Create(name, n, n, std::move(px), {0.5f, 0.5f}, n);
}

void Sprite::ResetLibrary() {
    Library& lib = Lib();
    lib.manifestRead = false;
    lib.manifest.clear();
    // Built-in and created sprites are retired too. White and Dot rebuild themselves when next
    // asked for, but other created sprites must be made again, or Find falls back to the manifest
    // or a placeholder.
    for (auto& [n, s] : lib.sprites) lib.retired.push_back(std::move(s));
    lib.sprites.clear();
}

}  // namespace platform
