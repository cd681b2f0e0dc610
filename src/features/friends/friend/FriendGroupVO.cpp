/*
 * Builds the member id text, a comma before each id but the first: 7 and 8 give "7,8".
 */
#include "features/friends/friend/FriendGroupVO.h"

std::string FriendGroupVO::MemberIdText() const {
    std::string text;
    for (std::size_t i = 0; i < frindsId.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(frindsId[i]);
    }
    return text;
}
