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
constexpr Color kBadge = Color::Bytes(255, 204, 0);

HouseShape Box(float x, float y, float w, float h, Color c, float rot = 0) { return {{x, y}, {w, h}, rot, c}; }

std::vector<HouseAd> MakeCatalogue() {
    std::vector<HouseAd> all;
    // Our own game first: a truck made of bright boxes.
    all.push_back({"Brumbleton 2", "Race, jump and honk with friendly trucks!", "Race trucks in Brumbleton 2!",
                   Color::Bytes(92, 178, 255), Color::Bytes(255, 159, 28),
                   {Box(0, 20, 520, 150, Color::Bytes(255, 159, 28)), Box(130, 150, 220, 130, Color::Bytes(255, 120, 40)),
                    Box(150, 160, 140, 80, Color::Bytes(200, 240, 255)), Box(-150, -80, 120, 120, kInk, 45),
                    Box(150, -80, 120, 120, kInk, 45), Box(-150, -80, 50, 50, Color::Bytes(230, 230, 230), 45),
                    Box(150, -80, 50, 50, Color::Bytes(230, 230, 230), 45), Box(275, 50, 40, 50, Color::Bytes(255, 240, 120))},
                   "app/icon"});
    // A made-up toy: blocks that wobble.
    all.push_back({"Wobbly Blocks", "Stack them high and watch them wobble!", "Wobbly Blocks: stack them up!",
                   Color::Bytes(255, 214, 64), Color::Bytes(235, 64, 64),
                   {Box(0, -140, 260, 120, Color::Bytes(235, 64, 64)), Box(-20, -10, 200, 120, Color::Bytes(64, 160, 255), -6),
                    Box(15, 110, 160, 110, Color::Bytes(90, 200, 90), 8), Box(-5, 210, 110, 90, Color::Bytes(180, 100, 230), -10),
                    Box(-330, -150, 140, 100, Color::Bytes(255, 140, 0), 12), Box(330, -150, 120, 120, Color::Bytes(0, 190, 170), -15)},
                   ""});
    all.push_back({"Splashy Ducks", "Six squeaky ducks for bath time.", "Splashy Ducks: squeak squeak!",
                   Color::Bytes(64, 200, 224), Color::Bytes(255, 230, 0),
                   {Box(0, -170, 860, 90, Color::Bytes(30, 140, 220)), Box(-250, -60, 170, 120, Color::Bytes(255, 220, 0)),
                    Box(-200, 30, 90, 90, Color::Bytes(255, 220, 0)), Box(-140, 20, 50, 26, Color::Bytes(255, 130, 0)),
                    Box(150, -60, 170, 120, Color::Bytes(255, 220, 0)), Box(200, 30, 90, 90, Color::Bytes(255, 220, 0)),
                    Box(260, 20, 50, 26, Color::Bytes(255, 130, 0)), Box(-190, 45, 16, 16, kInk), Box(210, 45, 16, 16, kInk)},
                   ""});
    all.push_back({"Moon Crayons", "Crayons that glow in the dark!", "Moon Crayons: they glow!",
                   Color::Bytes(120, 90, 200), Color::Bytes(255, 120, 200),
                   {Box(-240, 0, 70, 320, Color::Bytes(255, 110, 110), -12), Box(-80, 10, 70, 320, Color::Bytes(255, 220, 80), -4),
                    Box(80, 10, 70, 320, Color::Bytes(120, 230, 120), 4), Box(240, 0, 70, 320, Color::Bytes(110, 200, 255), 12),
                    Box(330, 170, 90, 90, Color::Bytes(255, 250, 200), 45)},
                   ""});
    return all;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, int fontSize,
            Color color, bool bold) {
    Text& t = ui::MakeText(parent, name, s, pos, size, fontSize);
    t.color = color;
    t.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    t.raycastTarget = false;
    if (color == Color::White()) t.outline = true;
    return t;
}

// The yellow "Ad" badge every advert wears, so it is never taken for the game.
void Badge(GameObject& parent, Vec2 pos, Vec2 size, int fontSize) {
    Image& b = ui::MakeImage(parent, "AdBadge", Sprite::White(), pos, size);
    b.color = kBadge;
    b.raycastTarget = false;
    Label(b.gameObject(), "AdBadgeText", "Ad", {}, size, fontSize, kInk, true);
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

    // A dim backdrop over the whole screen catches every finger meant for the game beneath.
    Image& back = ui::MakeImage(root, kFullScreenName, Sprite::White(), {}, {1920, 1080});
    back.rectTransform()->Stretch();
    back.color = Color::Bytes(30, 24, 48, 235);
    full_ = &back.gameObject();
    GameObject& full = back.gameObject();

    Image& card = ui::MakeImage(full, "AdCard", Sprite::White(), {0, -10}, {1560, 900});
    card.color = ad.background;
    card.raycastTarget = false;
    GameObject& c = card.gameObject();
    Image& rim = ui::MakeImage(c, "AdStripe", Sprite::White(), {0, -430}, {1560, 40});
    rim.color = ad.accent;
    rim.raycastTarget = false;

    Badge(c, {-660, 385}, {170, 90}, 60);
    Label(c, "AdTitle", ad.title, {0, 300}, {1200, 150}, 110, Color::White(), true);
    Label(c, "AdTagline", ad.tagline, {0, 180}, {1300, 100}, 58, Color::White(), false);

    RectTransform& picture = ui::MakeRect(c, "AdPicture", {0, -120}, {900, 420});
    for (size_t i = 0; i < ad.picture.size(); ++i) {
        const HouseShape& s = ad.picture[i];
        Image& img = ui::MakeImage(picture.gameObject(), "AdShape" + std::to_string(i), Sprite::White(), s.pos, s.size);
        img.color = s.color;
        img.raycastTarget = false;
        if (s.rotation != 0) img.transform().SetLocalRotation(s.rotation);
    }
    if (!ad.sprite.empty() && Sprite::Exists(ad.sprite)) {
        Image& pic = ui::MakeImage(c, "AdSprite", Sprite::Find(ad.sprite), {-560, -120}, {280, 280});
        pic.preserveAspect = true;
        pic.raycastTarget = false;
    }

    if (kind == AdKind::Rewarded) countdown_ = &Label(c, kCountdownName, "", {0, -370}, {1100, 90}, 56, Color::White(), true);

    // A big friendly close button, shown when the advert may be closed.
    Button& close = ui::MakeButton(c, kCloseName, Sprite::White(), {690, 360}, {150, 150});
    if (auto* img = close.gameObject().GetComponent<Image>()) img->color = Color::White();
    Label(close.gameObject(), "AdCloseText", "X", {}, {150, 150}, 96, kInk, true);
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
    Image& strip = ui::MakeImage(Root(), kBannerName, Sprite::White(), {}, box);
    RectTransform& rt = *strip.rectTransform();
    const float edge = position == AdPosition::Top ? 1.f : 0.f;
    rt.anchorMin = rt.anchorMax = {0.5f, edge};
    rt.pivot = {0.5f, edge};
    rt.SetAnchoredPosition({0, 0});
    strip.color = ad->background;  // it covers what lies beneath, as a banner does; a tap does nothing
    banner_ = &strip.gameObject();
    const float h = box.y;
    Badge(strip.gameObject(), {-box.x / 2 + h * 0.45f, 0}, {h * 0.6f, h * 0.45f}, static_cast<int>(h * 0.3f));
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
