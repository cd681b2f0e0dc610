/*
 * Keeps the red point hidden once bound and writes the raid member count into the line, so 7 gives
 * "团队 7/10".
 */
#include "features/team/mini/GroupInfoItem.h"

#include <string>

#include "features/team/targets/TeamTargetSelectVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

void GroupInfoItem::OnBound() { m_GoRedPoint->SetActive(false); }

void GroupInfoItem::SetMemberCount(std::int32_t count) {
    Bind();
    m_TxtInfo->text = FillTeamText("团队 {0}/10", {std::to_string(count)});
}
