#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/chat/ChatVO.h"
#include "features/friends/friend/FriendGroupVO.h"
#include "features/friends/friend/FriendVO.h"
#include "features/friends/friend/FriendWishVo.h"
#include "host/mvc/Proxy.h"

struct PrivateChatInfoVo;

// The player's relations as the server reports them: friends, blacklist, groups, recent contacts,
// applications and friends' wishes; it sends every friend request and answers who is a friend.
// The lists own their records; views are handed the lists by reference.
class FriendFunctionProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "FriendFunctionProxy";
    static constexpr std::int32_t kFriendsGroup = 1;
    static constexpr std::int32_t kBlackGroup = 2;
    static constexpr std::int32_t kPrivateChannel = 1010;

    FriendFunctionProxy();
    static FriendFunctionProxy* Current();

    FriendList m_friendDataList;
    FriendList m_darkList;
    FriendList m_allFriendDataList;
    FriendList m_onLineFriend;
    FriendList m_latelyList;
    FriendList m_otherGroupList;
    FriendList m_friRequestList;
    std::vector<FriendGroupRef> m_friendGroupList;
    std::vector<FriendWishVo> m_friendWishVoList;
    std::int32_t m_friendWishType = -1;
    std::vector<ChatVO> m_pcivList;
    std::int32_t MaxLatelyCount = 48;
    std::int32_t m_tabIndex = -1;
    bool m_isRequest = false;

    FriendList& M_FriendDataList() { return m_friendDataList; }
    FriendList& M_DarkList() { return m_darkList; }
    FriendList& M_AllFriendDataList() { return m_allFriendDataList; }
    FriendList& M_OnLineFriend() { return m_onLineFriend; }
    FriendList& M_LatelyList() { return m_latelyList; }
    FriendList& M_OtherGroupList() { return m_otherGroupList; }
    FriendList& M_FriRequestList() { return m_friRequestList; }
    std::vector<FriendGroupRef>& M_FriendGroupList() { return m_friendGroupList; }

    // ---- Requests.
    void SendToGetAllData(bool request = true);
    void SendAddOneFriend(std::int64_t id);
    void SendToAddBlackList(std::int64_t id);
    void InsertOneLatelyLinkMan(std::int64_t id, std::int32_t tabIndex);
    void SendToSearchByName(const std::string& name);
    void SendDelOneFriend(std::int64_t id);
    void SendToChangeAddInfo();
    void SendToAddGroup(const FriendGroupVO& fgv);
    void Change(const FriendRef& fv, const FriendGroupVO& fgv);
    void SendToRemoveRole(const FriendVO& fv);
    void SendToDeleteGroup(std::int32_t groupId);
    void SendToEditGroup(const FriendGroupVO& fgv);
    void SendRoleWishtype(std::int32_t type);

    // ---- What the decoder hands on.
    void LoadAllFriendData(FriendList friendDataList, FriendList darkList, FriendList latelyList,
                           FriendList otherList);
    void LoadAllGroupData(std::vector<FriendGroupRef> fgvList);
    void AddOneFriend(const FriendRef& fv);
    void DeleteFriend(std::int64_t id);
    void HandleFriRequest(const FriendRef& fv);
    void UpdateFriendOnlineState(std::int64_t id, std::int32_t onLineState);
    void ReceiveSearchInfo(const FriendRef& fv);
    void ReceiveRecommendFri(const FriendList& fvList);
    void AddOneRecentLatelyLinkMan(const FriendRef& fv);
    void ReceiveRoleWish(const FriendWishVo& vo);
    void ReceiveRoleWishType();
    void ReceiveRoleWishNotify(const FriendWishNotifyVo& vo);

    // ---- Recent contacts and private chat.
    void InsetNewLatelyLinkMan(const FriendRef& fv, bool tiaozhuan);
    void SendNewChat(const std::string& content, std::int64_t roleId);
    std::optional<ChatVO> ReceiveNewChat(const PrivateChatInfoVo& body);
    std::optional<std::vector<ChatVO>> GetChatList(std::int64_t targetId);
    void DeleteChat(std::int64_t id);

    // ---- Queries.
    // 2 blacklisted, 1 friend, 3 in a group's member ids, -1 unknown.
    std::int32_t CheckIsFriend(std::int64_t checkId) const;
    bool CheckIfFriend(std::int64_t id) const;
    FriendRef SearchOneFriendInfo(std::int64_t roleId) const;
    std::int32_t GetFriendlyByRoleId(std::int64_t roleId) const;

    // Online first, order kept within each half: friends, blacklist, recent contacts, groups.
    void Rearrange();

    // A count of the model's changes of its lists and records: a reader that notes it (and the
    // versions of the lists it reads, which other code may change) knows they are as it read them.
    std::uint64_t Revision() const { return revision_; }

    void Reset() override;

private:
    // An online change made in the arranged lists without walking them: the friend found by id,
    // and in each list that orders online first the record taken from its slot into the gap the
    // list keeps at the border of the online ones, which is where a new online-first arrangement
    // would put it. False (and nothing changed) when the lists are not as the last arrangement
    // left them.
    bool ChangeOnlineInPlace(std::int64_t id, std::int32_t onLineState, FriendRef& last);
    // The lists an online change visits, in its order; the arranged ones are told apart.
    std::vector<FriendList*> OnlineLists();
    // Notes where every id is listed, right after an arrangement, and opens each arranged list's
    // gap at its border.
    void IndexOnline();
    bool OnlineIndexHolds();
    // The arranged list `number` laid out again with a new gap at its border (its own gap full),
    // or the online list laid out without empty slots, and the slots of their records noted anew.
    void Relay(std::uint32_t number);

    struct Shape {
        FriendList* list = nullptr;
        std::uint64_t version = 0;
        std::size_t size = 0;
        // In a list that orders online first: how many are online.
        std::size_t border = 0;
    };
    // The lists as the index found them: trusted while each keeps its version, which only the
    // online changes' own moves keep; any other change of a list, by this model or by a view,
    // shows as another version and the next change walks the lists.
    std::vector<Shape> shapes_;
    // The numbers (in OnlineLists) of the lists that hold an id and the slot of its record there;
    // in the friends list also its slot in the online list (npos when offline).
    struct Listing {
        std::uint32_t list = 0;
        std::size_t slot = 0;
        std::size_t mirror = FriendList::npos;
        // The record listed there: a list's records keep their identity through the moves, so a
        // record is told by address, not by reading every record's id.
        const FriendVO* record = nullptr;
    };
    std::unordered_map<std::int64_t, std::vector<Listing>> listedAt_;
    // Ids listed twice in one list: their changes walk the lists.
    std::unordered_map<std::int64_t, bool> twice_;
    bool indexed_ = false;
    std::uint64_t revision_ = 0;

    void LoadGroupFriendData(const FriendRef& fv);
    FriendRef SearchFriById(std::int64_t id);
    void InsertIntoGroup(std::int32_t groupId, const FriendRef& fv);
};
