/*
 * Lays out the statistics screen and wires it to a StatManager. The builder makes the manager
 * first, then four rows of plate, icon and number, and gives the manager a pointer to each
 * number's text. The texts start at "0", and no statistic is read here. The Back button leaves
 * through the manager.
 */
#include "Scenes/StatsScene.h"

#include <string>

#include "Scripts/StatManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

void BuildStatsScene(Scene& scene) {
    Canvas& canvas = ui::MakeCanvas(scene, "Canvas");
    Image& bg = ui::MakeImage(canvas, "Background", Sprite::Find("results/stats_bg"), {}, {1920, 1080});
    ui::Cover(*bg.rectTransform());
    bg.raycastTarget = false;
    auto& manager = scene.CreateObject("StatManager").AddComponent<StatManager>();
    manager.audioSource = &manager.gameObject().AddComponent<AudioSource>(AudioClip::Load("ui/tap"));
    // Races finished on top, then a plate per placing; its icon sits in the plate's round socket.
    const char* plates[4] = {"results/stat_races", "results/stat_first", "results/stat_second", "results/stat_third"};
    const char* icons[4] = {"results/flag", "results/medal_1", "results/medal_2", "results/medal_3"};
    const Vec2 plateSize{900, 170};
    for (int i = 0; i < 4; ++i) {
        // Rows are 190 apart and centred on the screen: y is 285, 95, -95 and -285. With plates
        // 170 high, 20 is left between them.
        const Vec2 at{60, 285 - 190.f * i};
        Image& plate = ui::MakeImage(canvas, "StatPlate" + std::to_string(i), Sprite::Find(plates[i]), at, plateSize);
        plate.type = Image::Type::Sliced;
        plate.raycastTarget = false;
        // The icon is placed from the plate's left edge: 60 - 450 + 84 puts its centre at x =
        // -306, so it ends at -231. The number's box starts at -165 and stays clear of it.
        ui::MakeImage(canvas, "StatIcon" + std::to_string(i), Sprite::Find(icons[i]), {at.x - plateSize.x / 2 + 84, at.y + 4},
                      {150, 150})
            .raycastTarget = false;
        Text& t = ui::MakeText(canvas, "Stat" + std::to_string(i), "0", {at.x + 85, at.y}, {620, 130}, 100);
        t.alignment = TextAnchor::MiddleCenter;
        t.fontStyle = FontStyle::Bold;
        t.color = Color::Bytes(43, 35, 64);
        // The slot number must match the row order of the two arrays above: 0 races, then first,
        // second and third place.
        manager.txtStats[i] = &t;
    }
    Button& back = ui::MakeButton(canvas, "Back", Sprite::Find("ui/button_back"), {}, {180, 180});
    ui::Place(back, ui::Anchor::TopLeft);
    back.onClick = [&manager] { manager.GoToScene("Menu"); };
}

void RegisterStatsScene() { SceneManager::Register("Stats", BuildStatsScene); }

}  // namespace game
