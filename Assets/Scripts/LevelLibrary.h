#pragma once
// The 27 race tracks. Each template builds one whole track under the given parent: ground, start
// line (a SpriteRenderer named "StartLine"), finish line at x = 900, stars with their counter, the
// props, and the level's QuestController on the template's root object.
// The tracks are data files (levels/track_NN.json in the asset folder), read once when first used.
#include <memory>
#include <string>

#include "platform/core/Scene.h"

namespace game {

struct LevelData;

int LevelTemplateCount();
platform::Template LevelTemplate(int index);

// The data of track `index` as read from its file (a plain straight track when the file is
// missing or broken, which is logged as an error).
const LevelData& LevelTrack(int index);
// A template for any track data: tests and small fixtures build their own.
platform::Template LevelTemplateFrom(std::shared_ptr<const LevelData> data, std::string rootName);

// Where the track files are read from (the built asset folder's "levels").
std::string LevelFolder();

}  // namespace game
