/*
 * Turns the raw status numbers about another player into menu buttons. Each XxxSource method maps
 * a status to an enum, and OperaList switches on those enums to rebuild the one list held in the
 * object. Labels are looked up separately, when a cell calls OperaName, so fresh entries have an
 * empty content.
 */
#include "map/operation/RoleOperationVO.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// Indexed by the numeric value of OperationType, so order matters: ShenQingRuDui is 16 and finds
// 申请入队. Slot 29 has to stay to keep ZhengJiangCompete at 30.
constexpr std::array<std::string_view, 31> kLabels{
    "发送消息",   "朋友圈",   "查看装备", "赠送礼物", "删除好友", "更改分组", "移出分组", "加入黑名单",
    "删除黑名单", "加为好友", "移出列表", "指定交易", "邀请组队", "邀请跟随", "请离队伍", "转让队长",
    "申请入队",   "跟随队长", "申请队长", "申请入帮", "邀请入帮", "请离帮派", "设置职位", "夫妻传送",
    "请离团队",   "转让团长", "切磋",     "现世切磋", "查看摊位", "",         "镇江切磋"};

}  // namespace

std::string OperaContent::LabelOf(OperationType type) {
    const auto index = static_cast<std::int32_t>(type);
    // DongZuoBiaoQing lies inside the table's range but has no label, so it is refused by name
    // along with values below 0 or above 30.
    if (index < 0 || index >= static_cast<std::int32_t>(kLabels.size()) ||
        type == OperationType::DongZuoBiaoQing)
        throw std::invalid_argument("wrong type of OperationType :" + std::to_string(index) + " (m_ot)");
    return std::string(kLabels[static_cast<std::size_t>(index)]);
}

const std::string& OperaContent::OperaName() {
    content = LabelOf(m_ot);
    return content;
}

// The status is not the enum's own number: -1 becomes Normal, whose value is 3. Whatever is not
// -1, 1 or 2, including the default 0, counts as FriendGroup.
OperationSource RoleOperationVO::Source::FriendSource() const {
    switch (status) {
        case -1:
            return OperationSource::Normal;
        case 1:
            return OperationSource::Friend;
        case 2:
            return OperationSource::Black;
        default:
            return OperationSource::FriendGroup;
    }
}

OperaTeamSource RoleOperationVO::Team::TeamSource() const {
    if (status == -1) return OperaTeamSource::Null;
    // Only 1 to 5 may be cast directly. Anything else except -1, such as 0 or 6, falls through to
    // TargetTeamNo, which still offers a team invitation.
    if (status >= 1 && status <= 5) return static_cast<OperaTeamSource>(status);
    return OperaTeamSource::TargetTeamNo;
}

OperaGangSource RoleOperationVO::Gang::GangSource() const {
    // The range check keeps the cast within the named values; 0, -1 or 7 give Null.
    return status >= 1 && status <= 6 ? static_cast<OperaGangSource>(status) : OperaGangSource::Null;
}

OperationMarry RoleOperationVO::FuqiTemp::MarrySource() const {
    if (status == 1) return OperationMarry::None;
    if (status == 2) return OperationMarry::Married;
    return OperationMarry::Null;
}

OperationGroup RoleOperationVO::Group::GroupSource() const {
    if (status == 1) return OperationGroup::None;
    if (status == 2) return OperationGroup::Is;
    return OperationGroup::Null;
}

void RoleOperationVO::Add(OperationType ot) { operaList.push_back(OperaContent{ot, {}}); }

// The order of the Add calls is the order of the buttons. Example: interactionOpen false, source
// Friend, friend status 1, team 3, gang 1, marriage 2, group 1 and compete 0 give 1 + 4 + 3 + 1 +
// 1 = 10 entries, from ChaKanZhuangBei to FuQiChuanSong. The next call clears the list, so
// references to its elements do not outlast it.
std::vector<OperaContent>& RoleOperationVO::OperaList(bool interactionOpen) {
    using T = OperationType;
    operaList.clear();
    Add(T::ChaKanZhuangBei);
    if (interactionOpen) Add(T::PengYouQuan);
    if (OperaSou == OperaSource::Scene) Add(T::FaSongXiaoXi);
    switch (FriendSource.FriendSource()) {
        case OperationSource::Normal:
            for (T t : {T::JiaWeiHaoYou, T::ZengSongLiWu, T::JiaRuHeiMingDan}) Add(t);
            break;
        case OperationSource::Friend:
            for (T t : {T::ShanChuHaoYou, T::GengGaiFenZu, T::ZengSongLiWu, T::JiaRuHeiMingDan}) Add(t);
            break;
        case OperationSource::Black:
            for (T t : {T::JiaWeiHaoYou, T::ShanChuHeiMingDan}) Add(t);
            break;
        default:
            for (T t :
                 {T::ShanChuHaoYou, T::GengGaiFenZu, T::ZengSongLiWu, T::JiaRuHeiMingDan, T::YiChuFenZu})
                Add(t);
            break;
    }
    // Status 2 is the one FriendSource maps to Black: a blacklisted player gets no team buttons,
    // while the gang, marriage, group and compete parts below still apply.
    if (FriendSource.status != 2) {
        switch (TeamSource.TeamSource()) {
            case OperaTeamSource::MyTeamIs:
            case OperaTeamSource::MyTeamNo:
            case OperaTeamSource::TargetTeamNo:
                Add(T::YaoQingZuDui);
                break;
            case OperaTeamSource::MyTeamCaptainIs:
                for (T t : {T::YaoQingGenSui, T::QingLiDuiWu, T::ZhuanRangDuiZhang}) Add(t);
                break;
            case OperaTeamSource::MyTeamCaptainNo:
                for (T t : {T::GenSuiDuiZhang, T::ShenQingDuiZhang}) Add(t);
                break;
            case OperaTeamSource::TargetTeamIs:
                Add(T::ShenQingRuDui);
                break;
            case OperaTeamSource::Null:
                break;
        }
    }
    switch (GangSource.GangSource()) {
        case OperaGangSource::MyGangIs:
            Add(T::YaoQingRuBang);
            break;
        case OperaGangSource::MyGangNone:
            Add(T::ShenQingRuBang);
            break;
        case OperaGangSource::TargetGangIs:
            for (T t : {T::QingLiBangPai, T::SheZhiZhiWei}) Add(t);
            break;
        case OperaGangSource::TargetGangNone:
            Add(T::SheZhiZhiWei);
            break;
        case OperaGangSource::MyCEO:
            for (T t : {T::QingLiBangPai, T::SheZhiZhiWei, T::YaoQingRuBang}) Add(t);
            break;
        // Null and MyCEONo end here and add no gang button.
        default:
            break;
    }
    if (FuqiSource.MarrySource() == OperationMarry::Married) Add(T::FuQiChuanSong);
    if (GroupSource.GroupSource() == OperationGroup::Is) {
        Add(T::QingLiTuanDui);
        Add(T::ZhuanRangTuanZhang);
    }
    if (CompeteSource.status == 1) Add(T::ZhengJiangCompete);
    return operaList;
}
