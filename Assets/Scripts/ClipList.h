#pragma once
// A screen's numbered sounds: play number `index` once, if the screen has a player and that sound.
#include <vector>

#include "platform/audio/AudioSource.h"

namespace platform {
class AudioClip;
}

namespace game {

inline void PlayListed(platform::AudioSource* source, const std::vector<const platform::AudioClip*>& clips,
                       int index) {
    if (source && index >= 0 && index < static_cast<int>(clips.size()) && clips[index])
        source->PlayOneShot(clips[index]);
}

}  // namespace game
