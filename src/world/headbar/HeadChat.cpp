/*
 * Reaches a character's chat bubble through its info bar, which barOf looks up anew on each call.
 */
#include "world/headbar/HeadChat.h"

#include "host/widgets/Graphic.h"
#include "world/characters/Character.h"
#include "world/headbar/CharacterInfoBar.h"

namespace HeadChat {

CharacterInfoBar* barOf(const Character& character) { return character.infoBar(); }

bool isShowing(Character& character) {
    // Each pointer is tested before the next is followed, so a missing bar or text counts as not
    // showing.
    const CharacterInfoBar* bar = barOf(character);
    // The bubble's text is enabled exactly while a line shows.
    return bar && bar->txtChatMsg && bar->txtChatMsg->IsEnabled();
}

void say(Character& character, const std::string& line, float seconds, float headOffset) {
    if (CharacterInfoBar* bar = barOf(character)) bar->showChatMsg(line, seconds, headOffset, "");
}

}  // namespace HeadChat
