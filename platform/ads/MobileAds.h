#pragma once
// The mobile ads service as the game sees it, shaped like the ads SDKs of phones: a request
// configuration, initialisation, banner views, interstitial and rewarded adverts with load,
// can-be-shown test, show and destroy, and their events. An `AdsService` stands behind it: on the
// desktop our own house adverts (DesktopAds.h), on a phone the real SDK behind the same interface.
//
// Threads: loads run on the service's worker thread and every event and load callback is raised
// there, unless SetRaiseAdEventsOnMainThread(true) asks for them on the main thread (through the
// MainThreadDispatcher). Everything else is called on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ads {

enum class TagForChildDirectedTreatment { Unspecified, True, False };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
    // What the game needs for every request: directed at children, general audiences.
    bool IsChildSafe() const {
        return tagForChildDirectedTreatment == TagForChildDirectedTreatment::True &&
               maxAdContentRating == MaxAdContentRating::G;
    }
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
    // "Code: 3, Message: No fill."
    std::string ToString() const;
};

// Error codes, as the phone SDKs number them.
namespace error_code {
inline constexpr int kInternal = 0;
inline constexpr int kInvalidRequest = 1;
inline constexpr int kNoFill = 3;
inline constexpr int kAlreadyUsed = 4;
inline constexpr int kNotReady = 5;
inline constexpr int kAdShowing = 6;
}  // namespace error_code

// Who served an advert: adapter, unit and creative.
struct ResponseInfo {
    std::string adapter;
    std::string adUnitId;
    std::string responseId;
    std::string creative;
    std::string ToString() const;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdSize {
    int width = 0, height = 0;  // density-independent pixels
    static constexpr AdSize Banner() { return {320, 50}; }  // the IAB banner
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

struct InitializationStatus {
    bool ready = false;
    std::string adapter;
};

// A list of handlers that may be raised from the worker thread: raising copies the list first.
template <class... Args>
class AdEvent {
public:
    using Fn = std::function<void(Args...)>;
    void operator+=(Fn fn) {
        if (!fn) return;
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(fn));
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    void Raise(Args... args) const {
        std::vector<Fn> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& f : copy) f(args...);
    }
    int count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(handlers_.size());
    }

private:
    mutable std::mutex mutex_;
    std::vector<Fn> handlers_;
};

// What interstitials and rewarded adverts share: they cover the screen until they close.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Frees it; a destroyed advert can never be shown. Destroying one on screen closes it.
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<AdError> OnAdFullScreenContentFailed;  // failed to open
};

class InterstitialAd : public FullScreenAd {
public:
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    // `earned` is raised when the child has watched it to its reward.
    virtual void Show(std::function<void(Reward)> earned) = 0;
};

class BannerView {
public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    AdEvent<> OnBannerAdLoaded;
    AdEvent<AdError> OnBannerAdLoadFailed;
};

// The service behind the facade.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMain) = 0;
    virtual bool RaisesAdEventsOnMainThread() const = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialAd::LoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              RewardedAd::LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
};

class MobileAds {
public:
    // The service in use; null puts our desktop house adverts back.
    static void Use(AdsService* service);
    static AdsService& Service();

    static void SetRequestConfiguration(const RequestConfiguration& config) { Service().SetRequestConfiguration(config); }
    static RequestConfiguration GetRequestConfiguration() { return Service().GetRequestConfiguration(); }
    static void Initialize(std::function<void(const InitializationStatus&)> done) { Service().Initialize(std::move(done)); }
    static void SetRaiseAdEventsOnMainThread(bool onMain) { Service().SetRaiseAdEventsOnMainThread(onMain); }
};

}  // namespace platform::ads
