/*
 * Builds the jigsaw screen around a PuzzleManager, which receives pointers to everything it has to
 * show, hide or repaint. A tap on one of four pictures calls SetPuzzle; the board and pieces are
 * built in advance but stay inactive behind that choice. Loose pieces are dragged by DragMe, and a
 * small trigger circle with the PuzzleCollider component meets the triggers on the board's
 * silhouettes. Piece numbers run from 0 to 8, row by row from the top left, and the sprites,
 * cells, resting places and piece lists all rely on that order.
 */
#include "Scenes/JigsawScene.h"

#include <string>

#include "Scenes/MiniGameParts.h"
#include "Scripts/DragMe.h"
#include "Scripts/PuzzleCollider.h"
#include "Scripts/PuzzleManager.h"
#include "Scripts/TimerBar.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using namespace platform;

namespace {

constexpr float kCell = 196;          // one ninth of a picture
// The extra 60 units leave 30 on each side of the cell for knobs, so neighbouring pieces overlap
// in the finished picture.
constexpr Vec2 kPieceSize{256, 256};  // a cell with room for its knobs
constexpr Vec2 kBoardAt{0, -80};
// Three cells of 196 make 588. Keep the two in step, or the whole picture no longer covers the
// placed pieces.
constexpr Vec2 kPictureSize{588, 588};
constexpr float kRestScale = 0.8f;  // pieces lie a little smaller beside the board
// Smaller than a cell on purpose: neighbouring triggers are 196 - 110 = 86 apart, and the detector
// is only 40 across, so it can't touch two silhouettes at once.
constexpr Vec2 kSilhouetteTrigger{110, 110};
constexpr float kDetectorRadius = 20;

// Where each piece lies at the start, and how it is turned: five left of the board, four right, clear of the
// back button.
struct Rest {
    // Measured from the centre of the full-screen layer of loose pieces, not from the board.
    Vec2 at;
    float turn;
};
// Indexed by piece number. At rest scale a piece is about 205 across, so before turning, one at x
// = 470 begins near 368, outside the board's edge at 320.
const Rest kRest[9] = {
    {{470, 250}, -12},  {{-720, -90}, 8}, {{720, 110}, 15}, {{-470, 270}, -6},  {{470, -30}, 10},
    {{-720, 150}, -15}, {{720, -190}, 5}, {{-470, 30}, 12}, {{-470, -230}, -9},
};

std::string PieceSprite(int picture, int piece) {
    return "jigsaw/piece_" + std::to_string(picture) + "_" + std::to_string(piece);
}

// Piece 0 is at (-196, 196), piece 4 at the centre and piece 5 at (196, 0). The row is subtracted
// because y grows upwards. The result is relative to the board.
Vec2 CellCentre(int piece) { return {(piece % 3 - 1) * kCell, (1 - piece / 3) * kCell}; }

void BuildJigsaw(Scene& scene) {
    GameObject& controller = scene.CreateObject("PuzzleManager");
    controller.SetTag("PuzzleManager");
    PuzzleManager& puzzle = controller.AddComponent<PuzzleManager>();
    puzzle.audioSource = &controller.AddComponent<AudioSource>();
    puzzle.TapSound = AudioClip::Load("ui/tap");
    puzzle.YaySound = AudioClip::Load("results/cheer");
    for (int p = 0; p < 4; ++p)
        puzzle.PuzzleBG.push_back(Sprite::Find("jigsaw/picture_" + std::to_string(p)));
    for (int i = 0; i < 9; ++i) {
        // The number in the array's name is one more than the picture's index. Picture 0 has no
        // array here because the pieces and silhouettes below are created with its sprites.
        puzzle.PuzzlePeices2[i] = Sprite::Find(PieceSprite(1, i));
        puzzle.PuzzlePeices3[i] = Sprite::Find(PieceSprite(2, i));
        puzzle.PuzzlePeices4[i] = Sprite::Find(PieceSprite(3, i));
    }
    // The finish panel and the back button both get this handler. It keeps a reference to the
    // manager, so it is valid only while the manager exists.
    const auto go = [&puzzle](std::string s) { puzzle.GoToScene(std::move(s)); };

    Canvas& canvas = ui::MakeCanvas(scene);
    GameObject& root = canvas.gameObject();
    minigame::Backdrop(root, "jigsaw/bg_jigsaw");

    // The picture choice.
    RectTransform& intro = ui::MakeRect(root, "IntroScreen", {}, {1920, 1080});
    intro.Stretch();
    puzzle.IntroScreen = &intro.gameObject();
    for (int p = 0; p < 4; ++p) {
        // The centres are 370 apart, from -555 to 555, which leaves 40 units between pictures of
        // 330.
        Button& b = ui::MakeButton(intro.gameObject(), "Picture" + std::to_string(p),
                                   Sprite::Find("jigsaw/picture_" + std::to_string(p)),
                                   {-555.f + 370.f * p, 40}, {330, 330});
        b.onClick = [&puzzle, p] { puzzle.SetPuzzle(p); };
        // The pictures nod in turn, inviting a tap.
        Animator& nod = b.gameObject().AddComponent<Animator>();
        AnimationClip clip{"Nod", true, 3.2f};
        // Each picture starts 0.8 s after the one before it. The last begins at 2.4 s and is still
        // again at 2.9 s, inside the 3.2 s loop. For the first picture two keys fall on time 0,
        // both at rest, so nothing jumps.
        const float at = 0.8f * p;
        clip.Scale("", {{0, {1, 1}}, {at, {1, 1}}, {at + 0.25f, {1.05f, 1.05f}}, {at + 0.5f, {1, 1}}, {3.2f, {1, 1}}})
            .Rotation("", {{0, 0}, {at, 0}, {at + 0.15f, -3}, {at + 0.35f, 3}, {at + 0.5f, 0}, {3.2f, 0}});
        nod.AddState("Nod", clip);
    }
    puzzle.BestTimes = &minigame::Label(intro.gameObject(), "BestTimes", "", {0, -260}, {700, 80}, 48);

    // The board: outline, silhouettes, the whole picture for the end; placed pieces join it.
    RectTransform& holder = ui::MakeRect(root, "PuzzleHolder", {}, {1920, 1080});
    holder.Stretch();
    puzzle.PuzzleHolder = &holder.gameObject();
    // The board is 52 units larger than the picture, a rim of 26 on each side, and sits 80 below
    // the centre.
    RectTransform& board = ui::MakeRect(holder.gameObject(), "Board", kBoardAt, {640, 640});
    Image& outline =
        ui::MakeImage(board.gameObject(), "Outline", Sprite::Find("jigsaw/board"), {}, {640, 640});
    outline.raycastTarget = false;
    puzzle.PuzOutline = &outline;
    for (int i = 0; i < 9; ++i) {
        Image& s = ui::MakeImage(board.gameObject(), "Piece" + std::to_string(i),
                                 Sprite::Find(PieceSprite(0, i)), CellCentre(i), kPieceSize);
        // The tint is the drop code's own constant, so both sides share one value for an empty
        // cell.
        s.color = PuzzleCollider::kDark;
        s.raycastTarget = false;
        s.gameObject().AddComponent<BoxCollider2D>(kSilhouetteTrigger).SetTrigger(true);
        puzzle.PuzPeices2[i] = &s;
    }
    Image& whole =
        ui::MakeImage(board.gameObject(), "PuzBG", Sprite::Find("jigsaw/picture_0"), {}, kPictureSize);
    // Fully clear at the start, since it lies over the silhouettes and would hide them.
    whole.color = Color::Clear();
    whole.raycastTarget = false;
    puzzle.PuzBG = &whole;

    // The loose pieces get a layer of their own, created after the board so that they lie over it.
    RectTransform& pieces = ui::MakeRect(holder.gameObject(), "Pieces", {}, {1920, 1080});
    pieces.Stretch();
    std::vector<GameObject*> pieceObjects;
    for (int i = 0; i < 9; ++i) {
        // A loose piece is named by its bare number, while its silhouette is "Piece" plus the
        // number. Keep the two forms apart for any lookup by name.
        Image& img = ui::MakeImage(pieces.gameObject(), std::to_string(i), Sprite::Find(PieceSprite(0, i)),
                                   kRest[i].at, kPieceSize);
        img.transform().SetLocalScale({kRestScale, kRestScale, 1});
        img.transform().SetLocalRotation(kRest[i].turn);
        // Unlike the board's pictures, the piece stays a raycast target, because a drag has to
        // begin on it.
        img.gameObject().AddComponent<DragMe>();
        puzzle.PuzPieces[i] = &img;
        pieceObjects.push_back(&img.gameObject());
    }
    // Hidden only once all is built and linked; the picture choice is what the player meets first.
    holder.gameObject().SetActive(false);

    // The finish panel stands beside the finished picture, under the clock with the final time.
    puzzle.FinishScreen = &minigame::MakeFinishPanel(root, "MiniJigsaw", go, minigame::PanelPlace::Right);
    puzzle.timerBar = &minigame::MakeTimerBar(root);
    puzzle.butBack = &minigame::MakeBackButton(root, go);

    // The drop detector follows the finger over the canvas; it waits off the board until then.
    RectTransform& detector =
        ui::MakeRect(root, "PuzzleCollider", {0, -2000}, {2 * kDetectorRadius, 2 * kDetectorRadius});
    detector.gameObject().SetTag("PuzzleCollider");
    // The silhouettes have colliders but no body, so the moving side brings one. Without gravity
    // it stays where it is put.
    Rigidbody2D& body = detector.gameObject().AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    detector.gameObject().AddComponent<CircleCollider2D>(kDetectorRadius).SetTrigger(true);
    PuzzleCollider& drop = detector.gameObject().AddComponent<PuzzleCollider>();
    drop.audioSource = &detector.gameObject().AddComponent<AudioSource>();
    drop.TapSound = AudioClip::Load("ui/tap2");
    drop.CorrectSound = AudioClip::Load("jigsaw/snap");
    drop.WrongSound = AudioClip::Load("jigsaw/wrong");
    // Same order as the manager's own piece list: the index is the piece number.
    drop.PuzzlePiece = pieceObjects;
    // Cell centres are board coordinates, so a placed piece must become a child of the board to
    // line up: the middle cell is (0, 0) there but 80 lower on the canvas.
    drop.PuzzleParent = &board.gameObject();
}

}  // namespace

// The finish panel is given the same scene name, so the two have to change together.
void RegisterJigsawScene() { SceneManager::Register("MiniJigsaw", BuildJigsaw); }

}  // namespace game
