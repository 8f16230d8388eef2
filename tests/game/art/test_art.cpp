// Checks on the built art: the catalogue and the pictures agree, every picture is a proper
// cut-out of the size the game expects, and the rasteriser reads its conventions correctly.
#include "tools/art/Raster.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The open check is there for the message: parsing a stream that failed to open would also throw,
// but without naming the path.
json loadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return json::parse(in);
}

// Parsed on the first call and shared by the tests after it. If loading throws, the static stays
// uninitialised and the next call tries again.
const json& cars() {
    static const json j = loadJson(ART_CARS);
    return j;
}
const json& manifest() {
    static const json j = loadJson(ART_MANIFEST);
    return j;
}
const json& sprites() { return manifest().at("sprites"); }

// A loaded PNG plus the sprite's facts, with lookups in world units.
struct Picture {
    // Copies of a Picture share one surface, and the last copy to go frees it through the deleter
    // given in load().
    std::shared_ptr<cairo_surface_t> surf;
    // The stride is in bytes and belongs to cairo; step from row to row with it, not with 4 * w.
    int w = 0, h = 0, stride = 0;
    double pivotX = 0.5, pivotY = 0.5, ppu = 100;

    // There is no bounds check, so x and y must lie inside the picture. A pixel is one native
    // 32-bit word with alpha in the top byte and colours premultiplied by it. The row offset is
    // widened before the multiplication so that it cannot overflow an int.
    uint32_t px(int x, int y) const {
        auto* row = cairo_image_surface_get_data(surf.get()) + static_cast<ptrdiff_t>(y) * stride;
        return reinterpret_cast<const uint32_t*>(row)[x];
    }
    int alpha(int x, int y) const { return static_cast<int>(px(x, y) >> 24); }
    // Alpha at a point given in world units from the pivot (y up); outside the picture is clear.
    int alphaAt(double wx, double wy) const {
        // On a 320 × 170 picture with a centred pivot and 100 pixels per unit, the point (0.505,
        // -0.255) gives x = floor(160 + 50.5) = 210 and y = floor(85 + 25.5) = 110. The floor
        // matters at the left and top edges: a plain cast would turn -0.3 into 0 and read a pixel
        // for a point that is outside.
        int x = static_cast<int>(std::floor(pivotX * w + wx * ppu));
        int y = static_cast<int>(std::floor((1 - pivotY) * h - wy * ppu));
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return alpha(x, y);
    }
};

