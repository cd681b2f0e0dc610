#pragma once

#include <array>
#include <vector>

#include "features/welfare/window/WelfareUIPaths.h"
#include "ui/view/DeclaredView.h"

class WelfareBtn;
namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The welfare window: a column of eight tab buttons, one container per tab for its screen, and the
// close button.
class WelfareView : public DeclaredView<WelfareView> {
public:
    static constexpr const char* kAssetName = "Welfare";
    static constexpr const char* kPath = UIType::Welfare;
    static constexpr std::size_t kTabs = 8;

    host::Image* Panel_SevenDayQianDao = nullptr;
    host::Image* Panel_EveryDayQianDao = nullptr;
    host::Image* Panel_LevelAward = nullptr;
    host::Image* Panel_AwardZhaoLing = nullptr;
    host::Image* Panel_OtherFulil = nullptr;
    host::Image* panel_OnLineAward = nullptr;
    host::Image* Panel_GrowUpJijin = nullptr;
    host::Image* Panel_LoginReward = nullptr;
    host::Button* closeBtn = nullptr;
    // Found or added on the tab buttons by initUI, in tab order.
    std::vector<WelfareBtn*> BtnList;
    // The containers in tab order, filled by initUI.
    std::vector<host::GameObject*> panelList;

    static auto Widgets() {
        using V = WelfareView;
        return std::array{
            Widget<&V::Panel_SevenDayQianDao>("Content/Panel_SevenDayQianDao"),
            Widget<&V::Panel_EveryDayQianDao>("Content/Panel_EveryDayQianDao"),
            Widget<&V::Panel_LevelAward>("Content/Panel_LevelAward"),
            Widget<&V::Panel_AwardZhaoLing>("Content/Panel_AwardZhaoLing"),
            Widget<&V::Panel_OtherFulil>("Content/Panel_OtherFulil"),
            Widget<&V::panel_OnLineAward>("Content/panel_OnLineAward"),
            Widget<&V::Panel_GrowUpJijin>("Content/Panel_GrowUpJijin"),
            Widget<&V::Panel_LoginReward>("Content/Panel_LoginReward"),
            Widget<&V::closeBtn>("closeBtn"),
        };
    }

    // Binds the close button and the tab buttons and lists the containers in tab order.
    void initUI();

    void Show(bool playAni) override;
};
