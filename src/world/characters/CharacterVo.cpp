/*
 * Swaps names holding an underscore for a localized default on reading, and remembers the previous
 * dress ids on a change.
 */
#include "world/characters/CharacterVo.h"

#include "base/text/LocalizationText.h"

std::string CharacterVo::name() const {
    if (_name.find('_') != std::string::npos) return LocalizationText::GetText("Default_Name");
    return _name;
}

void CharacterVo::setCurrentDress(std::int32_t body, std::int32_t horse, std::int32_t wing,
                                  std::int32_t weapon) {
    // Must come before the assignments, or the new ids would overwrite the last ones.
    setLast();
    bodyDressId = body;
    horseDressId = horse;
    wingDressId = wing;
    weaponDressId = weapon;
}

void CharacterVo::setLast() {
    lastBodyDressId = bodyDressId;
    lastHorseDressId = horseDressId;
    lastWingDressId = wingDressId;
    lastWeaponDressId = weaponDressId;
}
