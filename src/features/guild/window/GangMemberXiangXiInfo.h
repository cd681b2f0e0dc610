/*
 * Declares the detailed member row: widget pointers, the table that ties them to child names, and
 * the hooks for binding, start and drawing. Drawing takes its data from the row's GangMemberVO and
 * the player's id and camp from the role proxy.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class RoleInfoProxy;

// A row of the member list's detailed view: this week's funds, affairs and camp deeds, and the time
// in the guild. Here a member is offline by his times alone, the player's own row too.
class GangMemberXiangXiInfo : public DeclaredCell<GangMemberXiangXiInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangMemberXiangXiInfo";

    // The widget pointers start null, and OnRenderer calls Bind before it uses them.
    host::Button* btn_onClick = nullptr;
    host::Image* img_selected = nullptr;
    host::Image* img_background = nullptr;
    // Spelled with a capital L, unlike img_online in GangMemberInfo; the row binds it only to hide
    // it.
    host::Image* img_onLine = nullptr;
    host::Image* img_campRed = nullptr;
    host::Image* img_campBlue = nullptr;
    host::Image* img_icon_bangzhu = nullptr;
    host::Image* img_icon_fubangzhu = nullptr;
    host::Image* img_icon_guanyuan = nullptr;
    // Shown while the member's off value is 2, the approved leave.
    host::Image* img_jia = nullptr;
    host::Image* img_self = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_zhiwei = nullptr;
    // Shows the member's gold as a bare number; the next two show buildCount and campCount with a
    // unit behind.
    host::Text* txt_benZhouZiJin = nullptr;
    host::Text* txt_benZhouNeiZheng = nullptr;
    host::Text* txt_benZhouZhenYing = nullptr;
    // Time since joinSec, in days or hours.
    host::Text* txt_time = nullptr;

    // The strings are the names of the row's child objects, so renaming a child means changing its
    // string here too.
    static auto Widgets() {
        return std::array{
            Widget<&GangMemberXiangXiInfo::btn_onClick>("btn_onClick"),
            Widget<&GangMemberXiangXiInfo::img_selected>("img_selected"),
            Widget<&GangMemberXiangXiInfo::img_background>("img_background"),
            Widget<&GangMemberXiangXiInfo::img_onLine>("img_onLine"),
            Widget<&GangMemberXiangXiInfo::img_campRed>("img_campRed"),
            Widget<&GangMemberXiangXiInfo::img_campBlue>("img_campBlue"),
            Widget<&GangMemberXiangXiInfo::img_icon_bangzhu>("img_icon_bangzhu"),
            Widget<&GangMemberXiangXiInfo::img_icon_fubangzhu>("img_icon_fubangzhu"),
            Widget<&GangMemberXiangXiInfo::img_icon_guanyuan>("img_icon_guanyuan"),
            Widget<&GangMemberXiangXiInfo::img_jia>("img_jia"),
            Widget<&GangMemberXiangXiInfo::img_self>("img_self"),
            Widget<&GangMemberXiangXiInfo::txt_name>("txt_name"),
            Widget<&GangMemberXiangXiInfo::txt_zhiwei>("txt_zhiwei"),
            Widget<&GangMemberXiangXiInfo::txt_benZhouZiJin>("txt_benZhouZiJin"),
            Widget<&GangMemberXiangXiInfo::txt_benZhouNeiZheng>("txt_benZhouNeiZheng"),
            Widget<&GangMemberXiangXiInfo::txt_benZhouZhenYing>("txt_benZhouZhenYing"),
            Widget<&GangMemberXiangXiInfo::txt_time>("txt_time"),
        };
    }

protected:
    void OnBound() override;
    // Start and OnRenderer both bind, so it does not matter which of them runs first.
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    // Borrowed, not owned. It may be null after binding, in which case OnRenderer looks it up
    // again.
    RoleInfoProxy* roleProxy_ = nullptr;
};
