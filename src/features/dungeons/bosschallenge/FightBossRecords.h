#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/time/ExactTimeRecord.h"

struct ChallengeBossPo;
struct DungeonPo;
struct NewItemPo;
struct NewMonsterPo;

// One guild's damage in a boss dungeon, as the last fight report gave it.
struct FightBossGuildSvo {
    std::int64_t GuildId = 0;
    std::string GuildName;
    std::int64_t GuildDamage = 0;
    // The dungeon's boss hit points at the report.
    std::int64_t BossHp = 0;
    // The guild was the own role's when the report was read.
    bool IsSelfGuild = false;
};

// The fight report of one boss dungeon: the boss's hit points and the damage of every guild.
struct FightBossDungeonSvo {
    // The hit points of a boss nobody has reported figures for yet: the screens show it whole.
    static constexpr std::int64_t kNoFigures = std::numeric_limits<std::int64_t>::max();

    // Stores the id and resolves the dungeon's, the boss's and the monster's rows; a row that is
    // missing makes the report malformed (std::runtime_error naming the table and the id).
    void SetDungeonTemplateId(std::int32_t id);

    // The own role's guild row, by its current guild; none without one.
    const FightBossGuildSvo* GetSelf() const;
    bool IsDead() const { return BossHp < 1; }
    // The info bar's rows: the guilds sorted by damage, largest first (in place), the top one, or
    // the top four when expanded, then the own guild's row, also when it is among them already.
    std::vector<const FightBossGuildSvo*> SortDamAddMine(bool expand);

    std::int32_t DungeonTemplateId = 0;
    const DungeonPo* DunPo = nullptr;
    const ChallengeBossPo* ChallengeBoss = nullptr;
    const NewMonsterPo* Monster = nullptr;
    std::int64_t BossHp = 0;
    std::int32_t JoinRoleNum = 0;
    bool IsSelfJoined = false;
    std::int64_t TotalDamage = 0;
    std::vector<FightBossGuildSvo> Guilds;
};

// One entry of the guild's boss loot auction.
struct FightBossPmAucSvo {
    struct PmItemSvo {
        std::int32_t ItemId = 0;
        std::int32_t Num = 0;
    };

    // The top bidder is the own role.
    bool IsSelf() const;
    // The entry's only item; none, with an error logged, when it holds other than one.
    std::optional<std::int32_t> GetItemId() const;
    const NewItemPo* GetItemPo() const;
    std::int32_t GetDeltaPayPrize() const { return PayNumStep; }
    // The price shown and bid on: the top bid while somebody holds one, else the starting price.
    std::int32_t CurrentPrice() const { return IsMaxPay ? CurrentPayNum : PayNumMin; }
    // The time left by the server clock, or "结算中" before the start and after the end.
    std::string GetRemindTimeString();

    std::int32_t AucId = 0;
    std::int32_t GroupId = 0;
    std::int32_t TargetId = 0;
    std::vector<PmItemSvo> Items;
    std::int32_t PayItemId = 0;
    std::int32_t PayNumMin = 0;
    std::int32_t PayNumMax = 0;
    std::int32_t PayNumStep = 0;
    std::int32_t StartSecs = 0;
    std::int32_t EndSecs = 0;
    std::int32_t DealSecs = 0;
    bool IsMaxPay = false;
    std::int64_t RoleId = 0;
    std::string RoleName;
    std::int32_t GuildId = 0;
    std::string GuildName;
    std::int32_t CurrentPayNum = 0;
    std::int32_t CurrentPaySecs = 0;
    ExactTimeRecord TimeRecord;
    std::int32_t Index = 0;
};

using FightBossDungeon = std::shared_ptr<FightBossDungeonSvo>;
using FightBossPmAuc = std::shared_ptr<FightBossPmAucSvo>;
