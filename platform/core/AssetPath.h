#pragma once
// Where the built pictures, sounds, fonts and data are: $BRUM_ASSETS, else "assets" beside the
// program, else the build folder the program was built in.
#include <filesystem>

namespace platform {

std::filesystem::path AssetRoot();
inline std::filesystem::path AssetPath(const std::filesystem::path& relative) { return AssetRoot() / relative; }

}  // namespace platform
