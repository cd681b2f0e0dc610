#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class SoulStoneItem;
namespace host {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The washing tab: the stone list with its worn and bag filters, the chosen stone with its
// current attributes on the left and a pending washing result on the right, and what one wash
// costs. Each attribute bar is a slider whose children 2 to 5 are the name, the value, the lower
// mark and the higher mark.
class SoulStoneClearView : public DeclaredView<SoulStoneClearView> {
public:
    static constexpr const char* kAssetName = "SoulStoneClearView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneClearView";
    static constexpr std::size_t kBars = 6;
    static constexpr std::size_t kBarName = 2, kBarValue = 3, kBarLower = 4, kBarHigher = 5;

    host::ToggleGroup* toggleGroup = nullptr;
    host::Toggle* toggleWorn = nullptr;
    host::Toggle* toggleBag = nullptr;
    host::GameObject* LeftSuitParent = nullptr;
    host::GameObject* SoulStoneItemCell = nullptr;
    host::GameObject* LeftTip = nullptr;
    host::GameObject* ResultObject = nullptr;
    host::GameObject* ItemCellObject = nullptr;
    host::Button* AddMaterialBtn = nullptr;
    host::Text* Num = nullptr;
    host::Text* Price = nullptr;
    host::Button* ClearBtn = nullptr;
    host::Button* ClearBtn2 = nullptr;
    host::Button* SaveBtn = nullptr;
    host::GameObject* AttrRightObj = nullptr;
    host::GameObject* AttrRightTip = nullptr;
    host::Text* info2 = nullptr;
    host::GameObject* TipsRect = nullptr;
    host::GameObject* TipsRect2 = nullptr;
    host::Button* InfoBtn = nullptr;
    host::GameObject* InfoView = nullptr;
    host::Button* CloseInfoBtn = nullptr;
    host::Text* InfoText = nullptr;
    host::Button* Btn_Sprite = nullptr;

    // Found or made by BindParts.
    std::array<host::Toggle*, 2> toggleList{};
    std::array<host::Slider*, kBars> AttrLeft{};
    std::array<host::Slider*, kBars> AttrRight{};
    SoulStoneItem* ResultBtn = nullptr;
    ::ItemCellView* ItemCellView = nullptr;

    static auto Widgets() {
        using V = SoulStoneClearView;
        return std::array{
            Widget<&V::toggleGroup>("ToggleGroup"),
            Widget<&V::toggleWorn>("ToggleGroup/Toggle1"),
            Widget<&V::toggleBag>("ToggleGroup/Toggle3"),
            ObjectAt<&V::LeftSuitParent>("LeftScrollView/Viewport/Content"),
            ObjectAt<&V::SoulStoneItemCell>("SoulStoneItemCell"),
            ObjectAt<&V::LeftTip>("LeftTip"),
            ObjectAt<&V::ResultObject>("SoulStoneItem"),
            ObjectAt<&V::ItemCellObject>("ItemCellView"),
            Widget<&V::AddMaterialBtn>("AddMaterialBtn"),
            Widget<&V::Num>("Num"),
            Widget<&V::Price>("Price"),
            Widget<&V::ClearBtn>("ClearBtn"),
            Widget<&V::ClearBtn2>("ClearBtn2"),
            Widget<&V::SaveBtn>("SaveBtn"),
            ObjectAt<&V::AttrRightObj>("AttrRight"),
            ObjectAt<&V::AttrRightTip>("AttrRightTip"),
            Widget<&V::info2>("Info2"),
            ObjectAt<&V::TipsRect>("TipsRect"),
            ObjectAt<&V::TipsRect2>("TipsRect2"),
            Widget<&V::InfoBtn>("InfoBtn"),
            ObjectAt<&V::InfoView>("InfoView"),
            Widget<&V::CloseInfoBtn>("InfoView/CloseBtn"),
            Widget<&V::InfoText>("InfoView/Bg/Text"),
            Widget<&V::Btn_Sprite>("Btn_Sprite"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
    // Child i of a bar, built with the bar's missing children before it.
    static host::GameObject& BarPart(host::Slider& bar, std::size_t child);
};