// File names in the manifest are relative to the manifest's own folder. A name it does not list
// throws from at(), and so does an entry lacking one of the facts read here.
Picture load(const std::string& name) {
    const json& info = sprites().at(name);
    fs::path file = fs::path(ART_MANIFEST).parent_path() / info.at("file").get<std::string>();
    Picture p;
    p.surf.reset(cairo_image_surface_create_from_png(file.string().c_str()), &cairo_surface_destroy);
    // Cairo does not return null on failure but a surface in an error state, so the status is the
    // thing to check before its size or pixels are used.
    if (cairo_surface_status(p.surf.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot load " + file.string());
    // Cairo wants a flush before its pixel memory is read directly.
    cairo_surface_flush(p.surf.get());
    p.w = cairo_image_surface_get_width(p.surf.get());
    p.h = cairo_image_surface_get_height(p.surf.get());
    p.stride = cairo_image_surface_get_stride(p.surf.get());
    p.pivotX = info.at("pivot")[0].get<double>();
    p.pivotY = info.at("pivot")[1].get<double>();
    p.ppu = info.at("ppu").get<double>();
    return p;
}

// Names come out as A and B for each truck, then wheels, then antennas, with no removal of
// duplicates. The counts checked below make that 350 + 64 + 64 = 478 names.
std::vector<std::string> catalogueSprites() {
    std::vector<std::string> names;
    for (const auto& c : cars().at("cars")) {
        names.push_back(c.at("spriteA").get<std::string>());
        names.push_back(c.at("spriteB").get<std::string>());
    }
    for (const auto& w : cars().at("wheels")) names.push_back(w.get<std::string>());
    for (const auto& a : cars().at("antennas")) names.push_back(a.get<std::string>());
    return names;
}

// The format must hold exactly one int conversion: "trucks/truck_%03d_a" with 7 gives
// "trucks/truck_007_a". Results longer than 63 characters would be cut.
std::string numbered(const char* fmt, int i) {
    char b[64];
    std::snprintf(b, sizeof b, fmt, i);
    return b;
}

TEST(ArtCatalogue, HasEveryTruckWheelAndAntennaUnderItsName) {
    const json& c = cars();
    // These are assertions rather than expectations because the loops below index up to these
    // counts, and reading past the end of a const json array is undefined behaviour.
    ASSERT_EQ(c.at("cars").size(), 175u);
    ASSERT_EQ(c.at("wheels").size(), 64u);
    ASSERT_EQ(c.at("antennas").size(), 64u);
    std::set<std::string> names, families;
    for (int i = 0; i < 175; ++i) {
        const json& car = c["cars"][i];
        EXPECT_EQ(car.at("spriteA"), numbered("trucks/truck_%03d_a", i));
        EXPECT_EQ(car.at("spriteB"), numbered("trucks/truck_%03d_b", i));
        EXPECT_TRUE(names.insert(car.at("name").get<std::string>()).second) << "two trucks named " << car["name"];
        // The last truck is left out, so its own family cannot help to reach the minimum of
        // twelve.
        if (i < 174) families.insert(car.at("family").get<std::string>());
    }
    EXPECT_EQ(c["cars"][174].at("family"), "prize") << "the event prize truck is index 174";
    EXPECT_GE(families.size(), 12u);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(c["wheels"][i], numbered("wheels/wheel_%02d", i));
        EXPECT_EQ(c["antennas"][i], numbered("antennas/antenna_%02d", i));
    }
    EXPECT_EQ(c.at("bodySize"), json({3.2, 1.7}));
    // The json library turns a braced list of pairs into an object only if each pair starts with a
    // string, so this is an array of two [x, y] arrays.
    EXPECT_EQ(c.at("wheelOffset"), json({{-1.05, -0.75}, {1.05, -0.75}}));
    EXPECT_EQ(c.at("wheelRadius"), 0.5);
}

TEST(ArtManifest, EveryPictureMatchesItsEntry) {
    // Covers all art, hand-drawn scenery included.
    ASSERT_FALSE(sprites().empty());
    for (auto it = sprites().begin(); it != sprites().end(); ++it) {
        SCOPED_TRACE(it.key());
        const json& info = it.value();
        EXPECT_EQ(info.at("file").get<std::string>(), it.key() + ".png");
        Picture p = load(it.key());
        // Cairo loads a PNG without alpha as RGB24, where the top byte carries no meaning, so the
        // ink check below relies on this format.
        EXPECT_EQ(cairo_image_surface_get_format(p.surf.get()), CAIRO_FORMAT_ARGB32) << "no alpha channel";
        EXPECT_EQ(p.w, info.at("w").get<int>());
        EXPECT_EQ(p.h, info.at("h").get<int>());
        EXPECT_GT(p.ppu, 0);
        ASSERT_EQ(info.at("border").size(), 4u);
        bool anyInk = false;
        // Both loop conditions look at anyInk, so the scan ends at the first pixel that is not
        // fully clear.
        for (int y = 0; y < p.h && !anyInk; ++y)
            for (int x = 0; x < p.w && !anyInk; ++x) anyInk = p.alpha(x, y) > 0;
        EXPECT_TRUE(anyInk) << "empty picture";
    }
}

TEST(ArtManifest, CatalogueSpritesAreBuiltCutOuts) {
    for (const std::string& name : catalogueSprites()) {
        SCOPED_TRACE(name);
        // Stops here with a readable message, as load() would throw on a name the manifest lacks.
        ASSERT_TRUE(sprites().contains(name)) << "not in the manifest";
        Picture p = load(name);
        int clear = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) clear += p.alpha(x, y) == 0;
        // More than a twentieth of the pixels must be fully clear: a 640 × 340 picture has 217600
        // pixels and needs over 10880 clear ones. The upper bound then fails a picture with
        // nothing on it.
        EXPECT_GT(clear, p.w * p.h / 20) << "a cut-out needs a transparent surround";
        EXPECT_LT(clear, p.w * p.h) << "empty picture";
    }
}

