#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/friends/friend/FriendVO.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "host/mvc/Proxy.h"

// The player's sworn group as the server reported it last (the current record) and last formed
// (the confirmed record), the votes of the running formation, the groups of the team's members
// and whether they are friends enough; it sends the formation's requests and answers the checks
// the NPC menu asks before a formation starts.
class NewSwornProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "NewSwornProxy";
    static constexpr std::array<std::string_view, 10> NUMStrings = {"",   "双", "三", "四", "五",
                                                                    "六", "七", "八", "九", "十"};
    static constexpr std::int32_t kMinFriendly = 500;

    NewSwornProxy();
    static NewSwornProxy* Current();

    std::map<std::int64_t, bool> m_DictMemberVote;
    NewSwornRef m_Svo;
    NewSwornRef m_DataBaseSvo;
    std::map<std::int64_t, std::int32_t> m_GroupSearch;
    bool IsTeamAllFriend = false;

    // ---- Records.
    void UpdateSworn(const NewSwornRef& value);
    void ClearSworn();
    const NewSwornRef& GetSworn() const { return m_Svo; }
    bool HasSworn() const { return m_Svo != nullptr; }
    const NewSwornRef& GetDataBaseSworn() const { return m_DataBaseSvo; }
    bool HasDataBaseSworn() const { return m_DataBaseSvo != nullptr; }
    static FriendRef GetFriendVOByRoleID(std::int64_t roleid);
    void Reset() override;

    // ---- What the decoders hand on.
    void OnResponseTeamMemberFriendState(bool State) { IsTeamAllFriend = State; }
    void OnResponseGroupSearch(std::int64_t roleID, std::int32_t groupID) { m_GroupSearch[roleID] = groupID; }
    void OnResponseOpenSwornUI(std::int32_t index, std::int32_t groupid);
    void OnResponseVoteInfo(std::int64_t roleID, std::int32_t groupid, std::int32_t rst);

    // ---- Requests; the group sent is the current record's, 0 without one.
    void RequestSwornShip();
    void RequestSwornCreate(const std::vector<std::int64_t>& rids, const std::string& name,
                            std::uint8_t state);
    void RequestSwornUp(const std::vector<std::int64_t>& rids, std::uint8_t state);
    void RequestSwornRename(const std::string& name, std::uint8_t state);
    void RequestSwornExit();
    void RequestShowSwornUI(std::uint8_t type);
    void RequestSwornVote(std::uint8_t rst);
    void RequestSwornTitleQuality();
    void RequestGroupSearch();

    // ---- Checks.
    // The name rules; every refusal but an empty part tips why.
    static bool IsFixNameOK(std::string_view prefix, std::string_view suffix);
    // Which rule refuses the name (0 none, 1 an empty part, 2 a masked word in the prefix, 3 not
    // all Chinese, 4 the prefix's length, 5 the suffix's length), without a tip.
    static int NameRefusal(std::string_view prefix, std::string_view suffix);
    static std::string NameTip(int refusal);
    bool IsSameCamp() const;
    bool IsMemberHasGroup() const;
    bool GetIsVoteByRoleID(std::int64_t roleiD) const;
    bool GetIsAllVoted() const;
    std::string GetSwornNameTitle(int index, std::int32_t clan) const;
    void ClearVotes() { m_DictMemberVote.clear(); }

    // The number word of a group of `count` members; empty outside 1 to 10.
    static std::string NumberWord(std::size_t count);
    // prefix|number word|suffix.
    static std::string ComposeName(std::string_view prefix, std::size_t count, std::string_view suffix);

private:
    std::int32_t CurrentGroupId() const { return m_Svo ? m_Svo->GroupID : 0; }
};
