/*
 * Builds the shared interface pieces of the mini-games and wires them up, leaving it to the caller
 * to show the ones that start hidden. The timer bar is assembled child by child, and its moving
 * parts are handed to the TimerBar component through pointers. The finish panel and the back
 * button know nothing of scene loading: they call the function the caller passes in with a scene
 * name.
 */
#include "Scenes/MiniGameParts.h"

#include "Scripts/TimerBar.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game::minigame {

using namespace platform;

Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
            int fontSize) {
    Text& t = ui::MakeText(parent, name, text, pos, size, fontSize);
    t.fontStyle = FontStyle::Bold;
    t.outline = true;
    t.outlineWidth = 4;
    // Text with raycasts off lets a tap through to whatever the label is written on.
    t.raycastTarget = false;
    return t;
}

void Backdrop(GameObject& canvasRoot, const std::string& sprite) {
    Image& bg = ui::MakeImage(canvasRoot, "Background", Sprite::Find(sprite), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;
}

TimerBar& MakeTimerBar(GameObject& canvasRoot) {
    RectTransform& holder = ui::MakeRect(canvasRoot, "TimerHolder", {}, {1920, 1080});
    holder.Stretch();
    RectTransform& box = ui::MakeRect(holder.gameObject(), "TimerBar", {}, {640, 170});
    ui::Place(box, ui::Anchor::Top);
    // The component is added before its children exist, so its pointers are filled in one by one
    // below.
    TimerBar& bar = box.gameObject().AddComponent<TimerBar>();

    // 0: the bar, filling towards the record.
    Image& frame =
        ui::MakeImage(box.gameObject(), "Bar", Sprite::Find("timer/bar_frame"), {0, 45}, {600, 80});
    frame.raycastTarget = false;
    Image& fill = ui::MakeImage(frame.gameObject(), "BarFill", Sprite::Find("timer/bar_fill"), {}, {600, 80});
    fill.raycastTarget = false;
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::Left;
    // The fill starts empty; a horizontal fill from the left then grows to the right as the amount
    // rises towards 1.
    fill.fillAmount = 0;
    bar.TimerVal = &fill;
    // 1: the clock, 2: the record.
    bar.Timer = &Label(box.gameObject(), "Clock", "00:00:00", {-140, -42}, {320, 90}, 64);
    // Unlike the clock, this label is not stored in a field of the bar, so its name and its place
    // as child 2 are the ways to reach it.
    Text& best = Label(box.gameObject(), "Best", "", {175, -42}, {300, 80}, 34);
    best.color = Color::Bytes(255, 225, 90);
    // 3: the trophy that pops up on a new record.
    Image& trophy =
        ui::MakeImage(box.gameObject(), "NewBest", Sprite::Find("timer/trophy"), {370, -10}, {150, 150});
    trophy.raycastTarget = false;
    // Scale zero keeps the trophy invisible while its object stays active, so the animator on it
    // can still play.
    trophy.transform().SetLocalScale({0, 0, 1});
    Animator& anim = trophy.gameObject().AddComponent<Animator>();
    AnimationClip hidden{"Hidden", false};
    hidden.Scale("", {{0, {0, 0}}});
    anim.AddState("Hidden", hidden);
    AnimationClip pop{"best", false};
    // The trophy swells from nothing to 1.3 times its size in a quarter of a second, then settles
    // at 1 by 0.4 seconds.
    pop.Scale("", {{0, {0, 0}}, {0.25f, {1.3f, 1.3f}}, {0.4f, {1, 1}}})
        .Rotation("", {{0, -30}, {0.25f, 10}, {0.4f, 0}});
    AnimationClip glow{"bestGlow", true, 1.2f};
    // The sway begins at angle 0, where the pop ends, and returns to 0 at 1.2 seconds, so neither
    // the handover nor the repeat jumps.
    glow.Rotation("", {{0, 0}, {0.3f, -8}, {0.9f, 8}, {1.2f, 0}});
    anim.AddState("best", pop, 1, "bestGlow");
    anim.AddState("bestGlow", glow);
    bar.NewBest = &anim;

    // The holder is hidden, not the bar that is returned, so activating the bar's own object is
    // not enough to show it.
    holder.gameObject().SetActive(false);
    return bar;
}

GameObject& MakeFinishPanel(GameObject& canvasRoot, const std::string& replayScene,
                            const std::function<void(std::string)>& go, PanelPlace place) {
    CanvasGroup& group = ui::MakeGroup(canvasRoot, "FinishScreen");
    group.gameObject().GetComponent<RectTransform>()->Stretch();
    GameObject& root = group.gameObject();
    const bool middle = place == PanelPlace::Middle;
    // The veil keeps its default raycast setting, unlike the panel and the star. That is what
    // stops fingers, even when its colour is fully clear.
    Image& veil = ui::MakeImage(root, "Veil", nullptr, {}, {1920, 1080});
    veil.rectTransform()->Stretch();
    veil.color = middle ? Color::Bytes(43, 35, 64, 110) : Color::Clear();
    Image& panel =
        ui::MakeImage(root, "Panel", Sprite::Find("ui/panel"), middle ? Vec2{0, -150} : Vec2{620, -90},
                      middle ? Vec2{820, 440} : Vec2{340, 600});
    panel.type = Image::Type::Sliced;
    panel.raycastTarget = false;
    Image& star = ui::MakeImage(panel.gameObject(), "PanelStar", Sprite::Find("bonus/star"),
                                middle ? Vec2{0, 150} : Vec2{0, 230}, {170, 170});
    star.raycastTarget = false;
    // Positions are relative to the panel's centre. In the tall panel the lower button reaches
    // down to -180 - 105 = -285, just inside the edge at -300, and 10 units remain between the two
    // buttons.
    const Vec2 againAt = middle ? Vec2{-170, -40} : Vec2{0, 40};
    const Vec2 leaveAt = middle ? Vec2{170, -40} : Vec2{0, -180};
    Button& again =
        ui::MakeButton(panel.gameObject(), "PlayAgain", Sprite::Find("ui/button_play"), againAt, {210, 210});
    // Both values are copied into the handler, because the references passed in may be gone by the
    // time of the tap.
    again.onClick = [go, replayScene] { go(replayScene); };
    Button& leave =
        ui::MakeButton(panel.gameObject(), "Leave", Sprite::Find("ui/button_home"), leaveAt, {210, 210});
    leave.onClick = [go] { go("Mini"); };
    Animator& anim = panel.gameObject().AddComponent<Animator>();
    AnimationClip show{"Show", false};
    // Only the panel grows; the veil is its sibling and covers the whole screen from the first
    // frame.
    show.Scale("", {{0, {0.6f, 0.6f}}, {0.2f, {1.08f, 1.08f}}, {0.32f, {1, 1}}});
    anim.AddState("Show", show);
    root.SetActive(false);
    return root;
}

GameObject& MakeBackButton(GameObject& canvasRoot, const std::function<void(std::string)>& go) {
    Button& back = ui::MakeButton(canvasRoot, "Back", Sprite::Find("ui/button_back"), {}, {180, 180});
    ui::Place(back, ui::Anchor::TopLeft);
    back.onClick = [go] { go("Mini"); };
    return back.gameObject();
}

}  // namespace game::minigame
