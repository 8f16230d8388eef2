#pragma once
// Texts whose words differ in length from language to language: the font gets smaller, step by
// step, until the text fits the height of its box.
namespace platform {
class Text;
}

namespace game {

void FitTextHeight(platform::Text& text, int smallestFontSize);

}  // namespace game
