#include "features/circle/messages/PersonalInfoVO.h"

std::vector<CircleTips> PersonalInfoVO::ParseTags() const {
    std::vector<CircleTips> list;
    if (tags.empty()) return list;
    std::string current;
    // "_" is one byte that no other character's encoding holds, so walking bytes walks the
    // characters as far as the separator goes.
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const bool last = i + 1 == tags.size();
        if (tags[i] == '_' && !last) {
            list.push_back({current, true, 0});
            current.clear();
            continue;
        }
        current += tags[i];
    }
    list.push_back({current, true, 0});
    return list;
}
