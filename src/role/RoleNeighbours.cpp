#include "role/RoleNeighbours.h"

#include <type_traits>
#include <utility>

namespace {

// Calls an installed part, or answers the empty value of its result.
template <class R, class F, class... A>
R ask(const F& part, A&&... args) {
    if constexpr (std::is_void_v<R>) {
        if (part) part(std::forward<A>(args)...);
    } else {
        if (!part) return R{};
        return part(std::forward<A>(args)...);
    }
}

}  // namespace

std::optional<std::int32_t> RoleNeighbours::HeroUid() {
    return ask<std::optional<std::int32_t>>(Instance().heroUid);
}
std::int32_t RoleNeighbours::CurUid() { return ask<std::int32_t>(Instance().curUid); }
bool RoleNeighbours::SetHeroBatHpMax(std::int32_t value) {
    return ask<bool>(Instance().setHeroBatHpMax, value);
}
bool RoleNeighbours::RenameCharacter(std::int64_t roleId, const std::string& name) {
    return ask<bool>(Instance().renameCharacter, roleId, name);
}
void RoleNeighbours::PlayLevelUpEffect() { ask<void>(Instance().playLevelUpEffect); }
void RoleNeighbours::RoleUpgrade() { ask<void>(Instance().roleUpgrade); }
void RoleNeighbours::SyncAccount(std::int32_t level) { ask<void>(Instance().syncAccount, level); }
void RoleNeighbours::AwardDiamond(std::int32_t amount, const std::string& source) {
    ask<void>(Instance().awardDiamond, amount, source);
}
void RoleNeighbours::ChanageRoleListLv(std::int64_t roleId, std::int32_t level) {
    ask<void>(Instance().ChanageLv, roleId, level);
}
std::vector<const ItemVO*> RoleNeighbours::RoleEquip() {
    return ask<std::vector<const ItemVO*>>(Instance().getRoleEquip);
}
const ItemVO* RoleNeighbours::RoleEquipByType(std::int32_t slotType) {
    return ask<const ItemVO*>(Instance().getRoleEquipByType, slotType);
}
std::vector<const ItemVO*> RoleNeighbours::ParcelEquip() {
    return ask<std::vector<const ItemVO*>>(Instance().getParcelEquip);
}
std::vector<const ItemVO*> RoleNeighbours::ParcelItemBySubType(std::int32_t subType) {
    return ask<std::vector<const ItemVO*>>(Instance().getParcelItemBySubType, subType);
}
std::int32_t RoleNeighbours::ParcelItemNumByID(std::int32_t itemId) {
    return ask<std::int32_t>(Instance().getParcelItemNumByID, itemId);
}
void RoleNeighbours::UpdateItemCellView(host::GameObject& cell, std::int32_t itemId,
                                        std::optional<std::int32_t> count) {
    if (auto call = Instance().updateItemCellView.function()) call(cell, itemId, count);
}
void RoleNeighbours::SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId) {
    if (auto call = Instance().sendToSendGifts.function()) call(itemId, count, roleId);
}
std::vector<const GemVO*> RoleNeighbours::GemBaseInfo() {
    return ask<std::vector<const GemVO*>>(Instance().getGemBaseInfo);
}
const GemVO* RoleNeighbours::GemVOByType(std::int32_t slotType) {
    return ask<const GemVO*>(Instance().getGemVOByType, slotType);
}
std::optional<std::int32_t> RoleNeighbours::SlotStrengthenLevel(std::int32_t slotType) {
    return ask<std::optional<std::int32_t>>(Instance().slotStrengthenLevel, slotType);
}
std::vector<const AdvanvedData*> RoleNeighbours::AdvancedStages() {
    return ask<std::vector<const AdvanvedData*>>(Instance().advancedStages);
}
void RoleNeighbours::ReceiveResourceChat(std::int32_t resourceId, std::int32_t amount) {
    ask<void>(Instance().receiveResourceChat, resourceId, amount);
}
void RoleNeighbours::ReceiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                                     const std::string& doubleExpPart) {
    ask<void>(Instance().receiveExtraExp, total, serverLevelPart, doubleExpPart);
}
void RoleNeighbours::ShowJumpTrail(bool show) { ask<void>(Instance().showJumpTrail, show); }
bool RoleNeighbours::SetHeroTitle(const std::string& headText, const std::optional<TitleFields>& record) {
    return ask<bool>(Instance().setHeroTitle, headText, record);
}
bool RoleNeighbours::SetCharacterTitle(std::int64_t roleId, const TitleFields& fields) {
    return ask<bool>(Instance().setCharacterTitle, roleId, fields);
}
bool RoleNeighbours::IsInNewBieDungeon() { return ask<bool>(Instance().isInNewBieDungeon); }
void RoleNeighbours::GrowUpCheck() { ask<void>(Instance().growUpCheck); }
void RoleNeighbours::CheckOpenGetTeacher() { ask<void>(Instance().checkOpenGetTeacher); }
void RoleNeighbours::LeaveBattle() { ask<void>(Instance().leaveBattle); }
