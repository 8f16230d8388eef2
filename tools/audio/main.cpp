// sfxgen render --lib LIB.json --source SRC.json --name NAME --out FILE(.wav|.ogg) --meta META.json
// sfxgen manifest --out MANIFEST.json META.json...
// sfxgen loudness FILE...       prints each file's integrated loudness in LUFS
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "loudness.h"
#include "synth.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Throws instead of returning an empty value, and puts the path in front of the parser's message,
// since a parse error only knows its position in the text.
json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open");
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// Creates missing parent folders first. The one check after the write also catches a file that did
// not open, because a failed stream stays failed.
void writeText(const fs::path& path, const std::string& text) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path);
    out << text << '\n';
    if (!out) throw std::runtime_error(path.string() + ": cannot write");
}

// All five options are checked before any work, so a missing one leaves no output behind. The
// audio is written before its metadata, so a failed render leaves no new metadata.
int render(const std::map<std::string, std::string>& opt) {
    for (const char* k : {"--lib", "--source", "--name", "--out", "--meta"})
        if (!opt.count(k)) throw std::runtime_error(std::string("missing ") + k);
    json lib = readJson(opt.at("--lib"));
    json src = readJson(opt.at("--source"));
    sfx::Clip clip;
    // A SourceError names the place inside the source but not the file, so the path is added here.
    try {
        clip = sfx::parseClip(lib, src, opt.at("--name"));
    } catch (const sfx::SourceError& e) {
        throw std::runtime_error(opt.at("--source") + ": " + e.what());
    }
    sfx::Audio audio = sfx::render(clip);
    fs::path out = opt.at("--out");
    fs::create_directories(out.parent_path());
    sfx::writeAudio(audio, out.string());
    // "file" is built from the clip's name and the output's extension, not from the output path:
    // "ui/click" written to /tmp/x.ogg gives "ui/click.ogg". "seconds" is the rendered length
    // after trimming, not the source's "length".
    json meta = {{"name", clip.name},
                 {"file", fs::path(clip.name).string() + out.extension().string()},
                 {"seconds", double(audio.frames()) / sfx::kRate},
                 {"loop", clip.loop != sfx::LoopMode::None}};
    writeText(opt.at("--meta"), meta.dump(2));
    return 0;
}

// Each clip's name moves out of its metadata and becomes its key, so a second clip of that name is
// an error rather than a silent overwrite. No inputs give an empty "clips" object.
int manifest(const std::string& out, const std::vector<std::string>& metas) {
    json clips = json::object();
    for (const std::string& m : metas) {
        json meta = readJson(m);
        std::string name = meta.at("name");
        if (clips.contains(name)) throw std::runtime_error("clip \"" + name + "\" is built twice");
        meta.erase("name");
        clips[name] = meta;
    }
    writeText(out, json{{"clips", clips}}.dump(2));
    return 0;
}

sfx::Audio readAudio(const std::string& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    sfx::Audio a;
    a.channels = info.channels;
    a.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    // The header's frame count sizes the buffer, then the count really read shrinks it, so a file
    // that ends early leaves no false silence to measure.
    a.samples.resize(std::size_t(sf_readf_float(f, a.samples.data(), info.frames)) * std::size_t(info.channels));
    sf_close(f);
    return a;
}

int loudness(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        sfx::Audio a = readAudio(file);
        std::printf("%7.1f LUFS  %s\n", sfx::integratedLoudness(a.samples, a.channels, sfx::kRate), file.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw std::runtime_error("usage: sfxgen render|manifest ...");
        std::string cmd = argv[1];
        std::map<std::string, std::string> opt;
        std::vector<std::string> rest;
        for (int i = 2; i < argc; ++i) {
            std::string a = argv[i];
            // An argument starting with "--" takes the next one as its value, whatever that looks
            // like; a repeated option keeps its last value. The rest stay in order as file names.
            if (a.rfind("--", 0) == 0 && i + 1 < argc)
                opt[a] = argv[++i];
            else
                rest.push_back(a);
        }
        if (cmd == "render") return render(opt);
        if (cmd == "loudness") return loudness(rest);
        if (cmd == "manifest") {
            if (!opt.count("--out")) throw std::runtime_error("missing --out");
            return manifest(opt.at("--out"), rest);
        }
        throw std::runtime_error("unknown command " + cmd);
    } catch (const std::exception& e) {
        std::cerr << "sfxgen: " << e.what() << '\n';
        return 1;
    }
}
