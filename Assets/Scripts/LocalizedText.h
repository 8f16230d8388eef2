#pragma once
// A label that shows an entry of "MainTable" in the selected language, and follows a language
// switch at once (the menu's flags change it while the label is on screen).
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace game {

class LocalizedText : public platform::Behaviour {
public:
    std::string entry;
    std::string prefix, suffix;  // around the entry, not translated ("+500 " …)

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int listener_ = -1;
};

}  // namespace game
