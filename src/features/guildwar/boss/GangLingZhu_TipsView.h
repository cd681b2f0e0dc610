#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The guild lord's count-down tips in the guild residence: the target's name and the time to its
// appearance; the whole panel opens the guild lord window.
class GangLingZhu_TipsView : public DeclaredView<GangLingZhu_TipsView> {
public:
    static constexpr const char* kAssetName = "GangLingzhu_Tips";
    static constexpr const char* kPath = "UI/GangLingzhu/GangLingzhu_Tips";

    host::Button* Btn_go = nullptr;
    host::Text* Text_jlkstime = nullptr;
    host::Text* Text_bossname = nullptr;

    static auto Widgets() {
        using V = GangLingZhu_TipsView;
        return std::array{
            Widget<&V::Btn_go>("GangBegin/Image_bg"),
            Widget<&V::Text_jlkstime>("GangBegin/Time"),
            Widget<&V::Text_bossname>("GangBegin/name"),
        };
    }
};
