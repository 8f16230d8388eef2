#include "Scenes/MusicPlayerTemplate.h"

#include "Scripts/MusicManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace game {

using namespace platform;

GameObject& MakeMusicPlayer(Scene& scene, GameObject* parent) {
    const AudioClip* tracks[] = {AudioClip::Load("music/track0"), AudioClip::Load("music/track1"),
                                 AudioClip::Load("music/track2")};
    // Nothing is decoded here: the tracks stream from their files once the menu starts the music.
    auto& obj = scene.CreateObject("MusicPlayer", parent);
    // The tag first: the player looks for its twin by tag as soon as it wakes.
    obj.SetTag("Music");
    auto& source = obj.AddComponent<AudioSource>(tracks[0]);
    source.loop = true;
    source.playOnAwake = false;  // silent until the menu starts it
    source.group = AudioMixerGroup::Music;
    auto& player = obj.AddComponent<MusicManager>();
    player.audioSource = &source;
    player.musicClip.assign(std::begin(tracks), std::end(tracks));
    return obj;
}

}  // namespace game
