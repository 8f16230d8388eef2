#pragma once

namespace game {
// "Menu": the main menu with its parental windows.
void RegisterMenuScene();
}
