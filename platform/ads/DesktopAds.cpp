/*
 * Serves house adverts on the desktop, with loads that finish on a worker thread yet at repeatable
 * times. A load posts a job to the Worker; Tick moves its clock, and the due job asks Refusal,
 * picks an advert with NextCreative and answers through Raise, either on the worker or by way of
 * the main-thread queue. Showing a full-screen advert goes through Desktop::Open, which allows one
 * at a time until CloseOpen. A single Desktop, made on first use, holds this state. Timers and the
 * banner strip move only in Tick, so it has to be called every frame.
 */
#include "platform/ads/DesktopAds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads/HouseAds.h"
#include "platform/ads/MainThreadDispatcher.h"

namespace platform::ads {
namespace {

// The worker thread. Jobs wait for the service's clock to reach their time; the clock moves only
// in Tick, which lets the worker run what is due and waits for it. So a load is asynchronous
// (it finishes on the worker, a frame later at the soonest) yet lands in the same frame every run.
class Worker {
public:
    // The flag is set under the lock so that the worker cannot miss it between its test and its
    // wait. Jobs still queued are dropped, one already running is finished, and the join is
    // skipped if no job ever started the thread.
    ~Worker() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        work_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    // Either thread may call this, even from inside a job. A negative delay counts as zero.
    // Nothing is woken here: the job waits for an Advance, so at clock 2.0 a delay of 0.5 runs in
    // the first Advance that brings the clock to 2.5.
    void Post(double delay, std::function<void()> fn) {
        std::lock_guard lock(m_);
        jobs_.push_back({clock_ + std::max(0.0, delay), seq_++, std::move(fn)});
    }

    // Main thread: move the clock and run every job due by then, including jobs they post.
    void Advance(double dt) {
        std::unique_lock lock(m_);
        clock_ += std::max(0.0, dt);
        // The thread is started only when a first job falls due, and frames with nothing to do
        // cost just this test.
        if (!AnyDue()) return;
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        // The gate keeps jobs inside Advance. Without it, a worker waking by chance between frames
        // could run a zero-delay job while the main thread is busy.
        gate_ = true;
        work_.notify_all();
        // Waiting releases the lock so the worker can go on. Both tests are needed: a running job
        // has already left the list, and it may post another that is due at once. A chain of
        // zero-delay jobs must therefore end, or this never returns.
        done_.wait(lock, [this] { return !running_ && !AnyDue(); });
        gate_ = false;
    }

    // Jobs are dropped without being run. The sequence number goes on counting, which does no harm
    // because only its order matters.
    void Clear() {
        std::lock_guard lock(m_);
        jobs_.clear();
        clock_ = 0;
    }

    double clock() const {
        std::lock_guard lock(m_);
        return clock_;
    }

private:
    // A job's time is on the worker's own clock, not real time; seq breaks ties between jobs due
    // at the same moment.
    struct Job {
        double due;
        uint64_t seq;
        std::function<void()> fn;
    };

    // The caller holds the lock. The small slack absorbs rounding: ten steps of 0.1 add up to
    // 0.9999999999999999, which still reaches a job due at 1.0.
    bool AnyDue() const {
        return std::any_of(jobs_.begin(), jobs_.end(), [this](const Job& j) { return j.due <= clock_ + 1e-9; });
    }

    // Holds the lock except while a job runs. Stop is tested before the gate, so shutdown does not
    // wait for an Advance.
    void Loop() {
        std::unique_lock lock(m_);
        for (;;) {
            work_.wait(lock, [this] { return stop_ || (gate_ && AnyDue()); });
            if (stop_) return;
            // The earliest due job, first posted first.
            auto it = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
                // The search covers jobs not yet due as well, but the wait above ensured that at
                // least one is due, so the earliest must be.
                return a.due != b.due ? a.due < b.due : a.seq < b.seq;
            });
            // The function is moved out and its entry erased before unlocking, because a job that
            // posts can make the vector grow and leave the iterator dangling.
            std::function<void()> fn = std::move(it->fn);
            jobs_.erase(it);
            running_ = true;
            // Jobs call Post, which takes this same non-recursive mutex, so running one with the
            // lock held would deadlock.
            lock.unlock();
            fn();
            lock.lock();
            running_ = false;
            done_.notify_all();
        }
    }

