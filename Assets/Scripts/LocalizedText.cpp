/*
 * Refresh records the language index and loaded state it drew with, and Update redraws when either
 * differs, so a label drawn before the tables were ready corrects itself once they are.
 */
#include "Scripts/LocalizedText.h"

#include "platform/core/GameObject.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

void LocalizedText::Awake() { Refresh(); }

void LocalizedText::Update() {
    if (Localization::SelectedIndex() != shownIndex_ || Localization::IsInitialized() != shownLoaded_) Refresh();
}

void LocalizedText::Refresh() {
    shownIndex_ = Localization::SelectedIndex();
    shownLoaded_ = Localization::IsInitialized();
    if (Text* t = gameObject().GetComponent<Text>()) t->SetText(Localization::Get("MainTable", entry));
}

}  // namespace game
