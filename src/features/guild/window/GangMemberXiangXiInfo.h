#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host
class RoleInfoProxy;

// A row of the member list's detailed view: this week's funds, affairs and camp deeds, and the time
// in the guild. Here a member is offline by his times alone, the player's own row too.
class GangMemberXiangXiInfo : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "GangMemberXiangXiInfo";

    host::Button* btn_onClick = nullptr;
    host::Image* img_selected = nullptr;
    host::Image* img_background = nullptr;
    host::Image* img_onLine = nullptr;
    host::Image* img_campRed = nullptr;
    host::Image* img_campBlue = nullptr;
    host::Image* img_icon_bangzhu = nullptr;
    host::Image* img_icon_fubangzhu = nullptr;
    host::Image* img_icon_guanyuan = nullptr;
    host::Image* img_jia = nullptr;
    host::Image* img_self = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_zhiwei = nullptr;
    host::Text* txt_benZhouZiJin = nullptr;
    host::Text* txt_benZhouNeiZheng = nullptr;
    host::Text* txt_benZhouZhenYing = nullptr;
    host::Text* txt_time = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    RoleInfoProxy* roleProxy_ = nullptr;
    bool bound_ = false;
};