    // Guards the job list, clock, sequence number and flags below. The thread handle is left to
    // the thread that calls Advance.
    mutable std::mutex m_;
    std::condition_variable work_, done_;
    std::vector<Job> jobs_;
    double clock_ = 0;
    uint64_t seq_ = 0;
    bool gate_ = false, running_ = false, stop_ = false;
    std::thread thread_;
};

class DesktopInterstitial;
class DesktopRewarded;
class DesktopBanner;

// What a full-screen advert of ours knows about itself.
struct FullScreenState {
    // An advert goes from Ready to Showing to Used and never back, so each load can be shown once.
    // Destroyed can follow any of them.
    enum class Phase { Ready, Showing, Used, Destroyed };
    mutable std::mutex m;
    Phase phase = Phase::Ready;
    // Points into the house advert catalogue, which owns it.
    const HouseAd* creative = nullptr;
    ResponseInfo info;
};

// Two kinds of state live here. Configuration, counters and rotation are read by jobs on the
// worker, so they sit behind m_; the open advert, the overlay and the banner list belong to the
// main thread and have no lock. The modes that are switched from outside are atomics.
class Desktop : public AdsService {
public:
    // --- AdsService
    void SetRequestConfiguration(const RequestConfiguration& config) override {
        std::lock_guard lock(m_);
        config_ = config;
    }
    RequestConfiguration GetRequestConfiguration() const override {
        std::lock_guard lock(m_);
        return config_;
    }
    void Initialize(std::function<void(const InitializationStatus&)> done) override {
        Count(&Stats::initializations);
        // Until this job runs, loads are refused as not ready. A load asked for right after
        // Initialize still succeeds: both are due at the same time and the earlier post runs
        // first.
        worker_.Post(0, [this, done = std::move(done)] {
            {
                // Released before Raise, since the callback may call straight back into methods
                // that take m_.
                std::lock_guard lock(m_);
                initialized_ = true;
            }
            Raise([done] {
                if (done) done(InitializationStatus{true, "HouseAds"});
            });
        });
    }
    void SetRaiseAdEventsOnMainThread(bool onMain) override { onMain_ = onMain; }
    bool RaisesAdEventsOnMainThread() const override { return onMain_; }
    void LoadInterstitial(const std::string& unit, const AdRequest& request, InterstitialAd::LoadCallback done) override;
    void LoadRewarded(const std::string& unit, const AdRequest& request, RewardedAd::LoadCallback done) override;
    // Both full-screen kinds load alike: refused or filled on the worker, answered through Raise.
    template <class Ad, class Callback>
    void LoadFullScreen(int creativeKind, const std::string& unit, Callback done);
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) override;

    // --- the desktop's own
    void Tick(double dt);
    void Reset();
    Worker& worker() { return worker_; }
    Stats stats() const {
        std::lock_guard lock(m_);
        return stats_;
    }
    // Takes m_ itself, so it must not be called with that lock held.
    void Count(int Stats::*field) {
        std::lock_guard lock(m_);
        ++(stats_.*field);
    }

    // Raised where the game asked: on the worker (we are on it) or queued for the main thread.
    void Raise(std::function<void()> fn) {
        // Looked up when the event is raised, not when the load was asked for. The direct call
        // runs on the worker while the main thread waits in Tick, so a slow callback holds up the
        // frame.
        if (onMain_)
            MainThreadDispatcher::Enqueue(std::move(fn));
        else
            fn();
    }
    // For events that begin on the main thread. The detour through the worker means that a handler
    // never runs inside the Show or close call that caused it, but in a later Advance.
    void PostRaise(std::function<void()> fn) {
        worker_.Post(0, [this, fn = std::move(fn)]() mutable { Raise(std::move(fn)); });
    }
    // Read when the load is posted, whereas Refusal reads the mode when it lands. Switching from
    // Slow to NoFill in between keeps the delay and then refuses the load.
    double LoadDelay() const { return fill_ == FillMode::Slow ? kSlowLoadSeconds : 0; }

    // Worker thread, at the load's time: why it fails, if it does.
    std::optional<AdError> Refusal() const {
        std::lock_guard lock(m_);
        // The first reason that applies is the one reported: not initialised, then the
        // configuration, then the fill mode. Slow is not a refusal; it only delays.
        if (!initialized_)
            return AdError{error_code::kNotReady, "The ads service has not finished initialising."};
        if (!config_.IsChildSafe())
            return AdError{error_code::kInvalidRequest,
                           "Request refused: adverts here are only served to child-directed requests rated G."};
        if (fill_ == FillMode::NoFill) return AdError{error_code::kNoFill, "No fill."};
        return std::nullopt;
    }
    // The next house advert of a kind, in turn (never the game's shared random numbers).
    const HouseAd* NextCreative(int kind, const std::string& unit, ResponseInfo& info) {
        std::lock_guard lock(m_);
        const auto& all = HouseAdCatalogue();
        // Kinds are 0 for interstitial, 1 for rewarded and 2 for banner, each with its own turn.
        int& n = rotation_[kind];
        // With three adverts in the catalogue, a count of 4 picks index 1. The catalogue must not
        // be empty, as the remainder would divide by zero.
        const HouseAd* ad = &all[static_cast<size_t>(n) % all.size()];
        ++n;
        info.adapter = "HouseAds";
        info.adUnitId = unit;
        // One counter serves all kinds, so an id such as house-3 is not repeated until Reset.
        info.responseId = "house-" + std::to_string(++responses_);
        info.creative = ad->title;
        return ad;
    }

    // Full-screen adverts on the main thread.
    bool Open(std::shared_ptr<FullScreenAd> ad, FullScreenState& state, AdKind kind, std::function<void(Reward)> earned);
    void CloseOpen();
    // An advert whose card was torn down with the run's objects counts as closed.
    void DropVanishedAdvert() {
        // Checked at the start of Open and in each Tick; otherwise a card that is gone would keep
        // blocking the next advert.
        if (open_ && !overlay_.FullScreenAlive()) CloseOpen();
    }
    void Forget(FullScreenState& state);  // destroyed while on screen
    AdKind openKind() const { return open_ ? openKindValue_ : AdKind::None; }
    std::string openCreative() const { return open_ && openState_ && openState_->creative ? openState_->creative->title : ""; }
    bool bannerOnScreen() const { return bannerOnScreen_; }

    std::atomic<FillMode> fill_{FillMode::Fill};
    std::atomic<bool> autoClose_{true};
    // Weak, so the game alone decides how long a banner lives. The order is that of creation,
    // which SyncBanner relies on.
    std::vector<std::weak_ptr<DesktopBanner>> banners_;  // main thread

