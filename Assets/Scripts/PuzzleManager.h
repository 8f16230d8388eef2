#pragma once
// The jigsaw: one of four pictures cut into nine pieces, dragged onto their dark silhouettes on
// the board. When the ninth is in, the whole picture shows and the clock stops. All four pictures
// share one best time, "Puzzle".
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

class AdManager;
class TimerBar;

class PuzzleManager : public platform::Behaviour {
public:
    platform::GameObject* IntroScreen = nullptr;   // the picture choice
    platform::GameObject* PuzzleHolder = nullptr;  // board, pieces and silhouettes
    platform::GameObject* FinishScreen = nullptr;
    platform::GameObject* butBack = nullptr;
    int Pieces = 0;  // set by the drop detector
    int PieceCounter = 0;
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* YaySound = nullptr;
    const platform::AudioClip* TapSound = nullptr;
    bool AllowTap = false;
    AdManager* adManager = nullptr;
    std::vector<const platform::Sprite*> PuzzleBG;  // whole pictures by number (1 … 3 used)
    std::array<const platform::Sprite*, 9> PuzzlePeices2{}, PuzzlePeices3{}, PuzzlePeices4{};
    platform::Image* PuzOutline = nullptr;
    platform::Image* PuzBG = nullptr;
    std::array<platform::Image*, 9> PuzPieces{};   // the pieces
    std::array<platform::Image*, 9> PuzPeices2{};  // their silhouettes on the board
    TimerBar* timerBar = nullptr;
    platform::Text* BestTimes = nullptr;
    std::string BestTxt = "BEST : ";

    void SetPuzzle(int PuzzleID);
    void SetPiece();  // one piece placed
    void GoToScene(std::string SceneName);
    static std::string FormatTime(float time);
    void SetQuest(std::string qID, int qAdd, int qProg);

protected:
    void Start() override;
    void Update() override;  // back key

private:
    platform::Routine SetTap();
    platform::Routine FinishIt();
    void PlayOnce(const platform::AudioClip* clip);
};

}  // namespace game
