/*
 * Chooses the asset folder on the first call and keeps that answer for the rest of the run, so
 * changing the environment variable later has no effect.
 */
#include "platform/core/AssetPath.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path AssetRoot() {
    static const std::filesystem::path root = [] {
        if (const char* env = std::getenv("BRUM_ASSETS"); env && *env) return std::filesystem::path(env);
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            auto beside = exe.parent_path() / "assets";
            // An "assets" folder beside the program counts only if it holds art or audio;
            // otherwise the search goes on to the fallback.
            if (std::filesystem::is_directory(beside / "art", ec) || std::filesystem::is_directory(beside / "audio", ec))
                return beside;
        }
#ifdef BRUM_ASSET_DIR
        return std::filesystem::path(BRUM_ASSET_DIR);
#else
        return std::filesystem::path("assets");
#endif
    }();
    return root;
}

}  // namespace platform
