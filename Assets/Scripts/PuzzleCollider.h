#pragma once
// The jigsaw's drop detector: a small trigger that follows the finger while a piece is dragged.
// Only the dragged piece's own silhouette ("Piece" + its number) lights up under it; letting go
// there snaps the piece in for good, anywhere else sends it back to where it lay.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace game {

class PuzzleManager;

class PuzzleCollider : public platform::Behaviour {
public:
    int PieceID = -1;  // the piece being dragged; -1 none
    std::array<platform::Vec2, 9> InitPos{};
    std::array<float, 9> InitRot{};
    std::vector<platform::GameObject*> PuzzlePiece;  // index = piece number
    bool isOver = false;
    platform::GameObject* otherObj = nullptr;      // the silhouette under the detector
    platform::GameObject* PuzzleParent = nullptr;  // placed pieces go here
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* WrongSound = nullptr;
    const platform::AudioClip* CorrectSound = nullptr;
    const platform::AudioClip* TapSound = nullptr;
    PuzzleManager* puzzleManager = nullptr;

    void SetPiece();  // the drag ended
    void PlayTap();   // a drag began

    // The silhouette's colour at rest and with its piece over it.
    static constexpr platform::Color kDark{0, 0, 0, 90 / 255.f};
    static constexpr platform::Color kLit{0.5f, 0.5f, 0.5f, 0.5f};

protected:
    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    bool IsOwnSilhouette(const platform::GameObject& g) const;
    void PlayOnce(const platform::AudioClip* clip);
};

}  // namespace game
