#include "features/friends/friend/FriendVO.h"

#include <stdexcept>

std::string FriendVO::M_Sex() const {
    switch (sex) {
        case 0:
            return "男";
        case 1:
            return "女";
        case 2:
            return "保密";
        default:
            throw std::invalid_argument("Wrong type of sex ! (Parameter 'sex')");
    }
}

std::string FriendVO::FriendlyTitle(std::int32_t friendly) {
    if (friendly < 1000) return "点头之交";
    if (friendly < 2000) return "萍水相逢";
    if (friendly < 4500) return "志同道合";
    if (friendly < 9000) return "亲密无间";
    if (friendly < 27000) return "心有灵犀";
    return "生死之交";
}

std::string FriendVO::M_FriendLy() const { return FriendlyTitle(friendly); }

// The last character always closes the token, even an underscore: so a trailing underscore stays
// at the end of the last tag instead of opening an empty one.
std::vector<CircleTips> FriendVO::ParseTags() const {
    std::vector<CircleTips> result;
    std::string token;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const bool last = i + 1 == tags.size();
        if (last) {
            token += tags[i];
        } else if (tags[i] != '_') {
            token += tags[i];
            continue;
        }
        result.push_back(CircleTips{token, true});
        token.clear();
    }
    return result;
}
