/*
 * Gives the role model plain static calls into subsystems such as the world, items and chat. Each
 * call fetches the shared object through Instance() and invokes the member installed there for
 * that task, passing arguments and result through unchanged. Nothing is cached or checked on the
 * way, so a call sees whatever is installed at that moment.
 */
#include "role/RoleNeighbours.h"

// Empty when there is no hero, so a caller must test it before using the id.
std::optional<std::int32_t> RoleNeighbours::HeroUid() { return Instance().heroUid(); }
std::int32_t RoleNeighbours::CurUid() { return Instance().curUid(); }
bool RoleNeighbours::SetHeroBatHpMax(std::int32_t value) { return Instance().setHeroBatHpMax(value); }
// The result tells whether a character with roleId was found in the scene to rename.
bool RoleNeighbours::RenameCharacter(std::int64_t roleId, const std::string& name) {
    return Instance().renameCharacter(roleId, name);
}
void RoleNeighbours::PlayLevelUpEffect() { Instance().playLevelUpEffect(); }
void RoleNeighbours::RoleUpgrade() { Instance().roleUpgrade(); }
void RoleNeighbours::SyncAccount(std::int32_t level) { Instance().syncAccount(level); }
void RoleNeighbours::AwardDiamond(std::int32_t amount, const std::string& source) {
    Instance().awardDiamond(amount, source);
}
// Forwards to ChanageLv; the two names differ, so a search for one misses the other.
void RoleNeighbours::ChanageRoleListLv(std::int64_t roleId, std::int32_t level) {
    Instance().ChanageLv(roleId, level);
}
std::vector<const ItemVO*> RoleNeighbours::RoleEquip() { return Instance().getRoleEquip(); }
const ItemVO* RoleNeighbours::RoleEquipByType(std::int32_t slotType) {
    return Instance().getRoleEquipByType(slotType);
}
std::vector<const ItemVO*> RoleNeighbours::ParcelEquip() { return Instance().getParcelEquip(); }
std::vector<const ItemVO*> RoleNeighbours::ParcelItemBySubType(std::int32_t subType) {
    return Instance().getParcelItemBySubType(subType);
}
std::int32_t RoleNeighbours::ParcelItemNumByID(std::int32_t itemId) {
    return Instance().getParcelItemNumByID(itemId);
}
// An empty count and a count of 0 are different requests: empty asks for frame and icon only,
// while 0 is still a given count.
void RoleNeighbours::UpdateItemCellView(host::GameObject& cell, std::int32_t itemId,
                                        std::optional<std::int32_t> count) {
    Instance().updateItemCellView(cell, itemId, count);
}
void RoleNeighbours::SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId) {
    Instance().sendToSendGifts(itemId, count, roleId);
}
std::vector<const GemVO*> RoleNeighbours::GemBaseInfo() { return Instance().getGemBaseInfo(); }
const GemVO* RoleNeighbours::GemVOByType(std::int32_t slotType) {
    return Instance().getGemVOByType(slotType);
}
// Keeps a slot without an entry (empty) apart from a slot whose entry is at level 0.
std::optional<std::int32_t> RoleNeighbours::SlotStrengthenLevel(std::int32_t slotType) {
    return Instance().slotStrengthenLevel(slotType);
}
std::vector<const AdvanvedData*> RoleNeighbours::AdvancedStages() { return Instance().advancedStages(); }
void RoleNeighbours::ReceiveResourceChat(std::int32_t resourceId, std::int32_t amount) {
    Instance().receiveResourceChat(resourceId, amount);
}
void RoleNeighbours::ReceiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                                     const std::string& doubleExpPart) {
    Instance().receiveExtraExp(total, serverLevelPart, doubleExpPart);
}
void RoleNeighbours::ShowJumpTrail(bool show) { Instance().showJumpTrail(show); }
// An empty record changes the head-bar text only and leaves the title fields of the hero's world
// record alone.
bool RoleNeighbours::SetHeroTitle(const std::string& headText, const std::optional<TitleFields>& record) {
    return Instance().setHeroTitle(headText, record);
}
bool RoleNeighbours::SetCharacterTitle(std::int64_t roleId, const TitleFields& fields) {
    return Instance().setCharacterTitle(roleId, fields);
}
bool RoleNeighbours::IsInNewBieDungeon() { return Instance().isInNewBieDungeon(); }
void RoleNeighbours::GrowUpCheck() { Instance().growUpCheck(); }
void RoleNeighbours::CheckOpenGetTeacher() { Instance().checkOpenGetTeacher(); }
void RoleNeighbours::LeaveBattle() { Instance().leaveBattle(); }
