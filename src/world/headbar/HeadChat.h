#pragma once

#include <string>

class Character;
class CharacterInfoBar;

// The chat bubble of a character's head bar, as the characters that chatter use it.
namespace HeadChat {

// The character's head bar, none without one (or once it is gone).
CharacterInfoBar* barOf(const Character& character);
// Whether the character's bubble shows a line now.
bool isShowing(Character& character);
// Shows the line in the bubble for the seconds, raised by the offset, without voice.
void say(Character& character, const std::string& line, float seconds, float headOffset);

}  // namespace HeadChat
