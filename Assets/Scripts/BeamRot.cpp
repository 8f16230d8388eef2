/*
 * Sets the object's rotation to SetRot once, when it starts.
 */
#include "Scripts/BeamRot.h"

#include "platform/core/Transform.h"

namespace game {

void BeamRot::Start() { transform().SetRotation(SetRot); }

}  // namespace game
