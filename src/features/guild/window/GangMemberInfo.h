#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class RoleInfoProxy;
struct GangMemberVO;

// A row of the member list's base view: position, level, career, battle power and online state.
// Offline members are grey, but the player's own row, which counts as online here whatever its
// times say.
class GangMemberInfo : public DeclaredCell<GangMemberInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangMemberInfo";
    static constexpr std::int32_t kDay = 86400;
    static constexpr std::int32_t kHour = 3600;

    host::Image* img_selected = nullptr;
    host::Image* img_background = nullptr;
    host::Image* img_online = nullptr;
    host::Image* img_campRed = nullptr;
    host::Image* img_campBlue = nullptr;
    host::Image* img_icon_bangzhu = nullptr;
    host::Image* img_icon_fubangzhu = nullptr;
    host::Image* img_icon_guanyuan = nullptr;
    host::Image* img_jia = nullptr;
    host::Image* img_self = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_zhiwei = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_job = nullptr;
    host::Text* txt_fightNum = nullptr;
    host::Text* txt_state = nullptr;
    host::Button* btn_onClick = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GangMemberInfo::img_selected>("img_selected"),
            Widget<&GangMemberInfo::img_background>("img_background"),
            Widget<&GangMemberInfo::img_online>("img_online"),
            Widget<&GangMemberInfo::img_campRed>("img_campRed"),
            Widget<&GangMemberInfo::img_campBlue>("img_campBlue"),
            Widget<&GangMemberInfo::img_icon_bangzhu>("img_icon_bangzhu"),
            Widget<&GangMemberInfo::img_icon_fubangzhu>("img_icon_fubangzhu"),
            Widget<&GangMemberInfo::img_icon_guanyuan>("img_icon_guanyuan"),
            Widget<&GangMemberInfo::img_jia>("img_jia"),
            Widget<&GangMemberInfo::img_self>("img_self"),
            Widget<&GangMemberInfo::txt_name>("txt_name"),
            Widget<&GangMemberInfo::txt_zhiwei>("txt_zhiwei"),
            Widget<&GangMemberInfo::txt_level>("txt_level"),
            Widget<&GangMemberInfo::txt_job>("txt_job"),
            Widget<&GangMemberInfo::txt_fightNum>("txt_fightNum"),
            Widget<&GangMemberInfo::txt_state>("txt_state"),
            Widget<&GangMemberInfo::btn_onClick>("btn_onClick"),
        };
    }

    // How long ago an offline member left: days, hours, or "a moment".
    static std::string OfflineText(std::int64_t seconds);
    // The title of the position from the positions table; empty without its row.
    static std::string PositionName(std::int32_t position);

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    RoleInfoProxy* roleProxy_ = nullptr;
};

// What both member rows draw alike: the camp badge of the player, his own mark, the highlight, the
// alternate background, the leave mark and the position icons.
struct GangMemberRowMarks {
    host::Image* campRed;
    host::Image* campBlue;
    host::Image* self;
    host::Image* selected;
    host::Image* background;
    host::Image* jia;
    host::Image* bangzhu;
    host::Image* fubangzhu;
    host::Image* guanyuan;

    void Draw(const GangMemberVO& member, std::int64_t selfId, std::int32_t selfCamp) const;
};
