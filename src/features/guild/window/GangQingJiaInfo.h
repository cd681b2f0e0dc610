#pragma once

#include <cstdint>

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A row of the leave approvals: the member, and approve and refuse while his request waits, or the
// approved mark and revoke once he is on leave.
class GangQingJiaInfo : public DynamicInfinityItem {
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

    void Bind();
    // The row's decision: 1 approves, 0 refuses or revokes; nothing without the guild or a member.
    void SendCMD(std::int32_t isApply) const;

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
