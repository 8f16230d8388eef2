/*
 * Holds the whole state of one race in a single component: scene objects reached by pointer, the
 * switches and counters, and the handlers for the canvas buttons. The player's parts are single
 * fields, while opponents use parallel arrays, so index i in opController, opTransform and opGas
 * must mean the same opponent. StartGame, SetEngineVol, EndGame and ReEnable are routines that can
 * pause part-way, which makes flags such as GameStarted, GameOver and GamePaused shared state
 * between them and the engine callbacks.
 */
#pragma once
// The race: set-up from the saved selection, the countdown, pedals and buttons, the opponents'
// driving, the finish and the results with their rewards.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace platform {
// Names alone are enough for the pointer fields below, so including this header does not pull in
// the UI and audio headers. A source file that uses a member of one of these types must include
// its full header.
class Image;
class Sprite;
class Text;
class Canvas;
class CanvasGroup;
class RectTransform;
class SpriteRenderer;
class ParticleSystem;
class AudioSource;
class AudioClip;
class AudioMixer;
class Animator;
class Transform;
}  // namespace platform

namespace game {

class CameraController;
class CarController;
class Cars;
class QuestController;
class MusicManager;
class AdManager;

// The raw pointers start null and the class declares no destructor, so destroying it frees none of
// the objects they point to.
class GameController : public platform::Behaviour {
public:
    // Scene data.
    std::vector<platform::Template> Levels;  // 27 track templates
    std::array<platform::Image*, 2> GasBrake{};
    std::array<const platform::Sprite*, 2> gasSprite{}, brakeSprite{};  // [0] released, [1] pressed
    CameraController* cameraController = nullptr;
    CarController* carController = nullptr;
    std::array<CarController*, 2> opController{};
    platform::Transform* carTransform = nullptr;
    std::array<platform::Transform*, 2> opTransform{};
    // Both values are written out because {1} would set only the first element and leave the
    // second at 0.
    std::array<float, 2> opGas{1, 1};
    std::array<float, 2> prevGas{1, 1};
    bool GameStarted = false;
    bool GameOver = false;
    int StartGas = 0;  // pedal held through the countdown: 1 gas, -1 brake
    bool isGassing = false;
    platform::AudioSource* audioSource = nullptr;
    platform::AudioSource* engineAudio = nullptr;
    std::vector<const platform::AudioClip*> GameSounds;  // 17
    platform::Canvas* myCanvas = nullptr;
    std::vector<platform::RectTransform*> starIcon;
    platform::RectTransform* starTarget = nullptr;
    platform::Text* starTxt = nullptr;
    platform::Text* levelTxt = nullptr;
    platform::SpriteRenderer* StartLine = nullptr;
    std::array<const platform::Sprite*, 3> StartLineSprite{};
    std::array<platform::ParticleSystem*, 2> Fireworks{};
    const Cars* Trucks = nullptr;
    platform::Image* TruckIcon = nullptr;
    std::array<platform::CanvasGroup*, 3> butGroup{};  // driving buttons, extra buttons, pause menu
    platform::GameObject* musicBut = nullptr;
    // The order of these four is fixed by index, so a new button goes at the end. Nitro alone
    // starts out false.
    std::array<bool, 4> allowBut{true, true, true, false};  // horn, next track, jump, nitro
    std::array<const platform::Sprite*, 2> ButOnOff{};      // [0] ready, [1] used
    std::array<platform::Image*, 4> GameButs{};
    platform::Image* NosImg = nullptr;
    platform::Animator* NosAnim = nullptr;
    // Nine pictures per layer, as many as the ground colour themes, so an index must stay within 0
    // to 8; the array's [] does not check it.
    std::array<const platform::Sprite*, 9> Sky{}, BG1{}, BG2{}, BG3{};
    const platform::Sprite* BGEvent = nullptr;
    std::array<platform::SpriteRenderer*, 6> BackDrops{};
    int Stars = 0;
    int LevelID = 0;
    bool GamePaused = false;
    int TruckID = 0, WheelID = 0, AntenaID = 0;
    int GoldCups = 0, Coins = 0;
    std::string LevelString;
    std::vector<std::string> LevelSplit;
    float Nos = 0;
    int Counter = 0;
    platform::Animator* FinalCup = nullptr;
    platform::RectTransform* Rays = nullptr;
    std::array<platform::Image*, 2> ButSoundMusic{};
    std::array<const platform::Sprite*, 2> OnOff{};  // [0] on, [1] off
    std::array<bool, 2> IsFinished{};
    int myPos = 1;
    // Ints, because InitGame saves these switches as 0 or 1 under the same names.
    int MusicOn = 1, SoundOn = 1, VibeOn = 1;
    MusicManager* musicManager = nullptr;
    const platform::Sprite* noAntena = nullptr;
    platform::AudioMixer* masterVol = nullptr;
    AdManager* adManager = nullptr;
    int ShowAds = 1;
    bool NosRunning = false;
    std::vector<std::string> RaceStats;
    QuestController* questController = nullptr;
    // Starts at -1, the value InitGame also saves under "EventCar" at an event reset; no list
    // index can equal it.
    int EventCar = -1;

    // Buttons of the race canvas.
    void Gas(bool SetGas);
    void Brake(bool SetBrake);
    void PlayHorn();
    void PlayMusic();
    void PlayJump();
    void RunNos();
    void PauseGame();
    void SetSound();
    void SetMusic();
    void GoToMenu();
    // From the star counter, as each icon lands.
    void AddStar(int Amt);

    // The level's track template and colour theme; an event race always uses theme 0.
    static int TemplateIndex(int levelID);
    static int ThemeIndex(int levelID);
    // Static like the two functions above, so it cannot read LevelID or other fields of a race;
    // the caller has to pass in what it needs.
    static platform::Color ThemeTint(int theme, int layer);  // layer 4 or 5

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // Other callbacks can run while a routine waits, so a flag read before a wait may have changed
    // after it.
    platform::Routine StartGame();
    platform::Routine SetEngineVol();
    platform::Routine EndGame();
    platform::Routine ReEnable(int but);
    void PlaySound(int index);
    const platform::AudioClip* Tap() const;
    void SetDrivingGas(float gas);
    // The pool comes by non-const reference: what one call changes in it is seen by the next call
    // given the same list.
    void DressOpponent(int i, std::vector<int>& pool);
    void ShowStars();
    void SetGroup(int i, float alpha, bool interactable, bool blocks);
    void FinishChild();
    void DecideOpponents();
    void KeyboardPedals();
};

}  // namespace game
