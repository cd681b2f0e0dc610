/*
 * Turns the needCharacter text into trait requirements, splitting on commas and then on bars.
 */
#include "role/CharacterEffectPo.h"

#include <stdexcept>

#include "util/string/StringUtil.h"

std::vector<CharacterEffectPo::Need> CharacterEffectPo::NeedCharacterItems() const {
    std::vector<Need> items;
    if (needCharacter.empty()) return items;
    for (const std::string& item : StringUtil::Split(needCharacter, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(item, '|');
        // "3|50,4|-20" gives {3, 50} and {4, -20}; a lone "3" throws, and parts after the second
        // are ignored.
        if (parts.size() < 2)
            throw std::out_of_range("CharacterEffectPo " + std::to_string(id) + ": '" + item +
                                    "' lacks its required value");
        items.push_back({StringUtil::ParseInt(parts[0]), StringUtil::ParseInt(parts[1])});
    }
    return items;
}
