#include "features/guild/window/GangMemberXiangXiInfo.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "features/guild/model/GangMemberVO.h"
#include "features/guild/window/GangMemberInfo.h"
#include "features/guild/window/GangViewText.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"

namespace {
// Time in the guild: days, hours, or "a moment".
std::string TimeInGuild(std::int64_t seconds) {
    if (seconds >= GangMemberInfo::kDay)
        return std::to_string(seconds / GangMemberInfo::kDay) + gang_text::Key("N_Day");
    if (seconds >= GangMemberInfo::kHour)
        return std::to_string(seconds / GangMemberInfo::kHour) + gang_text::Key("Gang_Hour");
    return gang_text::Key("Gang_gg");
}
}  // namespace

void GangMemberXiangXiInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    using screen_parts::Part;
    host::GameObject& root = GetGameObject();
    btn_onClick = &Part<host::Button>(root, "btn_onClick");
    img_selected = &Part<host::Image>(root, "img_selected");
    img_background = &Part<host::Image>(root, "img_background");
    img_onLine = &Part<host::Image>(root, "img_onLine");
    img_campRed = &Part<host::Image>(root, "img_campRed");
    img_campBlue = &Part<host::Image>(root, "img_campBlue");
    img_icon_bangzhu = &Part<host::Image>(root, "img_icon_bangzhu");
    img_icon_fubangzhu = &Part<host::Image>(root, "img_icon_fubangzhu");
    img_icon_guanyuan = &Part<host::Image>(root, "img_icon_guanyuan");
    img_jia = &Part<host::Image>(root, "img_jia");
    img_self = &Part<host::Image>(root, "img_self");
    txt_name = &Part<host::Text>(root, "txt_name");
    txt_zhiwei = &Part<host::Text>(root, "txt_zhiwei");
    txt_benZhouZiJin = &Part<host::Text>(root, "txt_benZhouZiJin");
    txt_benZhouNeiZheng = &Part<host::Text>(root, "txt_benZhouNeiZheng");
    txt_benZhouZhenYing = &Part<host::Text>(root, "txt_benZhouZhenYing");
    txt_time = &Part<host::Text>(root, "txt_time");
    roleProxy_ = RoleInfoProxy::Current();
    PointerClickListener::Bind(host::Handle<host::Button>(btn_onClick), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void GangMemberXiangXiInfo::OnRenderer() {
    Bind();
    std::shared_ptr<GangMemberVO> member;
    try {
        member = GetData<GangMemberVO>();
    } catch (const std::bad_cast&) {
        return;
    }
    if (!member) return;
    if (!roleProxy_) roleProxy_ = RoleInfoProxy::Current();
    const std::int64_t selfId = roleProxy_ ? roleProxy_->roleBaseInfo().roleid : 0;
    const std::int32_t camp = roleProxy_ ? roleProxy_->roleBaseInfo().camp : 0;
    const bool grey = !member->IsOnline();
    using gang_text::Grey;
    using gang_text::SetText;
    GangMemberRowMarks{img_campRed, img_campBlue,     img_self,           img_selected,     img_background,
                       img_jia,     img_icon_bangzhu, img_icon_fubangzhu, img_icon_guanyuan}
        .Draw(*member, selfId, camp);
    SetText(txt_name, Grey(gang_text::Typed(member->name), grey));
    SetText(txt_zhiwei, Grey(GangMemberInfo::PositionName(member->position), grey));
    gang_text::Show(img_onLine, false);
    SetText(txt_benZhouZiJin, Grey(std::to_string(member->gold), grey));
    SetText(txt_benZhouNeiZheng, Grey(std::to_string(member->buildCount) + gang_text::Key("Gang_ci"), grey));
    SetText(txt_benZhouZhenYing, Grey(std::to_string(member->campCount) + gang_text::Key("Gang_ci"), grey));
    SetText(txt_time, Grey(TimeInGuild(gang_text::ServerSecond() - member->joinSec), grey));
}
