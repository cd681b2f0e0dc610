#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/guildwar/boss/GangLingzhuRecords.h"
#include "features/guildwar/boss/GuildBossPo.h"
#include "host/mvc/Proxy.h"

// The guild lord: the ladder of bosses, the guild's target and best times, everybody's fastest
// kills, the running fight's ranks and inspires, and the latches that open its screens. It lives as
// long as the process (no per-login reset); each opening of the activity starts the fight's flags
// afresh, so a later fight in the same process opens its panels again.
class GangLingZhuProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "GangLingZhuProxy";
    // The guild lord's activity in the activity table.
    static constexpr std::int32_t kActivity = 5141;

    using shortest_skill_record = Message::lingzhu::KillRecord;
    using recently_shortest_skill_record = Message::lingzhu::KillRecord;
    using bossPreview = Message::lingzhu::PreviewEntry;
    using GangHarmRank = Message::lingzhu::HarmRankEntry;
    using GangPlanRank = Message::lingzhu::PlanRankEntry;

    GangLingZhuProxy();
    static GangLingZhuProxy* Current();

    // Requests; each takes the role's guild id.
    void requestLingZhuBossTipsData(std::int32_t guildId);  // 22070, then 22074
    void requestLingZhuData(std::int32_t guildId);          // 22074
    void SetTarget(std::int32_t bossId, std::int32_t guildId);
    void RequestEnterView(std::int32_t guildId);
    void requestInspire(std::int32_t guildId);
    void ExitView();

    // What the decoder stores, then the notifications it raises.
    void OnBossRecord(const Message::lingzhu::BossRecordRecord& record);
    void OnBossPreview(const Message::lingzhu::BossPreviewRecord& record);
    void OnBossRank(const Message::lingzhu::BossRankRecord& record);
    void ShowView();
    void addBossPreView();
    void RefreshTarget(std::int32_t bossId);
    void responseInspire();
    void UpdateRank();
    void bossResult(bool success, std::int32_t seconds, std::int32_t rank);
    void UpdateBox(std::int32_t monster, std::int32_t boxes, std::int32_t players);

    // The activity opened: with a target the count-down tips open at once, else at the next 22074.
    // Every opening clears the last fight's outcome and re-arms the fight panel's opening.
    void OnActivityOpened();

    void AddData();
    // The row of the boss id (the last one when several match), loading the table first.
    const GuildBossPo* GetCurchallengePo(std::int32_t bossId);
    // The guild's best time of a boss: the last preview entry of that id, 0 without one.
    std::int32_t BestTime(std::int32_t bossId) const;
    // Whether the guild has a best time of the boss: a preview entry of that id, whatever its time.
    bool HasBestTime(std::int32_t bossId) const;
    bool IsUnlocked(std::int32_t bossId) const;
    // A system line in the local chat; nothing is sent.
    static void SendMessage(const std::string& text);

    std::int32_t challengeGuildBossId = 0;
    std::vector<std::int32_t> unLockedBossIdList;
    std::vector<bossPreview> bossPreviewList;
    std::int32_t recentlySkillBossId = 0;
    std::int32_t recentlySkillBossTime = 0;
    std::optional<std::vector<GuildBossPo>> bosspo;
    std::vector<shortest_skill_record> shortestList;
    std::vector<recently_shortest_skill_record> recentlyList;
    std::vector<GangHarmRank> HarmrankList;
    std::vector<GangPlanRank> PlanrankList;
    std::int32_t sec = 0;
    std::int32_t inspirenum = 0;
    float curBossBlood = 100;
    bool isOPen = false;
    bool isFirstSend = true;
    bool IsSuccess = false;
    bool isEnd = false;
    bool isHaveData = false;
    bool isBeginChallenge = false;
};