private:
    void SyncBanner();

    mutable std::mutex m_;
    RequestConfiguration config_;
    bool initialized_ = false;
    Stats stats_;
    int rotation_[3] = {0, 0, 0};
    int responses_ = 0;
    std::atomic<bool> onMain_{false};
    // Declared after the fields its jobs use. Members are destroyed in reverse, so the thread is
    // joined while the mutex and counters still exist.
    Worker worker_;
    AdsOverlay overlay_;

    // The open full-screen advert (main thread).
    std::shared_ptr<FullScreenAd> open_;
    // Points inside the advert that open_ keeps alive, so the two are set and cleared together.
    FullScreenState* openState_ = nullptr;
    AdKind openKindValue_ = AdKind::None;
    std::function<void(Reward)> earned_;
    double openSeconds_ = 0;
    bool rewarded_ = false;
    bool bannerOnScreen_ = false;
};

Desktop& D() {
    static Desktop d;
    return d;
}

// Called for adverts that are not Ready; what is left after the two tests is Used.
AdError ShowRefusal(FullScreenState::Phase phase) {
    if (phase == FullScreenState::Phase::Destroyed) return {error_code::kAlreadyUsed, "The ad has been destroyed."};
    if (phase == FullScreenState::Phase::Showing) return {error_code::kAdShowing, "The ad is already showing."};
    return {error_code::kAlreadyUsed, "The ad has already been shown."};
}

// What both full-screen kinds answer alike, from their shared state.
template <class Ad>
class DesktopFullScreen : public Ad {
public:
    bool CanShowAd() const override {
        std::lock_guard lock(state.m);
        return state.phase == FullScreenState::Phase::Ready;
    }
    // Goes through Desktop because the advert may be on screen and must then be closed first.
    void Destroy() override { D().Forget(state); }
    ResponseInfo GetResponseInfo() const override {
        std::lock_guard lock(state.m);
        return state.info;
    }
    // Filled in by the load before the game receives the advert, then passed to Open and Forget by
    // reference.
    FullScreenState state;
};

class DesktopInterstitial : public DesktopFullScreen<InterstitialAd>,
                            public std::enable_shared_from_this<DesktopInterstitial> {
public:
    // Sharing itself lets Desktop keep the advert alive while it shows, even if the game drops it.
    // The result of Open is not needed here, as a refusal arrives through the failed event.
    void Show() override { D().Open(shared_from_this(), state, AdKind::Interstitial, {}); }
};

