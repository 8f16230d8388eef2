#include "platform/ads/HouseAds.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace platform::ads {

namespace {

constexpr Color kInk = Color::Bytes(43, 35, 64);
constexpr Color kBadge = Color::Bytes(255, 217, 59);

// The full-screen picture is drawn 1600 x 900 and shown at this scale, which leaves a strip above
// it for the countdown and the close button.
constexpr float kCardScale = 0.9f;
constexpr Vec2 kCardPos{0, -40};
constexpr Vec2 kCardSize{1600 * kCardScale, 900 * kCardScale};
constexpr float kStripY = 455;  // the middle of the strip above the card

// Where each picture draws its own "AD" badge (picture units from the top left, and size): the
// overlay's badge object sits right over it, so there is one badge and it is always there.
constexpr Vec2 kCardBadgeAt{117, 82}, kCardBadgeSize{154, 84};
constexpr Vec2 kBannerBadgeAt{31, 25}, kBannerBadgeSize{46, 26};

std::vector<HouseAd> MakeCatalogue() {
    // Made-up games and toys, never our own game, so an advert can never pass for game content.
    return {
        {"Rocket Pups", "Fly to the stars with three brave puppies!", "Rocket Pups: blast off!",
         Color::Bytes(36, 48, 122), Color::Bytes(255, 217, 59), "ads/rewarded", "ads/banner_rocket"},
        {"Bouncy Blocks", "Stack the smiley blocks and watch them bounce!", "Bouncy Blocks: stack them up!",
         Color::Bytes(240, 214, 245), Color::Bytes(138, 92, 255), "ads/interstitial", "ads/banner"},
    };
}

Text& Label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, int fontSize,
            Color color, bool bold) {
    Text& t = ui::MakeText(parent, name, s, pos, size, fontSize);
    t.color = color;
    t.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    t.raycastTarget = false;
    if (color == Color::White()) {
        t.outline = true;
        t.outlineWidth = 5;
    }
    return t;
}

Image& Flat(GameObject& parent, const std::string& name, const Sprite* sprite, Vec2 pos, Vec2 size, Color color) {
    Image& img = ui::MakeImage(parent, name, sprite, pos, size);
    img.color = color;
    img.raycastTarget = false;
    return img;
}

// A picture of ours, or null when this build has not drawn it.
const Sprite* Drawn(const std::string& name) { return !name.empty() && Sprite::Exists(name) ? Sprite::Find(name) : nullptr; }

// A point of a picture of `drawn` units shown in a box of `box` units, from the top left to the
// box's centre.
Vec2 FromTopLeft(Vec2 at, Vec2 drawn, Vec2 box) {
    const float k = box.x / drawn.x;
    return {at.x * k - box.x / 2, box.y / 2 - at.y * k};
}

// The yellow "Ad" badge every advert wears, so it is never taken for the game.
void Badge(GameObject& parent, Vec2 pos, Vec2 size) {
    if (const Sprite* drawn = Drawn("ads/badge_ad")) {
        Flat(parent, "AdBadge", drawn, pos, size, Color::White()).preserveAspect = true;
        return;
    }
    Image& b = Flat(parent, "AdBadge", Sprite::White(), pos, size, kBadge);
    Label(b.gameObject(), "AdBadgeText", "Ad", {}, size, static_cast<int>(size.y * 0.7f), kInk, true);
}

}  // namespace

const std::vector<HouseAd>& HouseAdCatalogue() {
    static const std::vector<HouseAd> all = MakeCatalogue();
    return all;
}

GameObject& AdsOverlay::Root() {
    if (!root_) {
        Canvas& c = ui::MakeCanvas(SceneManager::PersistentScene(), kRootName, kSortingOrder);
        root_ = &c.gameObject();
    }
    return *root_.get();
}

