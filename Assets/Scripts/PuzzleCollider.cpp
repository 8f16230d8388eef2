/*
 * Decides what happens to a jigsaw piece when it is let go. Start notes where the pieces lie and
 * tells PuzzleManager how many there are. While PieceID names a piece, the trigger callbacks keep
 * isOver and otherObj in step with that piece's silhouette, and SetPiece reads both when the drag
 * ends. PieceID has to be set before the trigger meets the silhouette, and SetPiece puts it back
 * to -1 on every path.
 */
#include "Scripts/PuzzleCollider.h"

#include "Scripts/DragMe.h"
#include "Scripts/PuzzleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

namespace game {

using namespace platform;

void PuzzleCollider::PlayOnce(const AudioClip* clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void PuzzleCollider::Start() {
    if (GameObject* m = GameObject::FindWithTag("PuzzleManager")) {
        puzzleManager = m->GetComponent<PuzzleManager>();
        if (puzzleManager) puzzleManager->Pieces = static_cast<int>(PuzzlePiece.size());
    }
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
    for (size_t i = 0; i < PuzzlePiece.size() && i < InitPos.size(); ++i)
        if (PuzzlePiece[i]) {
            InitPos[i] = PuzzlePiece[i]->transform().localPosition().xy();
            InitRot[i] = PuzzlePiece[i]->transform().localRotation();
        }
}

// With PieceID 3 only an object named "Piece3" passes. With no drag running nothing passes, so an
// idle detector lights no silhouette.
bool PuzzleCollider::IsOwnSilhouette(const GameObject& g) const {
    return PieceID >= 0 && g.name() == "Piece" + std::to_string(PieceID);
}

void PuzzleCollider::OnTriggerEnter2D(Collider2D& other) {
    GameObject& g = other.gameObject();
    if (!IsOwnSilhouette(g)) return;
    otherObj = &g;
    isOver = true;
    if (auto* img = g.GetComponent<Image>()) img->color = kLit;
}

void PuzzleCollider::OnTriggerExit2D(Collider2D& other) {
    GameObject& g = other.gameObject();
    if (!IsOwnSilhouette(g)) return;
    otherObj = nullptr;
    isOver = false;
    if (auto* img = g.GetComponent<Image>()) img->color = kDark;
}

void PuzzleCollider::PlayTap() { PlayOnce(TapSound); }

void PuzzleCollider::SetPiece() {
    if (PieceID < 0 || PieceID >= static_cast<int>(PuzzlePiece.size()) || !PuzzlePiece[PieceID]) {
        PieceID = -1;
        return;
    }
    GameObject& piece = *PuzzlePiece[PieceID];
    if (isOver && otherObj) {
        // 1. Snapped in and locked.
        if (puzzleManager) puzzleManager->SetPiece();
        // The new parent comes first, because the scale and position set next are relative to it.
        // The silhouette's local position is copied as it is, so the piece lands on it only if
        // PuzzleParent and the silhouette's parent share one coordinate frame.
        if (PuzzleParent) piece.transform().SetParent(&PuzzleParent->transform(), true);
        piece.transform().SetLocalScale({1, 1, 1});
        piece.transform().SetLocalPosition(otherObj->transform().localPosition());
        if (auto* drag = piece.GetComponent<DragMe>()) drag->PieceSet = true;
        PieceID = -1;
        isOver = false;
        PlayOnce(CorrectSound);
    } else {
        // 2. Back where it lay, turned as it was.
        piece.transform().SetLocalPosition({InitPos[PieceID].x, InitPos[PieceID].y, 0});
        piece.transform().SetLocalRotation(InitRot[PieceID]);
        PieceID = -1;
        PlayOnce(WrongSound);
    }
}

}  // namespace game
