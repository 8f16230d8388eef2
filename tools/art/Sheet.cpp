/*
 * Picks entries from a sprite manifest, draws their PNGs with cairo onto one grid image and writes
 * that image as a PNG. Both sheet writers take the same path: load the manifest, choose what to
 * show, size the sheet from the count, fill the background, draw cell by cell and hand the surface
 * to save. Sprite files are opened relative to the manifest's folder. Surfaces free themselves
 * through their smart pointer, while the drawing context is a raw pointer that each writer
 * destroys just before saving.
 */
#include "tools/art/Sheet.h"

#include "tools/art/Raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace art {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// dir is the folder holding the manifest, and each sprite's "file" value is joined to it. sprites
// is keyed by sprite name.
struct Manifest {
    std::filesystem::path dir;
    nlohmann::json sprites;
};

// Malformed JSON or a missing "sprites" key throws out of here, before anything has been drawn.
Manifest loadManifest(const std::string& path) {
    Manifest m;
    m.dir = std::filesystem::path(path).parent_path();
    m.sprites = nlohmann::json::parse(readTextFile(path)).at("sprites");
    return m;
}

// Cairo reports a failed load through an error surface rather than a null pointer, so the status
// is what has to be tested. The wrapper still destroys that error surface when the exception
// leaves.
Surface loadPng(const std::filesystem::path& p) {
    Surface s(cairo_image_surface_create_from_png(p.string().c_str()), &cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot load " + p.string());
    return s;
}

// Throws if the manifest has no sprite of that name. The PNG is read from disk again on each call.
Surface spriteSurface(const Manifest& m, const std::string& name) {
    return loadPng(m.dir / m.sprites.at(name).at("file").get<std::string>());
}

// Squares start at the cell's corner and run past its far edges: 220 wide needs 19 squares, ending
// at 228. The clip cuts them off, and save/restore keeps that clip from affecting later drawing.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    const double sq = 12;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * sq < h; ++j)
        for (int i = 0; i * sq < w; ++i) {
            double v = ((i + j) % 2) ? 0.93 : 0.86;
            cairo_set_source_rgb(cr, v, v, v + 0.02);
            cairo_rectangle(cr, x + i * sq, y + j * sq, sq, sq);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Centres the visible ink on cx, with y as the baseline. With width 80, bearing 2 and cx 100 the
// pen starts at 58, so the ink spans 60 to 140.
void label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

// Draw sprite s with its pivot at (x, y) on the sheet, at `scale` sheet pixels per PNG pixel.
void drawAtPivot(cairo_t* cr, cairo_surface_t* s, const nlohmann::json& info, double x, double y, double scale,
                 double angleRad = 0) {
    double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    double px = info.at("pivot")[0].get<double>() * w;
    // The pivot counts y from the bottom but cairo counts from the top, hence the flip: a pivot of
    // 0.25 on a 100 px high image lies 75 px down.
    double py = (1 - info.at("pivot")[1].get<double>()) * h;
    cairo_save(cr);
    // Cairo applies these to the image in reverse: shift the pivot to the origin, scale, rotate,
    // then move to (x, y). In this order the pivot stays put at whatever angle and scale.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleRad);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, -px, -py);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void save(cairo_surface_t* sheet, const std::string& outPng) {
    auto parent = std::filesystem::path(outPng).parent_path();
    // A bare file name has an empty parent, and there is no folder to create for it.
    if (!parent.empty()) std::filesystem::create_directories(parent);
    if (cairo_surface_write_to_png(sheet, outPng.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + outPng);
}

} // namespace

bool globMatch(const std::string& pattern, const std::string& name) {
    // Iterative wildcard match with backtracking to the last '*'.
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            // On a mismatch the last star swallows one more character and matching resumes after
            // it. For "a*c" against "abcc" the star takes "b", then "bc", and the final "c"
            // matches.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so anything left in the pattern besides trailing stars means no
    // match.
    return p == pattern.size();
}

void writeSheet(const std::string& outPng, const std::string& manifestPath, const std::vector<std::string>& patterns,
                int cellPx, int columns) {
    Manifest m = loadManifest(manifestPath);
    std::vector<std::string> names;
    // The break lists a sprite once even when several patterns match it.
    for (auto it = m.sprites.begin(); it != m.sprites.end(); ++it)
        for (const auto& pat : patterns)
            if (globMatch(pat, it.key())) {
                names.push_back(it.key());
                break;
            }
    std::sort(names.begin(), names.end());
    if (names.empty()) throw std::runtime_error("sheet: no sprite matches the given names");
    // Without a column count the grid is made wider than tall: 20 names give ceil(sqrt(32)) = 6
    // columns and 4 rows. The cap at the name count keeps a single sprite from getting an empty
    // second column.
    int cols = columns > 0 ? columns : std::max(1, std::min<int>(names.size(), static_cast<int>(std::ceil(std::sqrt(names.size() * 1.6)))));
    int rows = static_cast<int>((names.size() + cols - 1) / cols);
    const int pad = 10, labelH = 24;
    int cw = cellPx + pad, ch = cellPx + labelH + pad;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cw + pad, rows * ch + pad), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < names.size(); ++i) {
        double x = pad + static_cast<double>(i % cols) * cw, y = pad + static_cast<double>(i / cols) * ch;
        checker(cr, x, y, cellPx, cellPx);
        Surface s = spriteSurface(m, names[i]);
        double w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        // Sprites shrink to fit but are not enlarged. A 440x110 image in a 220 cell gets k = 0.5,
        // is drawn 220x55, and sits 82.5 px below the cell's top.
        double k = std::min({1.0, cellPx / w, cellPx / h});
        cairo_save(cr);
        cairo_translate(cr, x + (cellPx - w * k) / 2, y + (cellPx - h * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, s.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        label(cr, names[i], x + cellPx / 2.0, y + cellPx + 18, 14);
    }
    cairo_destroy(cr);
    save(sheet.get(), outPng);
}

void writeTruckSheet(const std::string& outPng, const std::string& manifestPath, const std::string& carsPath, int first,
                     int count) {
    Manifest m = loadManifest(manifestPath);
    auto cars = nlohmann::json::parse(readTextFile(carsPath));
    const auto& all = cars.at("cars");
    // A start beyond the end is pulled back to the catalogue's size, which leaves the list empty
    // and the sheet just 8 px high, with no rows.
    first = std::clamp(first, 0, static_cast<int>(all.size()));
    int last = count < 0 ? static_cast<int>(all.size()) : std::min(static_cast<int>(all.size()), first + count);
    nlohmann::json list = nlohmann::json::array();
    for (int i = first; i < last; ++i) list.push_back(all[i]);
    const auto& wheels = cars.at("wheels");
    const auto& antennas = cars.at("antennas");
    auto offsets = cars.at("wheelOffset");
    const double unitPx = 60; // sheet pixels per world unit
    const int cols = 5, pad = 8, labelH = 20;
    // At 60 px per unit a picture is 216x201 px, and a cell holds two of them with a gap between.
    const double picW = 3.6 * unitPx, picH = 3.35 * unitPx; // room for wheels below and antenna above
    const double cellW = 2 * picW + pad, cellH = picH + labelH + 4;
    int rows = static_cast<int>((list.size() + cols - 1) / cols);
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(cols * (cellW + pad) + pad),
                                             static_cast<int>(rows * (cellH + pad) + pad)),
                  &cairo_surface_destroy);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < list.size(); ++i) {
        double x0 = pad + static_cast<double>(i % cols) * (cellW + pad), y0 = pad + static_cast<double>(i / cols) * (cellH + pad);
        const auto& car = list[i];
        // Position in the whole catalogue, so a truck keeps its number, wheels and antenna
        // whichever stretch is drawn.
        size_t index = i + first;
        // Dress each truck differently so the sheet also shows wheels and antennas in use.
        std::string wheelName = wheels[index % wheels.size()].get<std::string>();
        // Entry 0 is skipped, so the list needs at least two entries. With four antennas, index 5
        // picks 1 + 5 % 3 = 3.
        std::string antName = antennas[1 + index % (antennas.size() - 1)].get<std::string>();
        Surface wheel = spriteSurface(m, wheelName);
        Surface ant = spriteSurface(m, antName);
        for (int pic = 0; pic < 2; ++pic) {
            double x = x0 + pic * (picW + pad);
            cairo_set_source_rgb(cr, pic ? 0.93 : 0.88, pic ? 0.95 : 0.93, 1.0);
            cairo_rectangle(cr, x, y0, picW, picH);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.55, 0.78, 0.45);
            cairo_rectangle(cr, x, y0 + picH - 0.3 * unitPx, picW, 0.3 * unitPx);
            cairo_fill(cr);
            std::string bodyName = car.at(pic ? "spriteB" : "spriteA").get<std::string>();
            Surface body = spriteSurface(m, bodyName);
            const auto& bi = m.sprites.at(bodyName);
            double k = unitPx / bi.at("ppu").get<double>();
            // The body's pivot goes 1.25 units above the grass. In the truck drawings the wheel
            // centre is 75 SVG units below the body centre and the radius is 50, so the tyres
            // touch the ground line.
            double cx = x + picW / 2, cy = y0 + picH - 0.3 * unitPx - 1.25 * unitPx;
            const auto& ai = m.sprites.at(antName);
            // The antenna is drawn before the body so that the body covers its foot. Offsets in
            // the catalogue have y up, hence the minus.
            drawAtPivot(cr, ant.get(), ai, cx + car.at("antennaPos")[0].get<double>() * unitPx,
                        cy - car.at("antennaPos")[1].get<double>() * unitPx, unitPx / ai.at("ppu").get<double>());
            drawAtPivot(cr, body.get(), bi, cx, cy, k);
            const auto& wi = m.sprites.at(wheelName);
            // Wheels come last, on top of the body, and are turned by 0.3 radians in the second
            // picture.
            for (const auto& o : offsets)
                drawAtPivot(cr, wheel.get(), wi, cx + o[0].get<double>() * unitPx, cy - o[1].get<double>() * unitPx,
                            unitPx / wi.at("ppu").get<double>(), 0.3 * pic);
        }
        label(cr, std::to_string(index) + "  " + car.at("name").get<std::string>(), x0 + cellW / 2, y0 + cellH - 4, 14);
    }
    cairo_destroy(cr);
    save(sheet.get(), outPng);
}

} // namespace art
