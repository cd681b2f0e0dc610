// Leaving the guild (own exit, removal, dissolution) and the invitations into a guild.

#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guild/model/GangProxy.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

// Other players' texts go into the message only escaped, so a crafted name cannot forge markup.
std::string Green(const std::string& text) {
    // Only the text is escaped; escaping the joined string would turn the color tags themselves
    // into plain text.
    return "<color=#00ff00>" + host::RichText::Escape(text) + "</color>";
}

std::string Fill(std::string pattern, const std::string& first, const std::string& second) {
    return TextFormat::FormatPositional(pattern, {first, second});
}

}  // namespace

// The three ways out differ only in the prompt; QuitGang does the same cleanup for each.
void GangProxy::SelfQuitGang() { QuitGang(LocalizationText::GetText("Gang_nytclbg")); }
void GangProxy::IsKickOffGang() { QuitGang(LocalizationText::GetText("Gang_nbtclbg")); }
void GangProxy::GangDiss() { QuitGang(LocalizationText::GetText("Gang_ndbhyjjs")); }

// Drops all local guild state once the player is out. It sends nothing to the server.
void GangProxy::QuitGang(const std::string& prompt) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Needs the own role in the member list, so this check has to come before the list is cleared
    // below.
    if (!role || !GetGangMemberVO(role->roleBaseInfo().roleid)) return;
    isSelfQuitGang = false;
    MessageBox::Show(
        LocalizationText::GetText("Activity_ts"), prompt, [] { NotifyFacade(N::GANG_VIEW_OPEN_CREATE_UI); },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::System);
    // The role's guild fields and the proxy's lists are emptied before the closing notifications,
    // so a listener that reads them at once finds no guild left.
    role->roleBaseInfo().guild.clear();
    role->roleBaseInfo().guildId = 0;
    gangVO.reset();
    gangMemberList.clear();
    MembersChanged();
    gangInfoList.clear();
    NotifyFacade(N::GANG_VIEW_CLOSE_GANG_UI);
    NotifyFacade(N::GANG_VIEW_REFRESH_RED_POINT_DATA);
    NotifyFacade(N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE, false);
}

void GangProxy::ResponseGuildReceiveJoinInvitation(std::int32_t guildId, const std::string& roleName,
                                                   std::int64_t code, const std::string& guildName) {
    const std::string message =
        Fill(LocalizationText::GetText("Gang_xyqnjrxbhsfjsyq"), Green(roleName), Green(guildName));
    // One box at a time: a later invitation replaces an unanswered one, and its OK answers it alone.
    MessageBox::Show(
        LocalizationText::GetText("Activity_ts"), message,
        [guildName, guildId, code] {
            // Looked up when OK is pressed, because the proxy may be gone by then. The lambda
            // holds copies of the names, since the reference parameters do not outlive this call.
            if (GangProxy* gang = GangProxy::Current())
                gang->GuildAcceptJoinInvitation(guildName, guildId, code);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
}

void GangProxy::ResponseGuildAcceptJoinInvitation(std::int32_t result) {
    if (result == 1) {
        // A curGuildId of 0 or more marks a join still to be announced. It goes back to -1 after
        // the announcement, so a repeated result 1 shows the tip but announces nothing.
        if (curGuildId >= 0) {
            ResponseGuildCreateBrocast(curGuildId, curGuildName);
            curGuildId = -1;
            curGuildName.clear();
        }
        PopTips::ShowPopTips(LocalizationText::GetText("Gang_jrbhcg"));
    } else if (result == 0) {
        // Results other than 0 and 1 pass without a tip and leave curGuildId as it is.
        PopTips::ShowPopTips(LocalizationText::GetText("Gang_bhryym"));
    }
}