// Takes the first and last number of each family as samples and compares sizes in world units.
TEST(ArtManifest, FamiliesHaveTheSizesAndPivotsThePhysicsUses) {
    struct Case {
        std::string name;
        double worldW, worldH, pivotX, pivotY;
    };
    const Case cases[] = {
        {"trucks/truck_000_a", 3.2, 1.7, 0.5, 0.5}, {"trucks/truck_174_b", 3.2, 1.7, 0.5, 0.5},
        {"wheels/wheel_00", 1.0, 1.0, 0.5, 0.5},    {"wheels/wheel_63", 1.0, 1.0, 0.5, 0.5},
        {"antennas/antenna_00", 0.5, 1.0, 0.5, 0.0}, {"antennas/antenna_63", 0.5, 1.0, 0.5, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p = load(c.name);
        // World size is pixels divided by pixels per unit, so 640 × 340 at 200 and 320 × 170 at
        // 100 both pass as 3.2 × 1.7. Art can be rebuilt at another resolution as long as ppu
        // changes with it.
        EXPECT_NEAR(p.w / p.ppu, c.worldW, 1e-6);
        EXPECT_NEAR(p.h / p.ppu, c.worldH, 1e-6);
        EXPECT_DOUBLE_EQ(p.pivotX, c.pivotX);
        EXPECT_DOUBLE_EQ(p.pivotY, c.pivotY);
    }
}

TEST(ArtTrucks, WheelWellsAreLeftEmpty) {
    // Points inside each wheel, clear of the tyre's edge: the body must not paint over them.
    const double probes[][2] = {{0, 0}, {0, 0.3}, {-0.3, 0.15}, {0.3, 0.15}, {-0.2, -0.05}, {0.2, -0.05}};
    for (const auto& car : cars().at("cars")) {
        for (const char* key : {"spriteA", "spriteB"}) {
            std::string name = car.at(key).get<std::string>();
            Picture p = load(name);
            for (const auto& o : cars().at("wheelOffset"))
                for (const auto& d : probes) {
                    // Wheel offsets and probes are both in world units from the body's pivot: the
                    // wheel at (1.05, -0.75) with probe (-0.3, 0.15) samples (0.75, -0.6). The
                    // farthest probe is about 0.34 from the wheel's centre, within its 0.5 radius.
                    // The lowest point is y = -0.8, still on a body 1.7 high with a centred pivot;
                    // that matters because a point off the picture reads as clear and would pass.
                    double x = o[0].get<double>() + d[0], y = o[1].get<double>() + d[1];
                    EXPECT_EQ(p.alphaAt(x, y), 0) << name << " covers its wheel at (" << x << ", " << y << ")";
                }
        }
    }
}

TEST(ArtTrucks, AntennaMountSitsOnTheRoofLine) {
    // Just under the mount is the truck's outline, a little above it is open sky.
    for (const auto& car : cars().at("cars")) {
        double mx = car.at("antennaPos")[0].get<double>(), my = car.at("antennaPos")[1].get<double>();
        for (const char* key : {"spriteA", "spriteB"}) {
            std::string name = car.at(key).get<std::string>();
            Picture p = load(name);
            // World y points up, so subtracting goes down into the body. At 200 pixels per unit
            // the two samples lie 4 pixels below the mount and 16 above it. The limits of 200 and
            // 30, instead of 255 and 0, leave room for partly covered edge pixels.
            EXPECT_GT(p.alphaAt(mx, my - 0.02), 200) << name << ": nothing under the antenna mount";
            EXPECT_LT(p.alphaAt(mx, my + 0.08), 30) << name << ": the mount is buried inside the body";
        }
    }
}

TEST(ArtTrucks, BlinkPictureDiffersAndEveryTruckLooksItsOwn) {
    std::map<std::string, std::string> seen; // picture bytes -> sprite
    for (const auto& car : cars().at("cars")) {
        Picture a = load(car.at("spriteA").get<std::string>());
        Picture b = load(car.at("spriteB").get<std::string>());
        // The loop below reads b with a's bounds, so a size mismatch has to end the test first.
        ASSERT_EQ(a.w, b.w);
        ASSERT_EQ(a.h, b.h);
        int differ = 0;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) differ += a.px(x, y) != b.px(x, y);
        EXPECT_GT(differ, 500) << car["spriteB"] << " hardly differs from picture A: no visible blink";
        // The length is passed explicitly because pixel data contains zero bytes. The whole
        // picture serves as the key, so two trucks match only if their bytes are identical, and A
        // pictures are compared with other A pictures.
        std::string bytes(reinterpret_cast<const char*>(cairo_image_surface_get_data(a.surf.get())),
                          static_cast<size_t>(a.stride) * a.h);
        // When the key exists, emplace keeps the old entry, so the iterator leads to the earlier
        // truck that the message names.
        auto [it, fresh] = seen.emplace(bytes, car.at("spriteA").get<std::string>());
        EXPECT_TRUE(fresh) << car["spriteA"] << " is identical to " << it->second;
    }
}

