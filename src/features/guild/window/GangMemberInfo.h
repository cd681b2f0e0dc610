#pragma once

#include <cstdint>
#include <string>

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host
class RoleInfoProxy;
struct GangMemberVO;

// A row of the member list's base view: position, level, career, battle power and online state.
// Offline members are grey, but the player's own row, which counts as online here whatever its
// times say.
class GangMemberInfo : public DynamicInfinityItem {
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

    void Bind();
    // How long ago an offline member left: days, hours, or "a moment".
    static std::string OfflineText(std::int64_t seconds);
    // The title of the position from the positions table; empty without its row.
    static std::string PositionName(std::int32_t position);

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    RoleInfoProxy* roleProxy_ = nullptr;
    bool bound_ = false;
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
