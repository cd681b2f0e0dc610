#include "features/chat/TextHref.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFacts.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ChatType.h"
#include "features/chat/ChatSeams.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

std::vector<std::string_view> Fields(std::string_view name) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t dot = name.find('.', at);
        fields.push_back(name.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
        if (dot == std::string_view::npos) return fields;
        at = dot + 1;
    }
}

std::optional<std::int64_t> Whole(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

RoleBaseInfoVO* OwnRole() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

bool Ask(const Seam<bool()>& question) { return question && question(); }

}  // namespace

void TextHref::OnHrefClick(std::string_view hrefName) {
    const std::vector<std::string_view> fields = Fields(hrefName);
    if (fields.size() < 5) return;
    const std::optional<std::int64_t> kind = Whole(fields[0]);
    if (!kind) return;
    if (*kind == 4) {
        const std::optional<std::int64_t> roleId = Whole(fields[1]);
        if (!roleId) return;
        const RoleBaseInfoVO* own = OwnRole();
        if (own && own->roleid == *roleId) return;
        if (NetMgr* net = NetMgr::Existing())
            net->SendRequest(ProtocolIn::CMD_ROLE_MINI_INFO_QUERY, {*roleId});
        return;
    }
    if (*kind == 3) {
        if (fields.size() < 6) return;
        if (source == 2) {
            NotifyFacade(NotificationConstant::MAIN_UI_CHAT_SHOW, ChatType::CHAT_TAB_TEAM);
            return;
        }
        const std::optional<std::int64_t> id = Whole(fields[1]);
        const std::optional<std::int64_t> minLevel = Whole(fields[3]);
        const std::optional<std::int64_t> maxLevel = Whole(fields[4]);
        const std::optional<std::int64_t> raid = Whole(fields[5]);
        if (!id || !minLevel || !maxLevel || !raid) return;
        ApplyToTeam(*id, *minLevel, *maxLevel, *raid != 0);
    }
}

void TextHref::ApplyToTeam(std::int64_t id, std::int64_t minLevel, std::int64_t maxLevel, bool raid) {
    const ChatSeams& team = ChatSeams::Instance();
    const RoleBaseInfoVO* own = OwnRole();
    const std::int64_t level = own ? own->level : 0;
    const bool fits = level >= minLevel && level <= maxLevel;
    if (raid) {
        if (!team.hasMyGroup) return;
        if (!team.hasMyGroup()) {
            if (!fits) {
                PopTips::ShowPopTips("你不符合入队条件，无法申请团队");
            } else if (team.requestGroupApply) {
                team.requestGroupApply(id);
            }
        } else if (!team.myGroupId || team.myGroupId() != id) {
            PopTips::ShowPopTips("你已在一个团队中，无法加入其它团队");
        } else if (Ask(team.isGroupCaptain)) {
            PopTips::ShowPopTips("队长不能申请自己的团队");
        } else {
            PopTips::ShowPopTips("你已在团队中");
        }
        return;
    }
    if (!SharedFacts::TeamKnown()) return;
    const std::optional<std::int64_t> myTeam = SharedFacts::MyTeamId();
    if (!myTeam) {
        if (!fits) {
            PopTips::ShowPopTips("你不符合入队条件，无法申请队伍");
        } else if (team.requestApply) {
            team.requestApply(id);
        }
    } else if (*myTeam != id) {
        PopTips::ShowPopTips("你已在一个队伍中，无法加入其它队伍");
    } else if (SharedFacts::TeamCaptain()) {
        PopTips::ShowPopTips("队长不能申请自己的队伍");
    } else {
        PopTips::ShowPopTips("你已在队伍中");
    }
}
