#pragma once
// A label that shows an entry of "MainTable" in the selected language, and follows a language
// switch on the next frame (the menu's flags change it while the label is on screen). It looks
// at the selection each frame rather than registering with the string tables, so it holds
// nothing that could outlive them at exit.
#include <string>

#include "platform/core/Component.h"

namespace game {

class LocalizedText : public platform::Behaviour {
public:
    std::string entry;

    void Refresh();

protected:
    void Awake() override;
    void Update() override;

private:
    int shownIndex_ = -2;
    bool shownLoaded_ = false;
};

}  // namespace game
