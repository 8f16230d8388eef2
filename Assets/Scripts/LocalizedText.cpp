#include "Scripts/LocalizedText.h"

#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

void LocalizedText::Awake() {
    Refresh();
    listener_ = Localization::AddSelectionListener([this] { Refresh(); });
}

void LocalizedText::OnDestroy() {
    if (listener_ >= 0) Localization::RemoveSelectionListener(listener_);
    listener_ = -1;
}

void LocalizedText::Refresh() {
    if (Text* t = gameObject().GetComponent<Text>()) t->SetText(prefix + Localization::Get("MainTable", entry) + suffix);
}

}  // namespace game
