/*
 * Implements the role model's outgoing calls, each a one-line forward to a seam held by the shared
 * Instance(). The header tags each seam with its provider, so this code needs no include of the
 * world, item or chat classes. Title messages, for example, reach the scene through SetHeroTitle
 * and SetCharacterTitle.
 */
#include "role/RoleSeams.h"

std::optional<std::int32_t> RoleSeams::HeroUid() { return Instance().heroUid(); }
// Can already be set while HeroUid is still empty, because the id is told before the hero's object
// exists; 0 means none was told yet.
std::int32_t RoleSeams::CurUid() { return Instance().curUid(); }
bool RoleSeams::SetHeroBatHpMax(std::int32_t value) { return Instance().setHeroBatHpMax(value); }
bool RoleSeams::RenameCharacter(std::int64_t roleId, const std::string& name) {
    return Instance().renameCharacter(roleId, name);
}
void RoleSeams::PlayLevelUpEffect() { Instance().playLevelUpEffect(); }
void RoleSeams::RoleUpgrade() { Instance().roleUpgrade(); }
void RoleSeams::SyncAccount(std::int32_t level) { Instance().syncAccount(level); }
void RoleSeams::AwardDiamond(std::int32_t amount, const std::string& source) {
    Instance().awardDiamond(amount, source);
}
void RoleSeams::ChanageRoleListLv(std::int64_t roleId, std::int32_t level) {
    Instance().ChanageLv(roleId, level);
}
std::vector<const ItemVO*> RoleSeams::RoleEquip() { return Instance().getRoleEquip(); }
// ItemVO is only forward-declared, which is enough to pass pointers through; code that reads an
// item needs its definition.
const ItemVO* RoleSeams::RoleEquipByType(std::int32_t slotType) {
    return Instance().getRoleEquipByType(slotType);
}
std::vector<const ItemVO*> RoleSeams::ParcelEquip() { return Instance().getParcelEquip(); }
std::vector<const ItemVO*> RoleSeams::ParcelItemBySubType(std::int32_t subType) {
    return Instance().getParcelItemBySubType(subType);
}
std::int32_t RoleSeams::ParcelItemNumByID(std::int32_t itemId) {
    return Instance().getParcelItemNumByID(itemId);
}
void RoleSeams::UpdateItemCellView(host::GameObject& cell, std::int32_t itemId,
                                   std::optional<std::int32_t> count) {
    Instance().updateItemCellView(cell, itemId, count);
}
void RoleSeams::SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId) {
    Instance().sendToSendGifts(itemId, count, roleId);
}
std::vector<const GemVO*> RoleSeams::GemBaseInfo() { return Instance().getGemBaseInfo(); }
const GemVO* RoleSeams::GemVOByType(std::int32_t slotType) { return Instance().getGemVOByType(slotType); }
std::optional<std::int32_t> RoleSeams::SlotStrengthenLevel(std::int32_t slotType) {
    return Instance().slotStrengthenLevel(slotType);
}
std::vector<const AdvanvedData*> RoleSeams::AdvancedStages() { return Instance().advancedStages(); }
void RoleSeams::ReceiveResourceChat(std::int32_t resourceId, std::int32_t amount) {
    Instance().receiveResourceChat(resourceId, amount);
}
// The three parts share one type, so the compiler would not notice a swapped order.
void RoleSeams::ReceiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                                const std::string& doubleExpPart) {
    Instance().receiveExtraExp(total, serverLevelPart, doubleExpPart);
}
void RoleSeams::ShowJumpTrail(bool show) { Instance().showJumpTrail(show); }
// The two arguments are independent: a title gain passes the worn title's name with an empty
// record, so only the head bar changes.
bool RoleSeams::SetHeroTitle(const std::string& headText, const std::optional<TitleFields>& record) {
    return Instance().setHeroTitle(headText, record);
}
// The fields are required here, unlike in SetHeroTitle; false means no character with roleId is in
// the scene.
bool RoleSeams::SetCharacterTitle(std::int64_t roleId, const TitleFields& fields) {
    return Instance().setCharacterTitle(roleId, fields);
}
bool RoleSeams::IsInNewBieDungeon() { return Instance().isInNewBieDungeon(); }
void RoleSeams::GrowUpCheck() { Instance().growUpCheck(); }
void RoleSeams::CheckOpenGetTeacher() { Instance().checkOpenGetTeacher(); }
void RoleSeams::LeaveBattle() { Instance().leaveBattle(); }