void AdsOverlay::OpenFullScreen(const HouseAd& ad, AdKind kind, std::function<void()> closeTapped) {
    CloseFullScreen();
    closeTapped_ = std::move(closeTapped);
    GameObject& root = Root();

    // A dark backdrop over the whole screen catches every finger meant for the game beneath and
    // tells the advert apart from the bright game.
    Image& back = ui::MakeImage(root, kFullScreenName, Sprite::White(), {}, {1920, 1080});
    back.rectTransform()->Stretch();
    back.color = Color::Bytes(20, 16, 40, 240);
    full_ = &back.gameObject();
    GameObject& full = back.gameObject();

    // The card: its picture (framed by its own rounded border), or the advert's colours in a frame
    // of its accent when the picture is missing.
    const Sprite* picture = Drawn(ad.cardSprite);
    if (!picture) Flat(full, "AdFrame", Sprite::White(), kCardPos, {kCardSize.x + 16, kCardSize.y + 16}, ad.accent);
    Image& card = Flat(full, "AdCard", picture ? picture : Sprite::White(), kCardPos, kCardSize,
                       picture ? Color::White() : ad.background);
    GameObject& c = card.gameObject();
    Badge(c, FromTopLeft(kCardBadgeAt, {1600, 900}, kCardSize), kCardBadgeSize * (kCardScale * 1.12f));

    Label(c, "AdTitle", ad.title, {0, kCardSize.y / 2 - 100}, {1000, 140}, 104, Color::White(), true);
    Label(c, "AdTagline", ad.tagline, {0, -kCardSize.y / 2 + 64}, {1200, 90}, 54, Color::White(), true);

    // The strip above the card: the rewarded countdown, then the close button in the corner.
    if (kind == AdKind::Rewarded) {
        const Sprite* plate = Drawn("ui/panel_white");
        Image& pill = Flat(full, "AdCountdownPlate", plate ? plate : Sprite::White(), {470, kStripY}, {560, 108},
                           Color::Bytes(74, 58, 160));
        pill.type = Image::Type::Sliced;
        countdown_ = &Label(pill.gameObject(), kCountdownName, "", {}, {520, 100}, 56, Color::White(), true);
    }
    const Sprite* cross = Drawn("ads/close");
    Button& close = ui::MakeButton(full, kCloseName, cross ? cross : Sprite::White(), {830, kStripY}, {130, 134});
    if (auto* img = close.gameObject().GetComponent<Image>()) img->preserveAspect = true;
    if (!cross) Label(close.gameObject(), "AdCloseText", "X", {}, {130, 134}, 96, kInk, true);
    close.onClick = [this] {
        if (closeTapped_) closeTapped_();
    };
    close_ = &close.gameObject();
    close.gameObject().SetActive(false);
}

void AdsOverlay::SetCountdown(int secondsLeft) {
    if (!countdown_) return;
    countdown_->SetText(secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) : "Reward earned!");
}

void AdsOverlay::ShowClose(bool on) {
    if (close_ && close_->activeSelf() != on) close_->SetActive(on);
}

void AdsOverlay::CloseFullScreen() {
    if (full_) Destroy(full_.get());
    full_ = {};
    close_ = {};
    countdown_ = {};
    closeTapped_ = {};
}

void AdsOverlay::ShowBanner(const HouseAd* ad, AdSize size, AdPosition position) {
    if (ad == bannerAd_ && (ad == nullptr || banner_)) return;
    if (banner_) Destroy(banner_.get());
    banner_ = {};
    bannerAd_ = ad;
    if (!ad) return;
    const Vec2 box{size.width * kCanvasUnitsPerDp, size.height * kCanvasUnitsPerDp};
    const Sprite* picture = Drawn(ad->bannerSprite);
    // It covers what lies beneath, as a banner does; a tap does nothing.
    Image& strip = ui::MakeImage(Root(), kBannerName, picture ? picture : Sprite::White(), {}, box);
    RectTransform& rt = *strip.rectTransform();
    const float edge = position == AdPosition::Top ? 1.f : 0.f;
    rt.anchorMin = rt.anchorMax = {0.5f, edge};
    rt.pivot = {0.5f, edge};
    rt.SetAnchoredPosition({0, 0});
    banner_ = &strip.gameObject();
    if (picture) {
        Badge(strip.gameObject(), FromTopLeft(kBannerBadgeAt, {320, 50}, box), kBannerBadgeSize * (box.x / 320 * 1.1f));
        return;
    }
    strip.color = ad->background;
    const float h = box.y;
    Badge(strip.gameObject(), {-box.x / 2 + h * 0.45f, 0}, {h * 0.6f, h * 0.45f});
    Label(strip.gameObject(), "AdBannerText", ad->bannerLine, {h * 0.4f, 0}, {box.x - h * 1.1f, h * 0.8f},
          static_cast<int>(h * 0.3f), Color::White(), true);
}

void AdsOverlay::Reset() {
    if (root_) Destroy(root_.get());
    root_ = {};
    full_ = {};
    banner_ = {};
    close_ = {};
    countdown_ = {};
    bannerAd_ = nullptr;
    closeTapped_ = {};
}

}  // namespace platform::ads
