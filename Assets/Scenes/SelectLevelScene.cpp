/*
 * Builds the level selection and fills a SelectLevel component with its widgets. The builder makes
 * a fixed set of slots whose pictures and captions start blank; the component receives the level
 * sprites and the slots' images, texts and ribbons to fill them in. Taps, arrows and drags all end
 * in calls to that component. The controller is created first because the handlers refer to it.
 */
#include "Scenes/SelectLevelScene.h"

#include <string>

#include "Scenes/GarageLook.h"
#include "Scripts/GridDrag.h"
#include "Scripts/SelectLevel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;
using namespace garage_look;

namespace {

constexpr Vec2 kPictureSize{420, 260};
constexpr float kColumns[3] = {-480, 0, 480};
// Together with the columns this covers slots 0 to 5, so kSlots must not exceed 6. Slot 4 gives
// column 1 and row 1, which is the point (0, -215).
constexpr float kRows[2] = {175, -215};

// The ribbon of a slot: no medal for "Ribbon0", bronze, silver or gold for third, second, first.
Animator& Ribbon(GameObject& slot) {
    // The Animator sits on this holder and not on the medal, because the clips switch the medal
    // off and an Animator must stay active to switch it on again.
    RectTransform& holder = ui::MakeRect(slot, "Ribbon", {175, 105}, {130, 130});
    Image& medal = Picture(holder.gameObject(), "Medal", "results/medal_1", {}, {130, 130});
    Animator& anim = holder.gameObject().AddComponent<Animator>();
    AnimationClip none{"Ribbon0", false};
    none.Active("Medal", {{0, false}});
    anim.AddState("Ribbon0", none);
    // Listed in reverse, as a higher ribbon number is a better place: k = 1 takes medal_3 and k =
    // 3 takes medal_1.
    const char* medals[3] = {"results/medal_3", "results/medal_2", "results/medal_1"};
    for (int k = 1; k <= 3; ++k) {
        AnimationClip shown{"Ribbon" + std::to_string(k), false};
        // Switches the medal on before the pop, since Ribbon0 may have left it off.
        shown.Active("Medal", {{0, true}})
            .Sprites("Medal", {{0, Sprite::Find(medals[k - 1])}})
            .Scale("Medal", {{0, {0.6f, 0.6f}}, {0.15f, {1.15f, 1.15f}}, {0.3f, {1, 1}}});
        anim.AddState("Ribbon" + std::to_string(k), shown);
    }
    (void)medal;
    return anim;
}

void BuildSelectLevel(Scene& scene) {
    GameObject& controller = scene.CreateObject("SelectLevel");
    SelectLevel& screen = controller.AddComponent<SelectLevel>();
    screen.audioSource = &controller.AddComponent<AudioSource>();
    screen.audioClip = {AudioClip::Load("ui/whoosh"), AudioClip::Load("ui/tap")};
    // These names are not zero-padded: picture 7 is "levels/level_7".
    for (int i = 0; i < SelectLevel::kPictures; ++i)
        screen.LevelSprites[i] = Sprite::Find("levels/level_" + std::to_string(i));

    Canvas& canvas = ui::MakeCanvas(scene);
    Backdrop(canvas, "bonus/bg_sky");
    GameObject& stage = MakeStage(canvas).gameObject();

    Grid grid = MakeGrid(stage, {0, -50}, {1460, 820}, 815);
    screen.scrollRect = grid.scrollRect;
    screen.scrollContent = grid.content;
    screen.MoreButs = {grid.prev, grid.next};
    // Previous sends 1 and next sends -1, as on the truck screen. Swapping the signs would turn
    // the arrows round.
    grid.prevButton->onClick = [&screen] { screen.MoveLeftRight(1); };
    grid.nextButton->onClick = [&screen] { screen.MoveLeftRight(-1); };
    GridDrag& drag = grid.scrollRect->gameObject().AddComponent<GridDrag>();
    drag.onBegin = [&screen] { screen.startDrag(); };
    drag.onEnd = [&screen] { screen.endDrag(); };

    GameObject& content = grid.content->gameObject();
    // The two rings sit behind the pictures, siblings of them, so they can take a picture's place.
    for (int r = 0; r < 2; ++r) {
        // Parked outside the 1460 by 820 grid until a picture is marked. The second ring is
        // smaller and tinted, so both can be told apart even around the same picture.
        Image& ring = Picture(content, "Highlight" + std::to_string(r), "garage/ring", {-1000, -1000},
                              r == 0 ? Vec2{470, 470} : Vec2{400, 400});
        if (r == 1) ring.color = Color::Bytes(255, 140, 90);
        screen.highlights[r] = ring.rectTransform();
    }
    for (int i = 0; i < SelectLevel::kSlots; ++i) {
        const Vec2 at{kColumns[i % 3], kRows[i / 3]};
        // Made without a sprite; the picture is set later through LevelImg.
        Button& slot = ui::MakeButton(content, "Level" + std::to_string(i), nullptr, at, kPictureSize);
        // Relies on MakeButton putting an Image on the button's own object, as the pointer is used
        // unchecked.
        Image& img = *slot.gameObject().GetComponent<Image>();
        img.preserveAspect = true;
        screen.LevelImg[i] = &img;
        // The plate overlaps the picture's lower edge and reaches 192 below its centre. In the
        // lower row that is -407, just inside the grid's half height of 410, so moving the row
        // down would push the captions out.
        Image& plate = ui::MakeImage(slot.gameObject(), "LevelPlate", Sprite::Find("bonus/counter_plate"), {0, -150},
                                     {300, 84});
        plate.type = Image::Type::Sliced;
        plate.raycastTarget = false;
        screen.LevelTxt[i] = &Label(plate.gameObject(), "LevelText", "", {}, {290, 80}, 48);
        screen.animStar[i] = &Ribbon(slot.gameObject());
        // Passes the slot's position on the page, which need not be the level's number.
        slot.onClick = [&screen, i] { screen.SetLevel(i); };
    }

    screen.starTxt = &StarCounter(canvas);
    CornerButton(canvas, "Back", "ui/button_back", "", 0).onClick = [&screen] { screen.GoToScene("SelectTruck"); };
}

}  // namespace

void RegisterSelectLevelScene() { SceneManager::Register("SelectLevel", BuildSelectLevel); }

}  // namespace game
