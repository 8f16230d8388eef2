#include "Scripts/StarCollect.h"

#include "Scripts/StarCounter.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace game {

using namespace platform;

void StarCollect::OnTriggerEnter2D(Collider2D& other) {
    if (!isAvailable) return;
    // Only the child's own truck picks stars up; the opponents' parts have other names.
    const std::string& n = other.gameObject().name();
    if (n != "WheelBack" && n != "WheelFront" && n != "CarBody") return;
    isAvailable = false;
    if (starCounter) starCounter->RunStar(transform().position(), 1);
    Destroy(&gameObject());
}

}  // namespace game
