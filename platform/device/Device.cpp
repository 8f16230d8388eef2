/*
 * Reports fixed or measured facts about the device and hands links, shares and the move to the
 * background over to the desktop. One file-level state holds the test switches and a record of
 * each accepted request, so callers can check what left the game even when nothing was started.
 * Each request is recorded first and acted on afterwards.
 */
#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {
namespace {
struct State {
    int memoryOverride = 0;
    bool holdLinks = false;
    std::vector<std::string> urls;
    std::vector<Device::Share> shares;
    int movedToBack = 0;
    std::function<void()> moveToBack;
    std::filesystem::path shareFolder;
} g;

bool SafeUrl(const std::string& url) {
    // Only the schemes the game uses; an address never starts an arbitrary program.
    for (const char* scheme : {"https://", "http://", "market://"})
        if (url.rfind(scheme, 0) == 0) return url.find_first_of("\r\n") == std::string::npos;
    return false;
}
}  // namespace

RuntimePlatform Device::platform() { return RuntimePlatform::Android; }

int Device::SystemMemoryMB() {
    if (g.memoryOverride > 0) return g.memoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying so the byte count fits: 2,097,152 pages of 4096 bytes are
    // 8,589,934,592 bytes, which gives 8192.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

void Device::OverrideMemoryMB(int mb) { g.memoryOverride = mb > 0 ? mb : 0; }

void Device::OpenURL(const std::string& url) {
    if (!SafeUrl(url)) {
        Log::Warning("refused to open an address with an unexpected scheme");
        return;
    }
    // Recorded ahead of the hold check, so held links still show in OpenedURLs(); refused ones
    // never get here.
    g.urls.push_back(url);
    if (g.holdLinks) return;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0) {
        // Reaped in the background so no zombie is left; the game never waits on a browser.
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    } else {
        Log::Warning("could not start xdg-open");
    }
}

void Device::ShareSheet(const Share& share) {
    g.shares.push_back(share);
    Log::Info("share: " + share.subject);
    // Without a folder the share is only recorded and logged.
    if (g.shareFolder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(g.shareFolder, ec);
    if (!share.imagePath.empty())
        std::filesystem::copy_file(share.imagePath, g.shareFolder / "Image.png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) Log::Warning("share: the picture could not be written");
    std::ofstream out(g.shareFolder / "Share.txt", std::ios::trunc);
    out << share.subject << "\n" << share.text << "\n";
    if (!out) Log::Warning("share: the text could not be written");
}

void Device::SetShareFolder(std::filesystem::path folder) { g.shareFolder = std::move(folder); }

void Device::MoveTaskToBack() {
    ++g.movedToBack;
    if (g.moveToBack) g.moveToBack();
}

const std::vector<std::string>& Device::OpenedURLs() { return g.urls; }
const std::vector<Device::Share>& Device::Shares() { return g.shares; }
int Device::MovedToBack() { return g.movedToBack; }
void Device::HoldLinks(bool hold) { g.holdLinks = hold; }
void Device::SetMoveToBackHandler(std::function<void()> handler) { g.moveToBack = std::move(handler); }
void Device::Reset() {
    // The handler is wiring rather than recorded state, so it is carried across the wipe. The
    // memory override, held links and share folder all fall back to their defaults.
    auto handler = std::move(g.moveToBack);
    g = State{};
    g.moveToBack = std::move(handler);
}

}  // namespace platform
