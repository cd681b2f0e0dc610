/*
 * Draws a row of the base member view and supplies what the detailed row shares with it: the marks
 * and the position title. OnBound takes the role proxy and hooks the click; OnRenderer then reads
 * the row's member, compares it with the player's own id and camp, and writes the marks and texts.
 * The row keeps no copy of the member, so a change to it shows at the next render.
 */
#include "features/guild/window/GangMemberInfo.h"

#include <memory>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildPowerPo.h"
#include "features/guild/model/GangMemberVO.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangViewText.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

namespace {
constexpr std::int32_t kRedCamp = 2;
constexpr std::int32_t kViceLeader = 40;
constexpr std::int32_t kOfficer = 30;
// Approved leave.
constexpr std::int32_t kOnLeave = 2;
}  // namespace

void GangMemberRowMarks::Draw(const GangMemberVO& member, std::int64_t selfId, std::int32_t selfCamp) const {
    using gang_text::Show;
    // The badge follows the player's camp, not the member's. Any camp but 2 counts as blue,
    // including the 0 passed while there is no role proxy.
    Show(campRed, selfCamp == kRedCamp);
    Show(campBlue, selfCamp != kRedCamp);
    Show(self, member.roleId == selfId);
    Show(selected, member.isSelected);
    Show(background, member.isShowBack);
    Show(jia, member.off == kOnLeave);
    Show(bangzhu, member.position == GangProxy::kLeader);
    Show(fubangzhu, member.position == kViceLeader);
    Show(guanyuan, member.position == kOfficer);
}

void GangMemberInfo::OnBound() {
    roleProxy_ = RoleInfoProxy::Current();
    BindClick(btn_onClick, host::Handle<GangMemberInfo>(this), [](GangMemberInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

std::string GangMemberInfo::OfflineText(std::int64_t seconds) {
    // Units are whole and rounded down: 90000 seconds give 1 day, 7300 give 2 hours, and 3599 or a
    // negative difference falls through to the last text.
    if (seconds >= kDay) return gang_text::KeyFormat("Gang_lxt", {std::to_string(seconds / kDay)});
    if (seconds >= kHour) return gang_text::KeyFormat("Gang_lxxs", {std::to_string(seconds / kHour)});
    return gang_text::Key("Gang_gg");
}

std::string GangMemberInfo::PositionName(std::int32_t position) {
    const GuildPowerPo* row = StaticDataManager::Instance().GetStaticData<GuildPowerPo>(position);
    return row ? row->name : std::string();
}

void GangMemberInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GangMemberVO> member = DataIf<GangMemberVO>();
    if (!member) return;
    if (!member) return;
    // The proxy may not have existed at binding, so each render asks again until there is one.
    if (!roleProxy_) roleProxy_ = RoleInfoProxy::Current();
    const std::int64_t selfId = roleProxy_ ? roleProxy_->roleBaseInfo().roleid : 0;
    const std::int32_t camp = roleProxy_ ? roleProxy_->roleBaseInfo().camp : 0;
    const bool own = member->roleId == selfId;
    const bool grey = !own && !member->IsOnline();
    using gang_text::Grey;
    using gang_text::SetText;
    if (own || member->IsOnline())
        SetText(txt_state, gang_text::Key("Gang_zx"));
    else
        SetText(txt_state, Grey(OfflineText(gang_text::ServerSecond() - member->lastLogoffDttm), true));
    // The initialiser goes by position and all fields are image pointers, so a swapped pair would
    // compile and show the wrong mark.
    GangMemberRowMarks{img_campRed, img_campBlue,     img_self,           img_selected,     img_background,
                       img_jia,     img_icon_bangzhu, img_icon_fubangzhu, img_icon_guanyuan}
        .Draw(*member, selfId, camp);
    SetText(txt_name, Grey(gang_text::Typed(member->name), grey));
    SetText(txt_level, Grey(std::to_string(member->level), grey));
    SetText(txt_job, Grey(KitLite::GetCareer(member->clan), grey));
    SetText(txt_fightNum, Grey(std::to_string(member->power), grey));
    // The online image is hidden in either state; txt_state carries the state instead.
    gang_text::Show(img_online, false);
    SetText(txt_zhiwei, Grey(PositionName(member->position), grey));
}
