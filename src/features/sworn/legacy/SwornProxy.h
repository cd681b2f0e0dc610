#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "features/sworn/legacy/SwornRoleTable.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/Proxy.h"

// The older sworn model behind the older sworn screens: a group table no message fills, the
// selection, vote and role tables of the older formation, and the queries other features ask
// (whether a role is sworn to the player answers from the confirmed group of the sworn model).
class SwornProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "SwornProxy";

    struct SwornData {
        std::int32_t id = 0;
        std::string name;
        std::int32_t size_Max = 0;
        std::int32_t size = 0;
        std::string url;
        bool canImg = false;
        bool isTrue = false;
        // Role id and seniority (1 the eldest); the first pair is the leader.
        std::vector<std::pair<std::int64_t, std::int32_t>> List_RoleID_Index;
        bool isCaptain(std::int64_t roleid) const;
    };
    using SwornRoleData = ::SwornRoleData;

    SwornProxy();
    static SwornProxy* Current();

    std::int32_t curGroupID = 0;
    bool ifCreate = true;
    std::optional<SwornData> mData;
    std::vector<std::int64_t> List_RoleID_Temp;
    std::vector<std::int64_t> List_RoleID_Temp_Up;
    std::map<std::int64_t, std::int32_t> Dic_RoleID_Vote;
    SwornRoleTable Dic_RoleID_SwornRoleData;
    std::map<std::int32_t, SwornData> Dic_GroupID_SwornData;
    bool IsFriendlyVo = false;

    const std::optional<SwornData>& MData() const { return mData; }
    void MData(std::optional<SwornData> value) { mData = std::move(value); }
    bool bSworn() const { return !Dic_GroupID_SwornData.empty(); }
    bool IsCaptain() const;
    // Whether the role belongs to the player's formed sworn group.
    static bool IsSworn(std::int64_t roleid);
    static const TeamProxy::Team* GetMyTeam();
    bool IfHasOffline() const;
    static FriendRef GetFriendVO(int index);
    static FriendRef GetFriendVOByRoleID(std::int64_t roleid);
    static bool ifMyself(std::int64_t roleid);
    bool IfBoss() const;
    bool IfHasBoss() const { return IfBoss(); }
    std::vector<std::int64_t> GetList_RoleID() const { return List_RoleID_Temp; }
    void AddList_RoleID_Temp(std::int64_t roleid);
    void ReMoveList_RoleID_Temp(int index);
    void ClearList_RoleID_Temp() { List_RoleID_Temp.clear(); }
    void AddList_RoleID_Temp_Up(std::int64_t roleid);
    void InitDic_RoleID_VOTE();
    void InitDic_RoleID_SwornRoleData();
    void GetAllFriendlyInfo(const std::vector<std::int32_t>& values);
    bool ifFriendDegreeSatisfy() const;
    bool ifSameCamp() const;
    bool ifHasSworn() const;
    std::int32_t GetGroupID();
    const SwornData* GetSwornData(std::int32_t groupid) const;
    static std::vector<std::string> GetNameList(const SwornData& data);
    static std::string NumToCN(int index);
    static std::string GetNameByRoleIDAndIndex(std::int64_t roleid, int index);

private:
    void AddDic_RoleID_SwornRoleData(const SwornRoleData& data) { Dic_RoleID_SwornRoleData.Add(data); }
};
