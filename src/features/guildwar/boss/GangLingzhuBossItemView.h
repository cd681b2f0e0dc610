#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

struct GuildBossPo;
class GangLingZhuProxy;

// One boss card: picture, number and name, the lock, the target mark, and either the guild's best
// time or, for the target during the fight, the boss's remaining health.
class GangLingzhuBossItemView : public DeclaredView<GangLingzhuBossItemView> {
public:
    static constexpr const char* kAssetName = "GangLingzhuBossItem";
    static constexpr const char* kPath = "UI/GangLingzhu/GangLingzhuBossItem";

    std::int32_t id = 0;
    GangLingZhuProxy* proxy = nullptr;

    host::Image* Img_Boss = nullptr;
    host::Image* Img_border = nullptr;
    host::Image* Img_blmb = nullptr;
    host::Image* Img_id = nullptr;
    host::Text* Text_name = nullptr;
    host::Text* Text_zdsj = nullptr;
    host::Image* Gam_open = nullptr;
    host::Image* Img_blood = nullptr;
    host::Text* Text_syxl = nullptr;
    host::Button* Btn_Popup = nullptr;
    host::Image* Lock = nullptr;

    static auto Widgets() {
        using V = GangLingzhuBossItemView;
        return std::array{
            Widget<&V::Img_Boss>("BG/Image_bg"),
            Widget<&V::Img_border>("BG/Img_border"),
            Widget<&V::Img_blmb>("Image_blmb"),
            Widget<&V::Img_id>("Image_id"),
            Widget<&V::Text_name>("name"),
            Widget<&V::Text_zdsj>("Text_jieshao"),
            Widget<&V::Gam_open>("Open"),
            Widget<&V::Img_blood>("Open/Image_blood"),
            Widget<&V::Text_syxl>("Open/Text_syxl2"),
            Widget<&V::Btn_Popup>("btn_popup"),
            Widget<&V::Lock>("Lock"),
        };
    }

    void UpdateItem(const GuildBossPo& row);
    // The guild's best time of this card's boss, 0 without one.
    std::int32_t shortsTime() const;
};