class DesktopRewarded : public DesktopFullScreen<RewardedAd>, public std::enable_shared_from_this<DesktopRewarded> {
public:
    void Show(std::function<void(Reward)> earned) override {
        D().Open(shared_from_this(), state, AdKind::Rewarded, std::move(earned));
    }
};

class DesktopBanner : public BannerView, public std::enable_shared_from_this<DesktopBanner> {
public:
    DesktopBanner(std::string unit, AdSize size, AdPosition position)
        : unit_(std::move(unit)), size_(size), position_(position) {}

    void LoadAd(const AdRequest&) override {
        int serial;
        {
            std::lock_guard lock(m_);
            if (destroyed_) return;
            // The newest load wins. Two quick calls get serials 1 and 2; when the first lands it
            // finds 2 stored and leaves without raising an event.
            serial = ++loadSerial_;
        }
        D().Count(&Stats::bannerLoads);
        // A pending load does not keep a dropped banner alive; the job then finds nothing to lock
        // and ends.
        std::weak_ptr<DesktopBanner> weak = shared_from_this();
        D().worker().Post(D().LoadDelay(), [weak, serial] {
            auto self = weak.lock();
            if (!self) return;
            auto refusal = D().Refusal();
            ResponseInfo info;
            // Asked for before the banner's lock is taken, so the service's and the banner's locks
            // are never held together here.
            const HouseAd* ad = refusal ? nullptr : D().NextCreative(2, self->unit_, info);
            {
                std::lock_guard lock(self->m_);
                if (self->destroyed_ || serial != self->loadSerial_) return;  // a newer load replaced this one
                // A refused load stores null, which also takes a previously loaded advert off the
                // strip.
                self->creative_ = ad;
                if (ad) self->info_ = info;
            }
            if (refusal) {
                D().Count(&Stats::loadFailures);
                // Holding the banner itself, not the weak pointer, keeps it alive until a queued
                // event has been raised.
                D().Raise([self, e = *refusal] { self->OnBannerAdLoadFailed.Raise(e); });
            } else {
                D().Raise([self] { self->OnBannerAdLoaded.Raise(); });
            }
        });
    }
    void Show() override {
        std::lock_guard lock(m_);
        // Only a flag changes; the strip follows at the next Tick.
        hidden_ = false;
    }
    void Hide() override {
        std::lock_guard lock(m_);
        hidden_ = true;
    }
    void Destroy() override {
        std::lock_guard lock(m_);
        // Final: later loads return at once, and those under way are discarded when they land.
        destroyed_ = true;
        creative_ = nullptr;
    }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }
    std::optional<ResponseInfo> GetResponseInfo() const override {
        std::lock_guard lock(m_);
        if (!creative_) return std::nullopt;
        return info_;
    }
    // What the strip shows now: a loaded, shown, living banner's advert.
    const HouseAd* OnScreen() const {
        std::lock_guard lock(m_);
        return destroyed_ || hidden_ ? nullptr : creative_;
    }

private:
    mutable std::mutex m_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    const HouseAd* creative_ = nullptr;
    ResponseInfo info_;
    bool hidden_ = false, destroyed_ = false;
    int loadSerial_ = 0;
};

template <class Ad, class Callback>
void Desktop::LoadFullScreen(int creativeKind, const std::string& unit, Callback done) {
    // The unit is copied because the caller's string may be gone by the time the job runs. The
    // callback gets either an advert or an error, never both.
    worker_.Post(LoadDelay(), [this, creativeKind, unit, done = std::move(done)] {
        if (auto refusal = Refusal()) {
            Count(&Stats::loadFailures);
            Raise([done, e = *refusal] {
                if (done) done(nullptr, e);
            });
            return;
        }
        auto ad = std::make_shared<Ad>();
        // No lock is needed yet, as no other thread knows this advert before Raise hands it over.
        ad->state.creative = NextCreative(creativeKind, unit, ad->state.info);
        Raise([done, ad] {
            if (done) done(ad, std::nullopt);
        });
    });
}

void Desktop::LoadInterstitial(const std::string& unit, const AdRequest&, InterstitialAd::LoadCallback done) {
    Count(&Stats::interstitialLoads);
    LoadFullScreen<DesktopInterstitial>(0, unit, std::move(done));
}

