/*
 * Answers questions about a list of variants from its first or its chosen entry; First() is the
 * shared gate that throws on an empty list or a null front.
 */
#include "features/team/targets/TeamTargetVOUnion.h"

#include <stdexcept>

const TeamTargetVO& TeamTargetVOUnion::First() const {
    if (m_ListUnion.empty() || !m_ListUnion.front()) throw std::logic_error("TeamTargetVOUnion Lenth 0!");
    return *m_ListUnion.front();
}

std::int32_t TeamTargetVOUnion::GetGroupID() const { return First().GetGroupID(); }
std::string TeamTargetVOUnion::GetTargetActiveName() const { return First().GetTargetActiveName(); }

std::shared_ptr<TeamTargetVO> TeamTargetVOUnion::GetSelectTargetVO() const {
    // Called just for its throw: an empty list raises the error, while a bad SelectIndex, such as
    // 2 with two variants, returns null.
    First();
    if (SelectIndex < 0 || static_cast<std::size_t>(SelectIndex) >= m_ListUnion.size()) return nullptr;
    return m_ListUnion[static_cast<std::size_t>(SelectIndex)];
}

std::int32_t TeamTargetVOUnion::GetTargetIndexByTargetID(std::int32_t id) const {
    for (std::size_t i = 0; i < m_ListUnion.size(); ++i)
        if (m_ListUnion[i] && m_ListUnion[i]->GetID() == id) return static_cast<std::int32_t>(i);
    return -1;
}

std::vector<std::string> TeamTargetVOUnion::GetSmallTargetName() const {
    std::vector<std::string> names;
    names.reserve(m_ListUnion.size());
    // A null entry still adds an empty name, so positions match m_ListUnion.
    for (const auto& target : m_ListUnion) names.push_back(target ? target->GetTagName() : std::string());
    return names;
}
