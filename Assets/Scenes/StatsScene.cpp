#include "Scenes/StatsScene.h"

#include <string>

#include "Scripts/StatManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Sprite.h"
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
    Image& bg = ui::MakeImage(canvas, "Background", Sprite::Find("stats/background"), {}, {1920, 1080});
    bg.rectTransform()->Stretch();
    bg.raycastTarget = false;
    auto& manager = scene.CreateObject("StatManager").AddComponent<StatManager>();
    manager.audioSource = &manager.gameObject().AddComponent<AudioSource>(AudioClip::Load("ui/tap"));
    // Races finished on top, then a row per placing with its medal.
    const char* icons[4] = {"stats/flag", "results/medal_1", "results/medal_2", "results/medal_3"};
    for (int i = 0; i < 4; ++i) {
        const float y = 250 - 170.f * i;
        ui::MakeImage(canvas, "StatIcon" + std::to_string(i), Sprite::Find(icons[i]), {-200, y}, {140, 140})
            .raycastTarget = false;
        Text& t = ui::MakeText(canvas, "Stat" + std::to_string(i), "0", {120, y}, {480, 140}, 96);
        t.alignment = TextAnchor::MiddleLeft;
        t.outline = true;
        t.fontStyle = FontStyle::Bold;
        manager.txtStats[i] = &t;
    }
    ui::MakeButton(canvas, "Back", Sprite::Find("ui/button_back"), {-820, 420}, {180, 180}).onClick = [&manager] {
        manager.GoToScene("Menu");
    };
}

void RegisterStatsScene() { SceneManager::Register("Stats", BuildStatsScene); }

}  // namespace game