void Desktop::LoadRewarded(const std::string& unit, const AdRequest&, RewardedAd::LoadCallback done) {
    Count(&Stats::rewardedLoads);
    LoadFullScreen<DesktopRewarded>(1, unit, std::move(done));
}

std::shared_ptr<BannerView> Desktop::CreateBannerView(const std::string& unit, AdSize size, AdPosition position) {
    auto banner = std::make_shared<DesktopBanner>(unit, size, position);
    banners_.push_back(banner);
    return banner;
}

bool Desktop::Open(std::shared_ptr<FullScreenAd> ad, FullScreenState& state, AdKind kind,
                   std::function<void(Reward)> earned) {
    DropVanishedAdvert();
    FullScreenState::Phase phase;
    const HouseAd* creative;
    {
        std::lock_guard lock(state.m);
        phase = state.phase;
        creative = state.creative;
    }
    // A second Ready advert is refused while another is open and stays Ready, so it can be shown
    // later. One shown before gets the reason for its own phase.
    if (phase != FullScreenState::Phase::Ready || open_ || !creative) {
        AdError e = phase == FullScreenState::Phase::Ready ? AdError{error_code::kAdShowing, "Another advert is on screen."}
                                                           : ShowRefusal(phase);
        Count(&Stats::failedToOpen);
        PostRaise([ad, e] { ad->OnAdFullScreenContentFailed.Raise(e); });
        return false;
    }
    {
        std::lock_guard lock(state.m);
        state.phase = FullScreenState::Phase::Showing;
    }
    open_ = ad;
    openState_ = &state;
    openKindValue_ = kind;
    earned_ = std::move(earned);
    openSeconds_ = 0;
    rewarded_ = false;
    Count(kind == AdKind::Interstitial ? &Stats::interstitialShows : &Stats::rewardedShows);
    // The overlay's close action ends in the same CloseOpen as the timers and DismissOpenAd, so
    // the phase, the count and the closed event are handled alike.
    overlay_.OpenFullScreen(*creative, kind, [this] { CloseOpen(); });
    // The way out stays hidden until Tick has counted enough seconds.
    overlay_.ShowClose(false);
    if (kind == AdKind::Rewarded) overlay_.SetCountdown(static_cast<int>(kRewardSeconds));
    PostRaise([ad] { ad->OnAdFullScreenContentOpened.Raise(); });
    return true;
}

void Desktop::CloseOpen() {
    if (!open_) return;
    // The local copy keeps the advert alive while its state is still used below. With open_
    // already empty, a repeated call coming from the overlay returns at the first line.
    std::shared_ptr<FullScreenAd> ad = std::move(open_);
    open_.reset();
    if (openState_) {
        std::lock_guard lock(openState_->m);
        if (openState_->phase == FullScreenState::Phase::Showing) openState_->phase = FullScreenState::Phase::Used;
    }
    openState_ = nullptr;
    // A reward already posted carries its own copy of the callback, so clearing this one does not
    // lose it.
    earned_ = {};
    overlay_.CloseFullScreen();
    Count(&Stats::closes);
    PostRaise([ad] { ad->OnAdFullScreenContentClosed.Raise(); });
}

void Desktop::Forget(FullScreenState& state) {
    // Closing comes first because CloseOpen takes the same state lock. It leaves the phase at
    // Used, which is then overwritten with Destroyed.
    if (open_ && openState_ == &state) CloseOpen();
    std::lock_guard lock(state.m);
    state.phase = FullScreenState::Phase::Destroyed;
}

void Desktop::SyncBanner() {
    const HouseAd* shown = nullptr;
    AdSize size = AdSize::Banner();
    AdPosition position = AdPosition::Top;
    // Banners that the game has let go are dropped here, as nothing else tells the list about
    // them.
    banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [](auto& w) { return w.expired(); }),
                   banners_.end());
    // The newest banner on screen wins; a phone shows one banner view at a time here.
    for (auto& w : banners_)
        if (auto b = w.lock())
            if (const HouseAd* ad = b->OnScreen()) {
                shown = ad;
                size = b->size();
                position = b->position();
            }
    bannerOnScreen_ = shown != nullptr;
    overlay_.ShowBanner(shown, size, position);
}

