/*
 * Draws a row of the detailed member view from the same member data as the base row, borrowing
 * that row's marks, position title and time units. OnRenderer greys every text of an offline
 * member and counts the time in the guild from the server's clock at the moment of drawing, so it
 * stands still until the next render.
 */
#include "features/guild/window/GangMemberXiangXiInfo.h"

#include <memory>
#include <string>

#include "features/guild/model/GangMemberVO.h"
#include "features/guild/window/GangMemberInfo.h"
#include "features/guild/window/GangViewText.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"

namespace {
// Time in the guild: days, hours, or "a moment".
std::string TimeInGuild(std::int64_t seconds) {
    // The largest unit that fits is used and the rest is dropped: 200000 seconds show as 2 days,
    // 86399 as 23 hours, and less than 3600 as the last text.
    if (seconds >= GangMemberInfo::kDay)
        return std::to_string(seconds / GangMemberInfo::kDay) + gang_text::Key("N_Day");
    if (seconds >= GangMemberInfo::kHour)
        return std::to_string(seconds / GangMemberInfo::kHour) + gang_text::Key("Gang_Hour");
    return gang_text::Key("Gang_gg");
}
}  // namespace

void GangMemberXiangXiInfo::OnBound() {
    roleProxy_ = RoleInfoProxy::Current();
    BindClick(btn_onClick, host::Handle<GangMemberXiangXiInfo>(this), [](GangMemberXiangXiInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void GangMemberXiangXiInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GangMemberVO> member = DataIf<GangMemberVO>();
    if (!member) return;
    if (!member) return;
    if (!roleProxy_) roleProxy_ = RoleInfoProxy::Current();
    // Without a proxy the id and camp are 0, which gives the blue badge.
    const std::int64_t selfId = roleProxy_ ? roleProxy_->roleBaseInfo().roleid : 0;
    const std::int32_t camp = roleProxy_ ? roleProxy_->roleBaseInfo().camp : 0;
    const bool grey = !member->IsOnline();
    using gang_text::Grey;
    using gang_text::SetText;
    // The order must follow the fields of GangMemberRowMarks, since the compiler cannot tell one
    // image pointer from another.
    GangMemberRowMarks{img_campRed, img_campBlue,     img_self,           img_selected,     img_background,
                       img_jia,     img_icon_bangzhu, img_icon_fubangzhu, img_icon_guanyuan}
        .Draw(*member, selfId, camp);
    SetText(txt_name, Grey(gang_text::Typed(member->name), grey));
    SetText(txt_zhiwei, Grey(GangMemberInfo::PositionName(member->position), grey));
    gang_text::Show(img_onLine, false);
    SetText(txt_benZhouZiJin, Grey(std::to_string(member->gold), grey));
    // The unit is joined on before greying, so that number and unit take the same colour.
    SetText(txt_benZhouNeiZheng, Grey(std::to_string(member->buildCount) + gang_text::Key("Gang_ci"), grey));
    SetText(txt_benZhouZhenYing, Grey(std::to_string(member->campCount) + gang_text::Key("Gang_ci"), grey));
    SetText(txt_time, Grey(TimeInGuild(gang_text::ServerSecond() - member->joinSec), grey));
}
