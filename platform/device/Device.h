#pragma once
// Facts about the device and the few calls that leave the game: links, the share sheet and moving
// the app to the background. The desktop build plays the phone: it reports Android, and Escape is
// the back button.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class RuntimePlatform { Android, LinuxPlayer };

class Device {
public:
    static RuntimePlatform platform();
    static bool IsAndroid() { return platform() == RuntimePlatform::Android; }
    // System memory in megabytes; --memory-mb overrides it for tests.
    static int SystemMemoryMB();
    static void OverrideMemoryMB(int mb);  // <= 0 clears the override

    // Opens a web or store address in another app. The opener is spawned with an argument list,
    // never through a shell. While links are held (tests, headless runs) nothing is spawned.
    static void OpenURL(const std::string& url);
    struct Share {
        std::string subject, text, imagePath;
    };
    // The desktop has no share sheet: the stand-in writes what would be shared into the share
    // folder (SetShareFolder): the picture as "Image.png" and the subject and text in "Share.txt".
    static void ShareSheet(const Share& share);
    static void SetShareFolder(std::filesystem::path folder);
    static void MoveTaskToBack();

    // What left the game, for tests and automation.
    static const std::vector<std::string>& OpenedURLs();
    static const std::vector<Share>& Shares();
    static int MovedToBack();
    static void HoldLinks(bool hold);
    // The window layer minimises itself here on the desktop.
    static void SetMoveToBackHandler(std::function<void()> handler);
    static void Reset();
};

}  // namespace platform
