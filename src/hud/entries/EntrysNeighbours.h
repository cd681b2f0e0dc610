#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What the two entry groups ask of the models that are not built beside them yet: welfare,
// recharge and the new-server events, the stores, divination and growth tasks, the activity hall
// and the guild, hearsay, the ring duel, the novice guide, the equipment, skill, fashion, soul-stone
// and companion red points. Each subsystem installs its answer when its classes are registered; one
// nobody installed answers as if there were nothing there: no event runs, no red point, nothing
// asked.
struct EntrysNeighbours {
    // Right-top entries.
    static inline std::function<bool()> isShowFirstRecharge;
    static inline std::function<bool()> isInRechargeActivity;
    static inline std::function<bool()> canDraw;
    static inline std::function<bool()> isInOperateActivity;
    static inline std::function<bool()> haveDivination;
    // Seconds left of the growth tasks.
    static inline std::function<std::int64_t()> growTaskLeftTime;
    static inline std::function<bool()> activityHaveRedPoint;
    static inline std::function<bool()> gangActivityRedPoint;
    static inline std::function<bool()> hasActiveV2Svo;
    // The store's refresh flag (1 lights the mall).
    static inline std::function<std::int32_t()> storeIsReflush;
    // Refreshes the welfare tabs and raises their red point; opens the welfare window on a tab.
    static inline std::function<void()> welfareRequest;
    static inline std::function<void(std::int32_t tab)> welfareInitData;
    // Raises the growth-task red point.
    static inline std::function<void()> growTaskRedPoint;
    // The world-boss data of a boss type (19450).
    static inline std::function<void(std::int32_t bossType)> requestBossData;
    // Raises the month-card and mall red points.
    static inline std::function<void()> monthCardRefreshRedPoint;
    // The hero stands in the ring-duel area, or the scene is the ring-duel scene.
    static inline std::function<bool()> isInCompeteArea;
    static inline std::function<bool()> isCompeting;
    // The status of an accepted quest; none when the quest is not taken.
    static inline std::function<std::optional<std::int32_t>(std::int32_t questId)> taskStatus;
    // Whether the novice trigger's guide is done (true when no guide uses it).
    static inline std::function<bool(std::int32_t trigger)> noviceCheckIsDone;
    // The quest and novice trigger of a novice-guide row (`step_parameter`, `triggering`); none
    // without the row.
    static inline std::function<std::optional<std::pair<std::int32_t, std::int32_t>>(std::int32_t row)>
        newbieRow;
    // The systems the server closed.
    static inline std::function<std::vector<std::int32_t>()> serverCloseSystems;

    // Growth entries.
    // The next advancement stage can be reached; the strengthen red point.
    static inline std::function<bool()> advancedNextStageReady;
    static inline std::function<bool()> strengthenShowRedPoint;
    // The skill model's upgrade red tip, and whether its genre lists are not empty.
    static inline std::function<bool()> slotUpgradeRedTipVisible;
    static inline std::function<bool()> genreRedTipListsNotEmpty;
    static inline std::function<bool()> dressCanLevelUp;
    static inline std::function<bool()> canRefineAtRoleEquip;
    static inline std::function<bool()> soulStoneRedPoint;
    static inline std::function<bool()> tovanRedPoint;
    static inline std::function<bool()> canAnyTovanRecuit;
    static inline std::function<bool()> fitAllZjCondi;
    static inline std::function<bool()> isCamouflageState;
    static inline std::function<bool()> isWitnessABattle;
    static inline std::function<bool()> fightBossPmRedPoint;
    // The guild model as its red point reads it; none without a guild model.
    struct GangState {
        bool haveGuild = false;
        // The member record of the role; none when the role is not in the member list.
        struct Member {
            std::int32_t position = 0;
            std::int32_t getReward = 0;
        };
        std::optional<Member> member;
        // The own guild record's `valid`; none without the record.
        std::optional<std::int32_t> valid;
        // The rights of the member's position; none when the guild lists none for it.
        std::optional<std::vector<std::int32_t>> rights;
        bool anyLeaveRequested = false;
        bool applicationsNotEmpty = false;
    };
    static inline std::function<std::optional<GangState>()> gangState;
    // The guild's applications asked for (22005) with the role's guild id.
    static inline std::function<void(std::int64_t guildId)> guildApplyList;

    static bool Ask(const std::function<bool()>& question) { return question && question(); }

    static void ResetForTests() {
        isShowFirstRecharge = {};
        isInRechargeActivity = {};
        canDraw = {};
        isInOperateActivity = {};
        haveDivination = {};
        growTaskLeftTime = {};
        activityHaveRedPoint = {};
        gangActivityRedPoint = {};
        hasActiveV2Svo = {};
        storeIsReflush = {};
        welfareRequest = {};
        welfareInitData = {};
        growTaskRedPoint = {};
        requestBossData = {};
        monthCardRefreshRedPoint = {};
        isInCompeteArea = {};
        isCompeting = {};
        taskStatus = {};
        noviceCheckIsDone = {};
        serverCloseSystems = {};
        newbieRow = {};
        advancedNextStageReady = {};
        strengthenShowRedPoint = {};
        slotUpgradeRedTipVisible = {};
        genreRedTipListsNotEmpty = {};
        dressCanLevelUp = {};
        canRefineAtRoleEquip = {};
        soulStoneRedPoint = {};
        tovanRedPoint = {};
        canAnyTovanRecuit = {};
        fitAllZjCondi = {};
        isCamouflageState = {};
        isWitnessABattle = {};
        fightBossPmRedPoint = {};
        gangState = {};
        guildApplyList = {};
    }
};
