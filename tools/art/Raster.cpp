/*
 * Turns SVG text into an RGBA PNG plus a small JSON fragment describing the sprite. The data-*
 * attributes of the root tag are read first, since the scale among them decides the pixel size;
 * librsvg then draws into a cairo surface, whose pixels are converted and written with libpng. The
 * fragment is built from the resulting size and facts, with lengths converted to output pixels.
 * Failures are reported as exceptions, so the C handles are released by hand before each throw
 * that follows their creation.
 */
#include "tools/art/Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cstdio>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace art {
namespace {

// The text of the root <svg ...> start tag (skipping the XML prolog and comments).
std::string_view rootTag(std::string_view s) {
    size_t pos = 0;
    while (true) {
        pos = s.find('<', pos);
        if (pos == std::string_view::npos) throw std::runtime_error("no <svg> element");
        // The character after "<svg" must be a space or '>', so a longer element name that merely
        // starts with svg is passed over.
        if (s.compare(pos, 4, "<svg") == 0 && pos + 4 < s.size() &&
            (std::isspace(static_cast<unsigned char>(s[pos + 4])) || s[pos + 4] == '>')) {
            size_t end = s.find('>', pos);
            if (end == std::string_view::npos) throw std::runtime_error("unterminated <svg> tag");
            // The result is a view into the caller's text and is valid only as long as that text
            // lives.
            return s.substr(pos, end - pos + 1);
        }
        // Step past this '<', or find would return the same position for ever.
        ++pos;
    }
}

// Returns the raw text between the quotes, single or double, without decoding entities. A missing
// attribute gives nullopt, while an empty one gives an empty string, which numbers() then rejects.
// The name must not be empty, because the search advances by its length.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // Whitespace before and '=' after make this a whole-name match: looking for data-ppu finds
        // neither x-data-ppu nor data-ppu-x.
        bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                size_t e = tag.find(q, p + 1);
                if (e == std::string_view::npos) throw std::runtime_error("unterminated attribute");
                return std::string(tag.substr(p + 1, e - p - 1));
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// Splits on commas only and drops whitespace wherever it stands, so "0.5, 1" gives two numbers but
// "10 20" reads as the single number 1020.
std::vector<double> numbers(const std::string& text, size_t count, const char* attr) {
    std::vector<double> out;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) throw std::runtime_error(std::string("empty number in ") + attr);
        size_t used = 0;
        double v = 0;
        try {
            v = std::stod(cur, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stod stops quietly at the first character it cannot use, so "3px" uses 1 of 3 characters
        // and is refused here. It also accepts "inf" and "nan", hence the finite check. After an
        // exception used is 0, which cannot match because cur is not empty.
        if (used != cur.size() || !std::isfinite(v))
            throw std::runtime_error(std::string("bad number '") + cur + "' in " + attr);
        out.push_back(v);
        cur.clear();
    };
    for (char c : text) {
        if (c == ',') flush();
        else if (!std::isspace(static_cast<unsigned char>(c))) cur += c;
    }
    // The last number has no comma after it. This also makes empty text or a trailing comma an
    // error.
    flush();
    if (out.size() != count)
        throw std::runtime_error(std::string(attr) + " needs " + std::to_string(count) + " numbers, got '" + text + "'");
    return out;
}

// cairo writes an opaque picture as RGB without alpha; the game wants every sprite as RGBA, so
// write the PNG ourselves (straight, not premultiplied, alpha).
void writeRgbaPng(cairo_surface_t* surf, const std::string& path) {
    // Cairo requires a flush before its pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surf);
    int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
    int stride = cairo_image_surface_get_stride(surf);
    const unsigned char* data = cairo_image_surface_get_data(surf);
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may be larger than w * 4, so rows are found through it.
        // Reading whole 32-bit words keeps the shifts below right on either byte order.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            unsigned char* o = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Fully transparent pixels carry no colour, and the divisions below would divide by
            // zero.
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
            } else {
                // Undoes the premultiplied alpha, with a / 2 added to round to nearest: a = 128
                // and r = 64 give (16320 + 64) / 128 = 128. The min keeps a channel larger than
                // its alpha from overflowing the byte.
                o[0] = static_cast<unsigned char>(std::min(255u, (r * 255 + a / 2) / a));
                o[1] = static_cast<unsigned char>(std::min(255u, (g * 255 + a / 2) / a));
                o[2] = static_cast<unsigned char>(std::min(255u, (b * 255 + a / 2) / a));
                o[3] = static_cast<unsigned char>(a);
            }
        }
    }
    // The classic writer: the simplified one drops the alpha channel of a fully opaque picture, and
    // the game expects every picture to carry one.
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Later libpng errors jump back to this line and take the failure branch. A jump skips C++
    // destructors, so objects that need one, such as rgba, must be created above this point and
    // not between here and the end of writing.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        throw std::runtime_error("cannot write " + path);
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * w * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
}

} // namespace

