#pragma once
// The advert manager's object, for the start-up scene to place beside the music player.
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace game {

// A root object "AdManager" tagged "AdManager" with its AdManager; it keeps itself across scene
// loads, and a second one made later removes itself.
platform::GameObject& MakeAdManager(platform::Scene& scene);

}  // namespace game
