/*
 * Carries out a tap on a link in a chat line. The link name is split into fields: the first is a
 * number that selects the action, the others are its arguments. Most actions only check these
 * arguments and pass them on as a notification, a network request, a path-finding call or a call
 * through a seam. Applying to a team or raid group has its own method, which compares the player's
 * level and present membership first. Links with too few fields or unreadable numbers are ignored
 * without a tip.
 */
#include "features/chat/TextHref.h"

#include <optional>
#include <vector>

#include "account/UserPersistentData.h"
#include "base/text/IntegerText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ChatType.h"
#include "core/records/IdValueVO.h"
#include "core/records/ScenePo.h"
#include "features/chat/ChatItemVO.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatSeams.h"
#include "features/circle/feed/FeedRequestVOs.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "world/scene/SceneController.h"

namespace {

// The guild feature of the unlock table.
constexpr std::int32_t kGuildSystem = 5202;

// Null while no role proxy is current, so each use needs a fallback. The pointer refers to data
// held by the proxy and is fetched anew for each tap.
RoleBaseInfoVO* OwnRole() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

}  // namespace

void TextHref::OnHrefClick(std::string_view hrefName) {
    const std::vector<std::string_view> fields = ChatMarkup::LinkFields(hrefName);
    // This check lets the cases below read fields 0 to 4 directly; a case that needs more has to
    // check for itself.
    if (fields.size() < 5) return;
    const std::optional<std::int64_t> kind = IntegerText::TryParseLong(fields[0]);
    if (!kind) return;
    // Failure to parse is not an error yet, because kinds 5 and 8 use this field as text. Each
    // case that needs the number tests it.
    const std::optional<std::int64_t> a = IntegerText::TryParseLong(fields[1]);
    const RoleBaseInfoVO* own = OwnRole();
    const ChatSeams& seams = ChatSeams::Instance();
    switch (*kind) {
        case 1:
            if (a) seams.showItemTip(static_cast<std::int32_t>(*a));
            return;
        case 2: {
            const std::optional<std::int64_t> key = IntegerText::TryParseLong(fields[2]);
            ChatProxy* chat = ChatProxy::Current();
            if (!key || !chat) return;
            // The stored items are keyed by text, so the parsed number is printed back to plain
            // decimal for the lookup.
            const auto found = chat->dicReceiveItemVoJasonStr.find(std::to_string(*key));
            const std::optional<ChatItemVO> item = found == chat->dicReceiveItemVoJasonStr.end()
                                                       ? std::nullopt
                                                       : ChatItemVO::FromJson(found->second);
            // A missing entry and stored text that yields no item end the same way, with the tip
            // that the link is no longer valid.
            if (!item) {
                PopTips::ShowPopTips("物品链接已失效");
                return;
            }
            NotifyFacade(NotificationConstant::EQUIPMENT_TIPS_COMPARE, item->toItemVO());
            return;
        }
        case 3: {
            if (fields.size() < 6) return;
            // With source 2 the tap only opens the team tab. This comes before the numbers are
            // parsed, so they need not be readable here.
            if (source == 2) {
                NotifyFacade(NotificationConstant::MAIN_UI_CHAT_SHOW, ChatType::CHAT_TAB_TEAM);
                return;
            }
            const std::optional<std::int64_t> minLevel = IntegerText::TryParseLong(fields[3]);
            const std::optional<std::int64_t> maxLevel = IntegerText::TryParseLong(fields[4]);
            const std::optional<std::int64_t> raid = IntegerText::TryParseLong(fields[5]);
            if (!a || !minLevel || !maxLevel || !raid) return;
            // Field 2 is not used. The fields 3, 77, x, 30, 50, 1 apply to raid group 77 for
            // levels 30 to 50; a last field of 0 would mean team 77.
            ApplyToTeam(*a, *minLevel, *maxLevel, *raid != 0);
            return;
        }
        case 4:
            // A tap on the player's own link does nothing. If the own role is not known, the
            // comparison is skipped and the query is sent.
            if (!a || (own && own->roleid == *a)) return;
            if (NetMgr* net = NetMgr::Existing())
                net->SendRequest(ProtocolIn::CMD_ROLE_MINI_INFO_QUERY, {*a});
            return;
        case 5:
            NotifyFacade(NotificationConstant::ELFVIEW_OPEN,
                         IdValueVO<std::int32_t, std::string>(1, std::string(fields[1])));
            return;
        case 6:
            if (a) ElfProxy::OpenUIByID(static_cast<std::int32_t>(*a));
            return;
        case 7: {
            const std::optional<std::int64_t> npc = IntegerText::TryParseLong(fields[2]);
            // Both numbers are required here, unlike in kind 10, which passes 0 in the second
            // place.
            if (!a || !npc) return;
            SceneController::autoFindRoad(2, static_cast<std::int32_t>(*a), static_cast<std::int32_t>(*npc),
                                          glm::vec3(0), 0, 0, {}, {}, false, 0, 0);
            return;
        }
        case 8:
            NotifyFacade(NotificationConstant::ELFVIEW_OPENPIC,
                         std::vector<std::string>{std::string(fields[1]), std::string(fields[2])});
            return;
        case 10: {
            if (!a) return;
            const ScenePo* scene =
                StaticDataManager::Instance().GetStaticData<ScenePo>(static_cast<std::int32_t>(*a));
            // A scene missing from the table counts as level 0 and so does not hold the player
            // back. With mapLv 40, a level 39 player gets the tip and a level 40 player sets off.
            const std::int32_t mapLv = scene ? scene->mapLv : 0;
            if (own && own->level < mapLv) {
                PopTips::ShowPopTips("需要等级达到" + std::to_string(mapLv));
                return;
            }
            SceneController::autoFindRoad(1, static_cast<std::int32_t>(*a), 0, glm::vec3(0), 0, 0, {}, {},
                                          false, 0, 0);
            return;
        }
        case 11:
            if (!a) return;
            NotifyFacade(NotificationConstant::RED_ENVELOPE_UI_OPEN,
                         static_cast<std::int32_t>(*a == 1 ? 1 : 0));
            return;
        case 12:
            if (!a || (own && own->roleid == *a)) return;
            NotifyFacade(NotificationConstant::ROLE_OPERATION_VIEW_SHOW, *a);
            return;
        case 14: {
            if (!a) return;
            const std::optional<UserPersistentDataVO> user = UserPersistentData::Get();
            const std::int32_t server = user ? user->newServerId : 0;
            const std::int64_t self = own ? own->roleid : 0;
            // Role id and server must both match, so the same id on another server opens the other
            // player's circle. The server is compared as text, and without stored user data it
            // counts as "0".
            if (*a == self && fields[2] == std::to_string(server)) {
                NotifyFacade(NotificationConstant::SHOW_MY_CIRCLE);
                return;
            }
            SendGetSomeOneSaysRequestVO request;
            request.myRoleId = self;
            request.myServerId = std::to_string(server);
            request.roleId = *a;
            request.serverId = std::string(fields[2]);
            request.roleName = std::string(fields[3]);
            request.begin = "0";
            request.type = "1";
            request.myClan = std::string(fields[4]);
            request.myLevel = KitLite::GetLevelString(own ? own->level : 0, true);
            NotifyFacade(NotificationConstant::SHOW_OTHER_CIRCLE, request);
            return;
        }
        case 16:
            if (!a) return;
            // Membership is tested first, so a guild member sees that tip even when the guild
            // feature is closed. With no own role known, only the feature test applies.
            if (own && own->guildId > 0) {
                PopTips::ShowPopTips("已有帮会，无法响应");
            } else if (!SharedFactsSeams::SystemOpen(kGuildSystem)) {
                PopTips::ShowPopTips("帮会系统还未开启");
            } else {
                seams.guildApply(static_cast<std::int32_t>(*a));
            }
            return;
        // Numbers without a case, such as 9, 13 or 15, do nothing.
        default:
            return;
    }
}