// An absent attribute leaves its field as SpriteFacts initialises it; one that is present but
// malformed throws instead of falling back.
SpriteFacts readFacts(std::string_view svgText) {
    std::string_view tag = rootTag(svgText);
    SpriteFacts f;
    if (auto v = attribute(tag, "data-pivot")) {
        auto n = numbers(*v, 2, "data-pivot");
        f.pivot = {n[0], n[1]};
    }
    if (auto v = attribute(tag, "data-ppu")) {
        f.ppu = numbers(*v, 1, "data-ppu")[0];
        if (f.ppu <= 0) throw std::runtime_error("data-ppu must be positive");
    }
    if (auto v = attribute(tag, "data-scale")) {
        f.scale = numbers(*v, 1, "data-scale")[0];
        if (f.scale <= 0 || f.scale > 16) throw std::runtime_error("data-scale must be in (0, 16]");
    }
    if (auto v = attribute(tag, "data-border")) {
        auto n = numbers(*v, 4, "data-border");
        for (double x : n)
            if (x < 0) throw std::runtime_error("data-border values must not be negative");
        f.border = std::array<double, 4>{n[0], n[1], n[2], n[3]};
    }
    return f;
}

// The facts are read before any C object exists, so a bad attribute can throw without cleanup. The
// argument what only labels error messages.
RasterResult rasterise(std::string_view svgText, const std::string& pngPath, const std::string& what) {
    RasterResult r;
    r.facts = readFacts(svgText);
    // GLib expects the error pointer to be null on entry, and it is still null when reused for
    // rendering because a parse failure has already thrown.
    GError* err = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &err);
    if (!handle) {
        std::string msg = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        throw std::runtime_error(what + ": cannot parse SVG: " + msg);
    }
    gdouble w = 0, h = 0;
    // Fails when width and height cannot be turned into pixels, for example when they are
    // percentages; the viewBox size is then used as pixels.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
        gboolean hasW, hasH, hasVb;
        RsvgLength lw, lh;
        RsvgRectangle vb;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasVb, &vb);
        if (!hasVb) {
            g_object_unref(handle);
            throw std::runtime_error(what + ": the root <svg> needs width/height or a viewBox");
        }
        w = vb.width;
        h = vb.height;
    }
    r.w = static_cast<int>(std::lround(w * r.facts.scale));
    r.h = static_cast<int>(std::lround(h * r.facts.scale));
    if (r.w <= 0 || r.h <= 0 || r.w > 8192 || r.h > 8192) {
        g_object_unref(handle);
        throw std::runtime_error(what + ": picture size out of range");
    }
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h);
    cairo_t* cr = cairo_create(surf);
    // The viewport is the whole scaled picture, so librsvg enlarges the vectors itself and a scale
    // of 2 gives real detail, not stretched pixels.
    RsvgRectangle viewport{0, 0, static_cast<double>(r.w), static_cast<double>(r.h)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        // Copy the message before the GError that owns it is freed.
        std::string msg = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        cairo_surface_destroy(surf);
        throw std::runtime_error(what + ": render failed: " + msg);
    }
    std::filesystem::create_directories(std::filesystem::path(pngPath).parent_path());
    try {
        writeRgbaPng(surf, pngPath);
    } catch (...) {
        cairo_surface_destroy(surf);
        throw;
    }
    cairo_surface_destroy(surf);
    return r;
}

std::string fragmentJson(const std::string& file, const RasterResult& r) {
    nlohmann::json j;
    j["file"] = file;
    j["w"] = r.w;
    j["h"] = r.h;
    j["pivot"] = {r.facts.pivot[0], r.facts.pivot[1]};
    // Scaling both pixels and pixels per unit keeps the world size: 100 px at ppu 100 with scale 2
    // becomes 200 px at ppu 200, still one unit.
    j["ppu"] = r.facts.ppu * r.facts.scale;
    if (r.facts.border) {
        const auto& b = *r.facts.border;
        double s = r.facts.scale;
        // Borders are given in unscaled units and must match the output picture, so 10.3 at scale
        // 2 becomes 21 whole pixels.
        j["border"] = {std::lround(b[0] * s), std::lround(b[1] * s), std::lround(b[2] * s), std::lround(b[3] * s)};
    } else {
        j["border"] = {0, 0, 0, 0};
    }
    return j.dump();
}

// The fragment is written only once the PNG has succeeded. relFile is both the "file" value and
// the label in errors.
void rasteriseToFiles(std::string_view svgText, const std::string& pngPath, const std::string& fragPath,
                      const std::string& relFile) {
    RasterResult r = rasterise(svgText, pngPath, relFile);
    writeTextFile(fragPath, fragmentJson(relFile, r));
}

// Binary mode returns the bytes unchanged, without newline translation. An empty file gives an
// empty string.
std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeTextFile(const std::string& path, const std::string& text) {
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so there is no directory to create.
    if (!parent.empty()) std::filesystem::create_directories(parent);
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << text;
    if (!out) throw std::runtime_error("write failed: " + path);
}

} // namespace art