TEST(ArtWheels, AreRoundAndDistinct) {
    std::set<std::string> seen;
    for (const auto& w : cars().at("wheels")) {
        Picture p = load(w.get<std::string>());
        SCOPED_TRACE(w.get<std::string>());
        // Corners outside the tyre are clear; the hub and the tread ring are solid.
        EXPECT_EQ(p.alphaAt(-0.48, 0.48), 0);
        // Both corner points are about 0.68 from the centre, outside a tyre of radius 0.5, while
        // the 0.42 used below is inside it.
        EXPECT_EQ(p.alphaAt(0.48, -0.48), 0);
        EXPECT_EQ(p.alphaAt(0, 0), 255);
        EXPECT_EQ(p.alphaAt(0.42, 0), 255);
        EXPECT_EQ(p.alphaAt(0, -0.42), 255);
        std::string bytes(reinterpret_cast<const char*>(cairo_image_surface_get_data(p.surf.get())),
                          static_cast<size_t>(p.stride) * p.h);
        EXPECT_TRUE(seen.insert(bytes).second) << "same picture as another wheel set";
    }
}

TEST(ArtAntennas, StandOnTheirMountPoint) {
    // The pivot is the bottom centre: the base must touch it, or antennas float above the roof.
    for (size_t i = 0; i < cars().at("antennas").size(); ++i) {
        std::string name = cars()["antennas"][i].get<std::string>();
        // Loading comes before the skip, so the first antenna must still have a readable picture.
        Picture p = load(name);
        if (i == 0) continue; // the "no antenna" icon is a picture for lists, not a pole
        // The sample sits slightly above the base because, with the pivot at the bottom, height 0
        // maps to row h, which is off the picture and reads as clear.
        EXPECT_GT(p.alphaAt(0, 0.02), 200) << name;
        EXPECT_GT(p.alphaAt(0, 0.3), 200) << name << ": no pole above the base";
    }
}

// --- the rasteriser's conventions --------------------------------------------------------