// Raid groups and teams follow the same ladder: no membership leads to the level check and the
// application, another group's id to a refusal, and the same id to a tip that depends on being
// captain. The level range matters only to a player without a group.
void TextHref::ApplyToTeam(std::int64_t id, std::int64_t minLevel, std::int64_t maxLevel, bool raid) {
    const ChatSeams& team = ChatSeams::Instance();
    const RoleBaseInfoVO* own = OwnRole();
    const std::int64_t level = own ? own->level : 0;
    // Both ends are included: for 30 to 50, levels 30 and 50 fit and 51 does not. An unknown own
    // role counts as level 0 and fails any range that starts at 1 or higher.
    const bool fits = level >= minLevel && level <= maxLevel;
    if (raid) {
        if (!team.hasMyGroup()) {
            if (!fits) {
                PopTips::ShowPopTips("你不符合入队条件，无法申请团队");
            } else {
                team.requestGroupApply(id);
            }
        } else if (team.myGroupId() != id) {
            // Comparing ids before asking about the captain matters: a captain of another group
            // must get this tip, not the one about applying to their own.
            PopTips::ShowPopTips("你已在一个团队中，无法加入其它团队");
        } else if (team.isGroupCaptain()) {
            PopTips::ShowPopTips("队长不能申请自己的团队");
        } else {
            PopTips::ShowPopTips("你已在团队中");
        }
        return;
    }
    // While the team state is not known the tap ends without a tip, since a missing team id could
    // not be told from having no team.
    if (!SharedFactsSeams::TeamKnown()) return;
    const std::optional<std::int64_t> myTeam = SharedFactsSeams::MyTeamId();
    if (!myTeam) {
        if (!fits) {
            PopTips::ShowPopTips("你不符合入队条件，无法申请队伍");
        } else {
            team.requestApply(id);
        }

    } else if (*myTeam != id) {
        PopTips::ShowPopTips("你已在一个队伍中，无法加入其它队伍");
    } else if (SharedFactsSeams::TeamCaptain()) {
        PopTips::ShowPopTips("队长不能申请自己的队伍");
    } else {
        PopTips::ShowPopTips("你已在队伍中");
    }
}
