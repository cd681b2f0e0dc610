/*
 * Ties received reports and auction entries to the static tables, the own role and the server
 * clock. Setting a report's dungeon id resolves its table rows, while the own guild, the own bid
 * and the time left are worked out anew at each call. Item lookups go through a check that the
 * entry holds exactly one item.
 */
#include "features/dungeons/bosschallenge/FightBossRecords.h"

#include <algorithm>
#include <stdexcept>

#include "base/log/Debuger.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewMonsterPo.h"
#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "util/kit/KitLite.h"

namespace {

// All four parts of a duration: days, hours, minutes and seconds.
constexpr std::int32_t kAllParts = 1 | 2 | 4 | 8;

const RoleBaseInfoVO* OwnRole() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

}  // namespace

// Order matters: the boss row supplies the showNpcId that finds the monster. A throw leaves the id
// and the rows resolved so far in place, so drop the report then.
void FightBossDungeonSvo::SetDungeonTemplateId(std::int32_t id) {
    DungeonTemplateId = id;
    StaticDataManager& tables = StaticDataManager::Instance();
    DunPo = tables.GetStaticData<DungeonPo>(id);
    if (!DunPo) throw std::runtime_error("check dungeon.xml" + std::to_string(id));
    ChallengeBoss = nullptr;
    // The search runs to the end of the table, so the last row with this dungeon id wins.
    for (const ChallengeBossPo& row : tables.GetStaticData<ChallengeBossPo>())
        if (row.dungeonId == id) ChallengeBoss = &row;
    if (!ChallengeBoss) throw std::runtime_error("check ChallengeBoss.xml" + std::to_string(id));
    Monster = tables.GetStaticData<NewMonsterPo>(ChallengeBoss->showNpcId);
    if (!Monster) throw std::runtime_error("check NewMonster.xml" + std::to_string(ChallengeBoss->showNpcId));
}

const FightBossGuildSvo* FightBossDungeonSvo::GetSelf() const {
    const RoleBaseInfoVO* role = OwnRole();
    if (!role) return nullptr;
    const auto own = std::find_if(Guilds.begin(), Guilds.end(),
                                  [&](const FightBossGuildSvo& row) { return row.GuildId == role->guildId; });
    return own == Guilds.end() ? nullptr : &*own;
}

// Sorting comes first because the rows point into Guilds; reordering or resizing it later makes
// them stale. With six guilds and the own one second, the expanded rows are places 1, 2, 3, 4 and
// 2 again, the collapsed ones 1 and 2.
std::vector<const FightBossGuildSvo*> FightBossDungeonSvo::SortDamAddMine(bool expand) {
    std::sort(Guilds.begin(), Guilds.end(), [](const FightBossGuildSvo& a, const FightBossGuildSvo& b) {
        return a.GuildDamage > b.GuildDamage;
    });
    const std::size_t taken = std::min<std::size_t>(Guilds.size(), expand ? 4 : 1);
    std::vector<const FightBossGuildSvo*> rows;
    rows.reserve(taken + 1);
    for (std::size_t i = 0; i < taken; ++i) rows.push_back(&Guilds[i]);
    if (const FightBossGuildSvo* own = GetSelf()) rows.push_back(own);
    return rows;
}

bool FightBossPmAucSvo::IsSelf() const {
    const RoleBaseInfoVO* role = OwnRole();
    return role && RoleId == role->roleid;
}

std::optional<std::int32_t> FightBossPmAucSvo::GetItemId() const {
    // Guards front() below, which needs a non-empty vector.
    if (Items.size() != 1) {
        Debuger::LogError("auction entry " + std::to_string(AucId) + " holds " + std::to_string(Items.size()) +
                          " items, not one");
        return std::nullopt;
    }
    return Items.front().ItemId;
}

const NewItemPo* FightBossPmAucSvo::GetItemPo() const {
    const std::optional<std::int32_t> id = GetItemId();
    return id ? StaticDataManager::Instance().GetStaticData<NewItemPo>(*id) : nullptr;
}

std::string FightBossPmAucSvo::GetRemindTimeString() {
    const auto now = static_cast<std::int64_t>(GameApp::serverSecond.load());
    // Both bounds are exclusive: with a start of 1000 and an end of 5000, 4000 leaves 1000
    // seconds, while 1000 and 5000 themselves leave 0.
    const std::int64_t left = now > StartSecs && now < EndSecs ? EndSecs - now : 0;
    TimeRecord.SetDelay(static_cast<float>(left));
    if (TimeRecord.GetRemainSec() > 0) return KitLite::GetTimeFormatDHMS(static_cast<std::int32_t>(left), kAllParts);
    return "结算中";
}
