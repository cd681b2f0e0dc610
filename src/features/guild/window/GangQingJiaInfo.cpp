/*
 * Draws a leave request and sends the decision on it. OnRenderer stores the member's role id and
 * shows the buttons that fit his leave state; a click then sends that id with the guild's id
 * through GangProxy. The row does not change its own look after a click; the new state shows at a
 * later render.
 */
#include "features/guild/window/GangQingJiaInfo.h"

#include <memory>
#include <string>

#include "features/guild/model/GangMemberVO.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangViewText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

namespace {
constexpr std::int32_t kOnLeave = 2;
}  // namespace

void GangQingJiaInfo::OnBound() {
    // The decision code is captured by value, since the click comes long after this helper has
    // returned.
    const auto send = [this](host::Button* button, std::int32_t isApply) {
        BindClick(button, host::Handle<GangQingJiaInfo>(this),
                  [isApply](GangQingJiaInfo& cell) { cell.SendCMD(isApply); });
    };
    send(btn_refuse, 0);
    send(btn_pass, 1);
    // Revoking sends the same 0 as refusing.
    send(btn_repeal, 0);
}

void GangQingJiaInfo::SendCMD(std::int32_t isApply) const {
    GangProxy* gang = GangProxy::Current();
    // The id is 0 until a member has been drawn, so an earlier click sends nothing.
    if (gang && gang->gangVO && roleId > 0) gang->GuildDealwithOffing(gang->gangVO->id, roleId, isApply);
}

void GangQingJiaInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GangMemberVO> member = DataIf<GangMemberVO>();
    if (!member) return;
    if (!member) return;
    roleId = member->roleId;
    using gang_text::SetText;
    using gang_text::Show;
    SetText(txt_name, gang_text::Typed(member->name));
    SetText(txt_level, std::to_string(member->level));
    // With no head image found, an empty sprite replaces whatever the row showed before.
    if (img_head)
        img_head->sprite = KitLite::GetHeadImgage(member->clan, member->gender).value_or(host::Sprite{});
    const bool onLeave = member->off == kOnLeave;
    Show(img_qingJia, onLeave);
    Show(btn_repeal, onLeave);
    Show(btn_pass, !onLeave);
    Show(btn_refuse, !onLeave);
    SetText(txt_btn_refuse, gang_text::Key("Gang_jj"));
    SetText(txt_btn_pass, gang_text::Key("Friend_Agree_Add"));
    SetText(txt_btn_repeal, gang_text::Key("Gang_cx"));
}
