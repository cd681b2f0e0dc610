#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/DungeonInfoVO.h"
#include "features/dungeons/TeamMemberInfo.h"
#include "host/mvc/Proxy.h"

struct DungeonPo;
struct RoleBaseInfoVO;
class TeamMemberSVO;

// The dungeon the player is entering or is in, its state, the last enter-panel request, what the
// dungeon screens ask of the player's own party, a dungeon's display name and the novice dungeon's
// shown level and power. Logging out forgets the dungeon only.
class MainDungeonProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MainDungeonProxy";
    using Member = std::shared_ptr<TeamMemberSVO>;

    MainDungeonProxy();
    // The proxy of the current facade; nullptr without one.
    static MainDungeonProxy* Current();

    // Whether the hero entered the current scene as a spectator; written at every scene entry.
    static inline bool isWitnessABattle = false;

    void SetDungeonID(std::int32_t id) { dungeonID = id; }
    std::int32_t GetDungeonID() const { return dungeonID; }
    void SetDungeonState(std::int32_t state) { dungeonState = state; }
    std::int32_t GetDungeonState() const { return dungeonState; }
    void SetDungeonInfo(const DungeonInfoVO& info) { dungeonInfo = info; }
    const DungeonInfoVO& GetDungeonInfo() const { return dungeonInfo; }

    // A dungeon without a row is of type 0: neither main-story nor any other kind.
    bool IsCurMainDungeon() const;
    static bool IsMainDungeon(std::int32_t id);
    static std::int32_t GetDungeonTaskType(std::int32_t id);
    static const DungeonPo* GetDungeonPoByID(std::int32_t id);
    // The scene's name for the dungeons system parameter 294 lists, else the dungeon's; empty
    // without a row.
    static std::string GetDungeonName(std::int32_t id);

    // The player's party; without one: false, 0, -1 or none.
    bool IsTeam() const;
    std::int32_t GetTeamID() const;
    bool IsTeamCaptain() const;
    std::int64_t GetCaptainRoleID() const;
    std::int32_t GetTeamPeopleNumber() const;
    std::vector<Member> GetTeamAllMemberInfo() const;
    std::vector<TeamMemberInfo> GetTeamMemberInfo() const;
    Member GetTeamMemberInfoSelf() const;
    std::optional<TeamMemberInfo> GetTeamMemberInfoByRoleID(std::int64_t roleId) const;
    std::int32_t GetTeamClanByRoleID(std::int64_t roleId) const;
    // The player's own clan, whatever the id.
    std::int32_t GetSingleClanByRoleID(std::int64_t roleId) const;
    const RoleBaseInfoVO* GetRoleBaseInfo() const;

    // The novice dungeon is the scene of parameter 373's first field; its shown level and power are
    // parameter 365's first and second fields (0 where one is missing or no number).
    bool isInNewBieDungeon();
    // The current facade's model's answer, for the seams that ask it; false without a model.
    static bool InNewBieDungeonNow();
    std::int32_t getNewBieFakeLv();
    std::int32_t getNewBieFakePower();

    // The captain's request to take the party in: refused with a tip per spectating member.
    void TeamEnterRaidApply(std::int32_t teamId, std::int32_t dungeonId);

    void Reset() override { dungeonID = 0; }

private:
    void ReadNewBieParams();

    std::int32_t dungeonID = 0;
    DungeonInfoVO dungeonInfo;
    std::int32_t dungeonState = 0;
    std::int32_t newBieScene = 0;
    std::int32_t lv = 0;
    std::int32_t power = 0;
};