void Desktop::Tick(double dt) {
    // Loads land before the timers and the banner are looked at, so a banner filled in this tick
    // reaches the strip in the same frame.
    worker_.Advance(dt);
    DropVanishedAdvert();
    if (open_) {
        constexpr double kEps = 1e-6;
        openSeconds_ += dt;
        if (openKindValue_ == AdKind::Interstitial) {
            if (openSeconds_ + kEps >= kInterstitialCloseSeconds) {
                overlay_.ShowClose(true);
                // With automatic closing off, the advert stays until the overlay or DismissOpenAd
                // closes it.
                if (autoClose_) CloseOpen();
            }
        } else if (!rewarded_) {
            // Rounds up, so 2.5 seconds left reads 3. The small margin stops a rounding error such
            // as 2.0000000001 from showing 3 instead of 2.
            const int left = static_cast<int>(std::ceil(kRewardSeconds - openSeconds_ - kEps));
            // A long frame can overshoot the end, which would give a negative count.
            overlay_.SetCountdown(std::max(0, left));
            if (openSeconds_ + kEps >= kRewardSeconds) {
                // Set before anything else so that an advert left open does not pay again on the
                // next tick.
                rewarded_ = true;
                auto earned = earned_;
                // Posted before CloseOpen posts its event. Both are due at the same time, so the
                // earlier post wins and the game hears of the reward before the close.
                worker_.Post(0, [this, earned] {
                    Count(&Stats::rewardsEarned);
                    Raise([earned] {
                        if (earned) earned(Reward{"Reward", 1});
                    });
                });
                overlay_.ShowClose(true);
                if (autoClose_) CloseOpen();
            }
        }
    }
    SyncBanner();
}

void Desktop::Reset() {
    // Pending jobs go first, so no old load can land in the fresh state. Adverts are dropped
    // without a closed event.
    worker_.Clear();
    {
        std::lock_guard lock(m_);
        config_ = {};
        initialized_ = false;
        stats_ = {};
        for (int& r : rotation_) r = 0;
        responses_ = 0;
    }
    onMain_ = false;
    fill_ = FillMode::Fill;
    autoClose_ = true;
    if (openState_) {
        // The lock ends with this block, before open_ is released below, because that release may
        // destroy the advert along with its mutex.
        std::lock_guard lock(openState_->m);
        openState_->phase = FullScreenState::Phase::Used;
    }
    open_.reset();
    openState_ = nullptr;
    earned_ = {};
    rewarded_ = false;
    // Banners the game still holds are no longer considered for the strip.
    banners_.clear();
    bannerOnScreen_ = false;
    overlay_.Reset();
    // Callbacks already queued for the main thread belong to the old run and are discarded too.
    MainThreadDispatcher::Clear();
}

// Not owned: whoever installs a service keeps it alive while it is in use. Null selects the
// desktop service.
AdsService* g_service = nullptr;

}  // namespace

std::string AdError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

std::string ResponseInfo::ToString() const {
    return "Adapter: " + adapter + ", Ad unit: " + adUnitId + ", Response: " + responseId + ", Creative: " + creative;
}

void MobileAds::Use(AdsService* service) { g_service = service; }
AdsService& MobileAds::Service() { return g_service ? *g_service : static_cast<AdsService&>(D()); }

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
    MobileAds::Service().LoadInterstitial(adUnitId, request, std::move(done));
}
void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
    MobileAds::Service().LoadRewarded(adUnitId, request, std::move(done));
}
std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
    return MobileAds::Service().CreateBannerView(adUnitId, size, position);
}

void SetFillMode(FillMode mode) { D().fill_ = mode; }
// The words are matched exactly, so "Fill" is rejected; on false the mode stays as it was.
bool SetFillMode(const std::string& mode) {
    if (mode == "fill")
        SetFillMode(FillMode::Fill);
    else if (mode == "nofill")
        SetFillMode(FillMode::NoFill);
    else if (mode == "slow")
        SetFillMode(FillMode::Slow);
    else
        return false;
    return true;
}
FillMode GetFillMode() { return D().fill_; }
void SetAutoClose(bool on) { D().autoClose_ = on; }
bool AutoClose() { return D().autoClose_; }
AdKind OpenAdKind() { return D().openKind(); }
std::string OpenAdCreative() { return D().openCreative(); }
// Works at any moment, even before the close button appears; a rewarded advert dismissed early
// earns nothing. With no advert open it does nothing.
void DismissOpenAd() { D().CloseOpen(); }
bool BannerOnScreen() { return D().bannerOnScreen(); }
Stats GetStats() { return D().stats(); }
void Tick(double unscaledSeconds) { D().Tick(unscaledSeconds); }
void Reset() { D().Reset(); }
AdsService& DesktopService() { return D(); }

}  // namespace platform::ads
