/*
 * Turns saved truck, wheel and antenna ids into catalogue pictures and mount positions, and puts
 * them on the screen's images. Each lookup brings its id into range or answers null before it
 * indexes a list. Show accepts that null and disables the image, so callers can pass a lookup's
 * result straight on.
 */
#include "Scripts/TruckPicture.h"

#include <algorithm>

#include "Scripts/Cars.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

namespace {
int TruckIndex(const Cars& cars, int truck) { return truck >= 0 && truck < cars.Count() ? truck : 0; }
}  // namespace

std::array<const Sprite*, 2> TruckPicture::Pair(const Cars& cars, int truck) {
    // Tested first because TruckIndex answers 0 even for an empty catalogue, and index 0 would
    // then be out of range.
    if (cars.Empty()) return {nullptr, nullptr};
    const size_t t = static_cast<size_t>(TruckIndex(cars, truck));
    const Sprite* a = cars.carSpritesA[t];
    const Sprite* b = t < cars.carSpritesB.size() ? cars.carSpritesB[t] : a;
    return {a, b};
}

const Sprite* TruckPicture::Wheel(const Cars& cars, int wheel) {
    // An empty list would give std::clamp an upper bound of -1, below its lower one, which is
    // undefined.
    if (cars.Wheels.empty()) return nullptr;
    return cars.Wheels[static_cast<size_t>(std::clamp<int>(wheel, 0, static_cast<int>(cars.Wheels.size()) - 1))];
}

const Sprite* TruckPicture::Antenna(const Cars& cars, int antenna) {
    if (antenna < 0 || antenna >= static_cast<int>(cars.Antenas.size())) return nullptr;
    return cars.Antenas[static_cast<size_t>(antenna)];
}

const Sprite* TruckPicture::OnTruck(const Cars& cars, int antenna, const Sprite* noAntena) {
    if (antenna == 0) return noAntena;
    const Sprite* s = Antenna(cars, antenna);
    return s ? s : noAntena;
}

Vec2 TruckPicture::MountPosition(const Cars& cars, int truck, const AntennaMountScale& scale) {
    Vec2 pos{};
    const int t = TruckIndex(cars, truck);
    if (t < static_cast<int>(cars.AntenaPos.size())) pos = cars.AntenaPos[static_cast<size_t>(t)];
    // With the default scale a mount at (0.5, 1) lands at (40, 75).
    return {pos.x * scale.unitsX, pos.y * scale.unitsY + scale.lift};
}

void TruckPicture::PlaceMount(RectTransform* mount, const Cars& cars, int truck, const AntennaMountScale& scale) {
    if (mount) mount->SetAnchoredPosition(MountPosition(cars, truck, scale));
}

void TruckPicture::Show(Image* image, const Sprite* sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // No picture at all draws nothing rather than a blank box.
    image->SetEnabled(sprite != nullptr);
}

}  // namespace game
