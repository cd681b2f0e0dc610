#pragma once

#include <array>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;

// The guild lord's fight panel in the boss scene: the count-down to the appearance, then the fight
// time, the two rankings with the player's own row, the list that folds open and the inspire button.
class GangLingZhu_PlanView : public DeclaredView<GangLingZhu_PlanView> {
public:
    static constexpr const char* kAssetName = "GangPlan";
    static constexpr const char* kPath = "UI/GangLingzhu/GangPlan";

    host::Text* Text_wxstime = nullptr;
    host::Text* Text_xstime = nullptr;
    host::Button* Btn_bhjd = nullptr;
    host::Image* Image_bhjd = nullptr;
    host::Text* Text_bhjd = nullptr;
    host::Button* Btn_shpm = nullptr;
    host::Image* Image_shpm = nullptr;
    host::Text* Text_shpm = nullptr;
    host::Text* Text_ranking = nullptr;
    host::Text* Text_name = nullptr;
    host::Text* Text_jd = nullptr;
    host::Button* Btn_Arrow = nullptr;
    host::Button* btn_Imspire = nullptr;
    // Found or made by BindParts: the groups, the list's container and the background.
    host::GameObject* Gam_xinxi = nullptr;
    host::GameObject* Gam_lzxs = nullptr;
    host::GameObject* Gam_lzwxs = nullptr;
    host::RectTransform* listLength = nullptr;
    host::RectTransform* ViewBg = nullptr;
    DynamicInfinityListRenderer* ListRendererHarm = nullptr;

    static auto Widgets() {
        using V = GangLingZhu_PlanView;
        return std::array{
            Widget<&V::Text_wxstime>("Gam_xinxi/Text_wxstime"),
            Widget<&V::Text_xstime>("Gam_lzxs/Text_xstime"),
            Widget<&V::Btn_bhjd>("Gam_lzwxs/Btn_bhjd"),
            Widget<&V::Image_bhjd>("Gam_lzwxs/Btn_bhjd/Image_bhjd"),
            Widget<&V::Text_bhjd>("Gam_lzwxs/Btn_bhjd/Text_bhjd"),
            Widget<&V::Btn_shpm>("Gam_lzwxs/Btn_shpm"),
            Widget<&V::Image_shpm>("Gam_lzwxs/Btn_shpm/Image_shpm"),
            Widget<&V::Text_shpm>("Gam_lzwxs/Btn_shpm/Text_shpm"),
            Widget<&V::Text_ranking>("Gam_lzwxs/Self/Text_ranking"),
            Widget<&V::Text_name>("Gam_lzwxs/Self/Text_name"),
            Widget<&V::Text_jd>("Gam_lzwxs/Self/Text_jd"),
            Widget<&V::Btn_Arrow>("Gam_lzwxs/Btn_Arrow"),
            Widget<&V::btn_Imspire>("Gam_lzwxs/btn_Imspire"),
        };
    }

    void BindParts();

    static constexpr const char* kListPath = "Gam_lzwxs/listLength/ListRendererHarm";
};
