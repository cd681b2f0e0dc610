#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/friends/friend/FriendVO.h"

// A friend group: its member ids and its member records, kept apart (they need not agree).
struct FriendGroupVO {
    // -1: a group not created on the server yet.
    std::int32_t id = -1;
    std::string name;
    std::vector<std::int64_t> frindsId;
    FriendList friendVO;

    std::vector<std::int64_t>& FriendsId() { return frindsId; }
    FriendList& FriendVO() { return friendVO; }
    // The member ids in decimal, joined by "," (empty without members), as the group requests
    // carry them.
    std::string MemberIdText() const;
};

using FriendGroupRef = std::shared_ptr<FriendGroupVO>;
