#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A row of the leave approvals: the member, and approve and refuse while his request waits, or the
// approved mark and revoke once he is on leave.
class GangQingJiaInfo : public DeclaredCell<GangQingJiaInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangQingJiaInfo";

    std::int64_t roleId = 0;
    host::Image* img_head = nullptr;
    host::Image* img_qingJia = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_btn_refuse = nullptr;
    host::Text* txt_btn_pass = nullptr;
    host::Text* txt_btn_repeal = nullptr;
    host::Button* btn_refuse = nullptr;
    host::Button* btn_pass = nullptr;
    host::Button* btn_repeal = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GangQingJiaInfo::img_head>("img_head"),
            Widget<&GangQingJiaInfo::img_qingJia>("img_qingJia"),
            Widget<&GangQingJiaInfo::txt_name>("txt_name"),
            Widget<&GangQingJiaInfo::txt_level>("txt_level"),
            Widget<&GangQingJiaInfo::btn_refuse>("btn_refuse"),
            Widget<&GangQingJiaInfo::btn_pass>("btn_pass"),
            Widget<&GangQingJiaInfo::btn_repeal>("btn_repeal"),
            Widget<&GangQingJiaInfo::txt_btn_refuse>("btn_refuse/txt_btn_refuse"),
            Widget<&GangQingJiaInfo::txt_btn_pass>("btn_pass/txt_btn_pass"),
            Widget<&GangQingJiaInfo::txt_btn_repeal>("btn_repeal/txt_btn_repeal"),
        };
    }

    // The row's decision: 1 approves, 0 refuses or revokes; nothing without the guild or a member.
    void SendCMD(std::int32_t isApply) const;

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
