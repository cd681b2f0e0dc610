/*
 * Tells from the state machine whether a player is in a jump, hands the weapon look in the
 * character's record to addWeapon, and passes attached models and disposal on to Character.
 */
#include "world/Player.h"

#include "world/CharacterFms.h"

void Player::doJump() {}

// All three jump statuses count, and a player without a state machine is not jumping.
bool Player::isJump() const {
    if (!fms) return false;
    const int status = fms->currentStatus();
    return status == CharacterStatusType::JUMP_UP || status == CharacterStatusType::JUMP_DOWN ||
           status == CharacterStatusType::JUMP_CUSION;
}

void Player::upOrDownHorse(bool) {}
void Player::requestMountMyHorse() {}
void Player::requestDisMountMyHorse() {}
void Player::addHorse() {}
void Player::addHorseModel(int) {}
void Player::removeHorse() {}
void Player::removeHorseModel() {}
void Player::clearHorse() {}
void Player::addBodyWing(int) {}
void Player::removeBodyWing() {}
void Player::checkWingPos() {}
void Player::SetWingsLayer(int) {}
void Player::showOrHideWeapon(bool) {}
void Player::HideWeapon(bool) {}
void Player::bindWeapon() { addWeapon(characterVo ? characterVo->weaponAvatar : 0); }
void Player::addWeapon(int) {}
void Player::updateAvatar(int, int, int, int, bool, int, int, int, int) {}
void Player::UpdateSkinTexture(int, int, std::function<void(host::GameObject&)>) {}

// The caller's last argument is ignored: Character gets false whatever was passed.
void Player::addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation, bool) {
    Character::addModelObj(model, pos, rotation, false);
}

void Player::dispose() { Character::dispose(); }
