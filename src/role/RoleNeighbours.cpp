#include "role/RoleNeighbours.h"

#include <type_traits>
#include <utility>

#include "base/singleton/TestReset.h"

namespace {

RoleNeighbours& neighbours() {
    static RoleNeighbours instance;
    return instance;
}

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

[[maybe_unused]] const bool kResetFiled = TestReset::File(&RoleNeighbours::ResetForTests);

}  // namespace

RoleNeighbours& RoleNeighbours::Get() { return neighbours(); }

void RoleNeighbours::ResetForTests() { neighbours() = RoleNeighbours{}; }

std::optional<std::int32_t> RoleNeighbours::HeroUid() {
    return ask<std::optional<std::int32_t>>(Get().world.heroUid);
}
bool RoleNeighbours::SetHeroBatHpMax(std::int32_t value) {
    return ask<bool>(Get().world.setHeroBatHpMax, value);
}
bool RoleNeighbours::RenameCharacter(std::int64_t roleId, const std::string& name) {
    return ask<bool>(Get().world.renameCharacter, roleId, name);
}
void RoleNeighbours::PlayLevelUpEffect() { ask<void>(Get().world.playLevelUpEffect); }
void RoleNeighbours::RoleUpgrade() { ask<void>(Get().login.roleUpgrade); }
void RoleNeighbours::SyncAccount(std::int32_t level) { ask<void>(Get().login.syncAccount, level); }
void RoleNeighbours::AwardDiamond(std::int32_t amount, const std::string& source) {
    ask<void>(Get().login.awardDiamond, amount, source);
}
void RoleNeighbours::ChanageLv(std::int64_t roleId, std::int32_t level) {
    ask<void>(Get().login.ChanageLv, roleId, level);
}
std::vector<const ItemVO*> RoleNeighbours::RoleEquip() {
    return ask<std::vector<const ItemVO*>>(Get().items.getRoleEquip);
}
const ItemVO* RoleNeighbours::RoleEquipByType(std::int32_t slotType) {
    return ask<const ItemVO*>(Get().items.getRoleEquipByType, slotType);
}
std::vector<const ItemVO*> RoleNeighbours::ParcelEquip() {
    return ask<std::vector<const ItemVO*>>(Get().items.getParcelEquip);
}
std::vector<const ItemVO*> RoleNeighbours::ParcelItemBySubType(std::int32_t subType) {
    return ask<std::vector<const ItemVO*>>(Get().items.getParcelItemBySubType, subType);
}
std::int32_t RoleNeighbours::ParcelItemNumByID(std::int32_t itemId) {
    return ask<std::int32_t>(Get().items.getParcelItemNumByID, itemId);
}
void RoleNeighbours::UpdateItemCellView(host::GameObject& cell, std::int32_t itemId,
                                        std::optional<std::int32_t> count) {
    if (auto call = Get().items.updateItemCellView) call(cell, itemId, count);
}
void RoleNeighbours::SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId) {
    if (auto call = Get().friends.sendToSendGifts) call(itemId, count, roleId);
}
std::vector<const GemVO*> RoleNeighbours::GemBaseInfo() {
    return ask<std::vector<const GemVO*>>(Get().enhance.getGemBaseInfo);
}
const GemVO* RoleNeighbours::GemVOByType(std::int32_t slotType) {
    return ask<const GemVO*>(Get().enhance.getGemVOByType, slotType);
}
std::optional<std::int32_t> RoleNeighbours::SlotStrengthenLevel(std::int32_t slotType) {
    return ask<std::optional<std::int32_t>>(Get().enhance.slotStrengthenLevel, slotType);
}
std::vector<const AdvanvedData*> RoleNeighbours::AdvancedStages() {
    return ask<std::vector<const AdvanvedData*>>(Get().enhance.advancedStages);
}
void RoleNeighbours::ReceiveResourceChat(std::int32_t resourceId, std::int32_t amount) {
    ask<void>(Get().chat.receiveResourceChat, resourceId, amount);
}
void RoleNeighbours::ReceiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                                     const std::string& doubleExpPart) {
    ask<void>(Get().chat.receiveExtraExp, total, serverLevelPart, doubleExpPart);
}
void RoleNeighbours::ShowJumpTrail(bool show) { ask<void>(Get().world.showJumpTrail, show); }
bool RoleNeighbours::SetHeroTitle(const std::string& headText, const std::optional<TitleFields>& record) {
    return ask<bool>(Get().world.setHeroTitle, headText, record);
}
bool RoleNeighbours::SetCharacterTitle(std::int64_t roleId, const TitleFields& fields) {
    return ask<bool>(Get().world.setCharacterTitle, roleId, fields);
}
bool RoleNeighbours::IsInNewBieDungeon() { return ask<bool>(Get().isInNewBieDungeon); }
void RoleNeighbours::GrowUpCheck() { ask<void>(Get().growUpCheck); }
void RoleNeighbours::CheckOpenGetTeacher() { ask<void>(Get().checkOpenGetTeacher); }
void RoleNeighbours::LeaveBattle() { ask<void>(Get().leaveBattle); }
