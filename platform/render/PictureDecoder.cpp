#include "platform/render/PictureDecoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace platform::render {
namespace {

enum class State { Queued, Decoding, Done };
// Decoded pictures held at once: the start-up screen's (a 1080p backdrop and a few smaller ones)
// fit; a race, whose layers and props would all decode before its first frame, is not made to
// hold them all at once (the rest decode when first drawn, as before).
constexpr long long kHeldBytes = 12LL << 20;

struct Job {
    std::string file;
    long long bytes = 0;
    State state = State::Queued;
    SDL_Surface* surface = nullptr;
};

struct Decoder {
    std::mutex m;
    std::condition_variable work, done;
    std::map<uint64_t, Job> jobs;
    std::deque<uint64_t> queue;
    std::vector<std::thread> threads;
    bool running = false;
    bool armed = false;
    // running && armed, read without the lock: sprites are set every frame, decoded only at a start.
    std::atomic<bool> taking{false};
    void Update() { taking.store(running && armed, std::memory_order_relaxed); }
    long long held = 0;  // bytes of the jobs in the map
    // A run that ends without closing its window still lets its helpers finish, not abort.
    ~Decoder() {
        {
            std::lock_guard lock(m);
            running = false;
            Update();
        }
        work.notify_all();
        for (auto& t : threads)
            if (t.joinable()) t.join();
    }
};
Decoder& D() {
    static Decoder d;
    return d;
}

void Work() {
    Decoder& d = D();
    std::unique_lock lock(d.m);
    for (;;) {
        d.work.wait(lock, [&] { return !d.running || !d.queue.empty(); });
        if (!d.running) return;
        const uint64_t uid = d.queue.front();
        d.queue.pop_front();
        auto it = d.jobs.find(uid);
        if (it == d.jobs.end() || it->second.state != State::Queued) continue;
        it->second.state = State::Decoding;
        const std::string file = it->second.file;
        lock.unlock();
        SDL_Surface* s = TextureCache::ReadPicture(file.c_str());
        lock.lock();
        // The job stays in the map while decoding: only Take (which waits) or Stop removes it.
        auto& job = d.jobs[uid];
        job.surface = s;
        job.state = State::Done;
        d.done.notify_all();
    }
}

}  // namespace

void PictureDecoder::Start(int threads) {
    Decoder& d = D();
    std::lock_guard lock(d.m);
    if (d.running) return;
    // The PNG reader is set up here, once, before any helper uses it.
    IMG_Init(IMG_INIT_PNG);
    if (threads <= 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
    d.running = true;
    d.armed = true;  // the first screen builds next
    d.Update();
    for (int i = 0; i < threads; ++i) d.threads.emplace_back(Work);
}

void PictureDecoder::Stop() {
    Decoder& d = D();
    {
        std::lock_guard lock(d.m);
        if (!d.running) return;
        d.running = false;
        d.Update();
    }
    d.work.notify_all();
    for (auto& t : d.threads) t.join();
    d.threads.clear();
    d.queue.clear();
    for (auto& [uid, job] : d.jobs)
        if (job.surface) SDL_FreeSurface(job.surface);
    d.jobs.clear();
    d.held = 0;
}

bool PictureDecoder::Running() {
    std::lock_guard lock(D().m);
    return D().running;
}

void PictureDecoder::Arm(bool on) {
    std::lock_guard lock(D().m);
    D().armed = on;
    D().Update();
}

void PictureDecoder::Queue(const Sprite* s) {
    if (!s || s->file().empty()) return;
    Decoder& d = D();
    if (!d.taking.load(std::memory_order_relaxed)) return;
    {
        std::lock_guard lock(d.m);
        if (!d.running || !d.armed || d.jobs.count(s->uid())) return;
        const long long bytes = 4LL * std::max(1, s->width()) * std::max(1, s->height());
        if (d.held + bytes > kHeldBytes) return;
        d.held += bytes;
        Job& job = d.jobs[s->uid()];
        job.file = s->file();
        job.bytes = bytes;
        d.queue.push_back(s->uid());
    }
    d.work.notify_one();
}

SDL_Surface* PictureDecoder::Take(const Sprite* s) {
    if (!s) return nullptr;
    Decoder& d = D();
    std::unique_lock lock(d.m);
    auto it = d.jobs.find(s->uid());
    if (it == d.jobs.end()) return nullptr;
    if (it->second.state == State::Queued) {
        // No helper has begun it: quicker to decode it here than to wait for one.
        const std::string file = it->second.file;
        d.held -= it->second.bytes;
        d.jobs.erase(it);
        lock.unlock();
        return TextureCache::ReadPicture(file.c_str());
    }
    d.done.wait(lock, [&] { return d.jobs[s->uid()].state == State::Done; });
    it = d.jobs.find(s->uid());
    SDL_Surface* out = it->second.surface;
    d.held -= it->second.bytes;
    d.jobs.erase(it);
    return out;
}

int PictureDecoder::DropUntaken() {
    Decoder& d = D();
    std::unique_lock lock(d.m);
    int dropped = 0;
    for (auto it = d.jobs.begin(); it != d.jobs.end();) {
        if (it->second.state == State::Decoding) {
            ++it;  // its helper still writes to it; it goes with the next drop or the stop
            continue;
        }
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        d.held -= it->second.bytes;
        it = d.jobs.erase(it);
        ++dropped;
    }
    return dropped;
}

int PictureDecoder::Held() {
    std::lock_guard lock(D().m);
    return static_cast<int>(D().jobs.size());
}

}  // namespace platform::render
