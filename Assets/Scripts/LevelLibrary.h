#pragma once
// The 27 race tracks. Each template builds one whole track under the given parent: ground, start
// line (a SpriteRenderer named "StartLine"), finish line at x = 900, stars with their counter, the
// props, and the level's QuestController on the template's root object.
// The tracks are data files (levels/track_NN.json in the asset folder), read once when first used.
#include <string>

#include "platform/core/Scene.h"

namespace game {

int LevelTemplateCount();
platform::Template LevelTemplate(int index);

// Where the track files are read from (the built asset folder's "levels").
std::string LevelFolder();

}  // namespace game
