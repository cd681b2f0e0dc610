#pragma once

#include <array>
#include <vector>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The grow-stronger screen: a tab per category of the guide table, the category's rows on the
// right (rated rows with a bar, recommendation rows with stars), the five power-level badges and
// the power tips panel. When its show animation ends it asks for the right side again.
class GrowStrongerView : public DeclaredView<GrowStrongerView> {
public:
    static constexpr const char* kAssetName = "GrowStronger";
    static constexpr int kBadges = 5;

    host::Image* Grid_Left = nullptr;
    host::Toggle* Toggle_Left = nullptr;
    host::ToggleGroup* ToggleGroup_Left = nullptr;
    std::vector<host::Toggle*> List_Left;
    host::Image* Grid_Right = nullptr;
    host::Image* Template_Right_1 = nullptr;
    host::Image* Template_Right_2 = nullptr;
    std::vector<host::GameObject*> List_Right;
    std::vector<host::Image*> List_GO_Lv;
    host::Image* GO_Tips = nullptr;
    host::Text* Text_Power = nullptr;
    std::vector<host::Text*> List_Text_Power;
    host::Button* Btn_Tips = nullptr;
    host::Button* Btn_Mask_Tips = nullptr;
    host::Button* Btn_Close = nullptr;
    host::Text* Text_Title = nullptr;

    static auto Widgets() {
        using V = GrowStrongerView;
        return std::array{
            Widget<&V::ToggleGroup_Left>("Left"),
            Widget<&V::Grid_Left>("Left/Grid_Left"),
            Widget<&V::Toggle_Left>("Left/Grid_Left/Toggle_Left"),
            Widget<&V::Grid_Right>("Right/Grid_Right"),
            Widget<&V::Template_Right_1>("Right/Grid_Right/Template_Right_1"),
            Widget<&V::Template_Right_2>("Right/Grid_Right/Template_Right_2"),
            Widget<&V::GO_Tips>("GO_Tips"),
            Widget<&V::Text_Power>("GO_Tips/Text_Power"),
            Widget<&V::Btn_Mask_Tips>("GO_Tips/Btn_Mask_Tips"),
            Widget<&V::Btn_Tips>("Btn_Tips"),
            Widget<&V::Btn_Close>("Btn_Close"),
            Widget<&V::Text_Title>("Text_Title"),
        };
    }

    // Binds the badges, once.
    void BindBadges();
    // The power label of step n, built when the layout has none.
    host::Text& PowerLabel(std::size_t n);

protected:
    void OnUIShowAniEnd() override;
};