TEST(ArtRaster, ReadsRootAttributesWithDefaults) {
    struct Case {
        const char* svg;
        double px, py, ppu, scale;
        bool hasBorder;
    };
    // The first row pins the defaults: pivot 0.5,0.5, 100 pixels per unit, scale 2 and no border.
    // Later rows set a few attributes and expect the others to keep those values. They also cover
    // a prolog and a comment before the root, single quotes, and spaces around numbers.
    const Case cases[] = {
        {R"(<svg width="10" height="10"/>)", 0.5, 0.5, 100, 2, false},
        {R"(<?xml version="1.0"?><!-- a note --><svg data-pivot="0.5,0" data-ppu="64" width="1" height="1"/>)", 0.5, 0, 64, 2, false},
        {R"(<svg data-pivot=" 0.25 , 1 " data-scale='3' width="1" height="1"/>)", 0.25, 1, 100, 3, false},
        {R"(<svg data-border="4,4,8,8" width="1" height="1"/>)", 0.5, 0.5, 100, 2, true},
        // Only the root element counts, and a longer attribute name is not the one asked for.
        {R"(<svg data-pivotx="1,1" width="1" height="1"><g data-ppu="5"/></svg>)", 0.5, 0.5, 100, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        art::SpriteFacts f = art::readFacts(c.svg);
        EXPECT_DOUBLE_EQ(f.pivot[0], c.px);
        EXPECT_DOUBLE_EQ(f.pivot[1], c.py);
        EXPECT_DOUBLE_EQ(f.ppu, c.ppu);
        EXPECT_DOUBLE_EQ(f.scale, c.scale);
        EXPECT_EQ(f.border.has_value(), c.hasBorder);
    }
}

TEST(ArtRaster, RejectsMalformedAttributes) {
    // Covers wrong counts, an item that is no number, an empty item, a zero or negative ppu, text
    // trailing a number, a negative border and a root that is not svg. Each must throw instead of
    // falling back to a default.
    const char* bad[] = {
        R"(<svg data-pivot="0.5" width="1" height="1"/>)",
        R"(<svg data-pivot="a,b" width="1" height="1"/>)",
        R"(<svg data-pivot="0.5,0.5,1" width="1" height="1"/>)",
        R"(<svg data-pivot="0.5,,0.5" width="1" height="1"/>)",
        R"(<svg data-ppu="0" width="1" height="1"/>)",
        R"(<svg data-ppu="-100" width="1" height="1"/>)",
        R"(<svg data-scale="2x" width="1" height="1"/>)",
        R"(<svg data-border="1,2,3" width="1" height="1"/>)",
        R"(<svg data-border="1,2,3,-4" width="1" height="1"/>)",
        R"(<html data-ppu="5"/>)",
    };
    for (const char* svg : bad) EXPECT_THROW(art::readFacts(svg), std::runtime_error) << svg;
}

TEST(ArtRaster, WritesScaledPictureAndFragment) {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("test_art_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" data-pivot="0,1" data-ppu="10" data-scale="3" data-border="2,3,4,5">)"
        R"(<rect x="0" y="0" width="15" height="20" fill="#ff0000"/></svg>)";
    // The folder was just removed and the test does not create "a" or "frag/a", so the call has to
    // make the missing folders itself.
    art::rasteriseToFiles(svg, (dir / "a/b.png").string(), (dir / "frag/a/b.json").string(), "a/b.png");
    json frag = loadJson((dir / "frag/a/b.json").string());
    EXPECT_EQ(frag.at("file"), "a/b.png");
    // Scale 3 multiplies what is measured in pixels: 30 × 20 becomes 90 × 60, ppu 10 becomes 30
    // and the border 2,3,4,5 becomes 6,9,12,15. The pivot is a fraction of the picture and stays.
    // The world width is therefore 3 units before and after, 30 / 10 and 90 / 30.
    EXPECT_EQ(frag.at("w"), 90);
    EXPECT_EQ(frag.at("h"), 60);
    EXPECT_EQ(frag.at("pivot"), json({0.0, 1.0}));
    EXPECT_EQ(frag.at("ppu"), 30);
    EXPECT_EQ(frag.at("border"), json({6, 9, 12, 15}));

    std::shared_ptr<cairo_surface_t> s(cairo_image_surface_create_from_png((dir / "a/b.png").string().c_str()),
                                       &cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_format(s.get()), CAIRO_FORMAT_ARGB32);
    ASSERT_EQ(cairo_image_surface_get_width(s.get()), 90);
    auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s.get()));
    // Divided by 4 because data points at 32-bit pixels while cairo counts bytes.
    int stride = cairo_image_surface_get_stride(s.get()) / 4;
    // The red rectangle covers columns 0 to 44 of the scaled picture, so column 10 is well inside
    // it and column 80 well outside.
    EXPECT_EQ(data[30 * stride + 10], 0xffff0000u) << "left half is the red rectangle";
    EXPECT_EQ(data[30 * stride + 80] >> 24, 0u) << "right half stays transparent";
    fs::remove_all(dir);
}

TEST(ArtRaster, BrokenSvgFailsLoudly) {
    fs::path out = fs::temp_directory_path() / ("test_art_bad_" + std::to_string(::getpid()) + ".png");
    EXPECT_THROW(art::rasterise("<svg width=\"10\" height=\"10\"><rect", out.string(), "broken"), std::runtime_error);
    // A failed run must leave no picture behind that a later step could take for a finished one.
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
