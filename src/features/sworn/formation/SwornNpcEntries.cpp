/*
 * Checks whether the player may form, extend or manage a group, and opens the matching screen if
 * so. The checks run in a fixed order and the first failure shows its tip and returns false, so
 * later ones can rely on what earlier ones proved, such as a team being there. Forming and adding
 * end in Open, which sets the mode and tells both server and local screen.
 */
#include "features/sworn/formation/SwornNpcEntries.h"

#include <cstdint>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/sworn/formation/NewSwornOpenVar.h"
#include "features/sworn/formation/NewSwornViewType.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/team/model/TeamProxy.h"
#include "role/ResourcePointProxy.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kCopper = 100002;

// Returns false so that a check can tip and answer in one statement.
bool Refuse(const char* tip) {
    PopTips::ShowPopTips(tip);
    return false;
}

// Exactly kMinCopper is enough; a missing points model counts as too little.
bool EnoughCopper() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points && points->getPoint(kCopper) >= SwornNpcEntries::kMinCopper;
}

const TeamProxy::Team* NpcEntriesTeam() {
    TeamProxy* teams = TeamProxy::Current();
    return teams && teams->HasMyTeam() ? &teams->GetMyTeam() : nullptr;
}

bool Open(NewSwornOpenVar mode, NewSwornViewType type) {
    // The mode is written before the notification, so a panel opened by it already reads the new
    // one.
    NewSwornMode::VAR = mode;
    if (NewSwornProxy* model = NewSwornProxy::Current())
        model->RequestShowSwornUI(static_cast<std::uint8_t>(type));
    NotifyFacade(N::OPEN_NEWSWORNUI, type);
    return true;
}

}  // namespace

bool SwornNpcEntries::FormSworn() {
    NewSwornProxy* model = NewSwornProxy::Current();
    if (!model) return false;
    if (model->HasDataBaseSworn() && model->GetDataBaseSworn()->IsTrue) return Refuse("你已经有结义圈了");
    const TeamProxy::Team* team = NpcEntriesTeam();
    if (!team) return Refuse("先组建一个队伍吧");
    if ((*team)->Members.size() < 2) return Refuse("结义玩家不能少于2个人哦，快去结识患难与共的朋友吧！");
    if (!(*team)->IsCaptainOfTeam()) return Refuse("必须由队长带队，带领新人，两人组队来加入已有的结义");
    if (!model->IsTeamAllFriend) return Refuse("你们还不是好友或者好友度未达到500");
    if (!model->IsSameCamp()) return Refuse("不同阵营玩家无法结义");
    if (!EnoughCopper()) return Refuse("金钱不足");
    if (model->IsMemberHasGroup()) return Refuse("角色已存在于不同结义圈内");
    return Open(NewSwornOpenVar::CREATE, NewSwornViewType::Verify1);
}

bool SwornNpcEntries::AddSwornMember() {
    NewSwornProxy* model = NewSwornProxy::Current();
    if (!model) return false;
    const NewSwornRef group = model->GetDataBaseSworn();
    if (!group) return Refuse("你还未拥有一个结义圈");
    const TeamProxy::Team* team = NpcEntriesTeam();
    if (!team) return Refuse("先组建一个队伍吧");
    if ((*team)->Members.size() != 2) return Refuse("善结新义必须2个人哦，快去结识患难与共的朋友吧！");
    if (!(*team)->IsCaptainOfTeam()) return Refuse("必须由队长带队，带领新人，两人组队来加入已有的结义");
    // Leading the team is not enough: the player must also lead the group being extended.
    if (!group->IsLeader()) return Refuse("您不是结义老大！");
    // A group of 9 may still take one more and reach 10; at 10 it is refused.
    if (group->Members->size() >= static_cast<std::size_t>(kMaxMembers)) return Refuse("你的结义圈人数已满");
    if (!model->IsTeamAllFriend) return Refuse("你们还不是好友或者好友度未达到500");
    if (!model->IsSameCamp()) return Refuse("需要同一个阵营");
    if (!EnoughCopper()) return Refuse("金钱不足");
    // The player is skipped because, as a member of the group, they would match and block every
    // attempt.
    for (const auto& member : (*team)->Members)
        if (member && !member->IsSelf && group->GetMember(member->RoleID)) return Refuse("已存在该玩家");
    return Open(NewSwornOpenVar::UP, NewSwornViewType::Verify2);
}

bool SwornNpcEntries::ManageSworn() {
    const NewSwornProxy* model = NewSwornProxy::Current();
    if (!model || !model->HasDataBaseSworn() || !model->GetDataBaseSworn()->IsTrue)
        return Refuse("你没有可以管理的结义！");
    // Managing bypasses Open: the mode stays as it was and no request is sent to show the screen
    // to others.
    NotifyFacade(N::OPEN_NEWSWORNUI, NewSwornViewType::Manage);
    return true;
}
