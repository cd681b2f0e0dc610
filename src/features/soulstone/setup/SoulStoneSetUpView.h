#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

class SoulStoneCell;
namespace host {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace host

// The set-up tab: the sixteen cell buttons, the buttons to the popups and the assistant, the
// recommended suits, and the cell panel with the stones of the chosen cell, the market and the
// making buttons. The rows come from the two hidden templates inside the screen.
class SoulStoneSetUpView : public DeclaredView<SoulStoneSetUpView> {
public:
    static constexpr const char* kAssetName = "SoulStoneSetUpView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneSetUpView";
    static constexpr std::size_t kCells = 16;
    static constexpr const char* kCellPrefix = "SoulStone_IconBg";

    std::array<host::Button*, kCells> SoulStoneCellBtnList{};
    std::array<SoulStoneCell*, kCells> cells{};
    host::Button* Btn_Decompose = nullptr;
    host::Button* Btn_Transfer = nullptr;
    host::Button* Btn_Sprite = nullptr;
    host::Button* Btn_Pokedex = nullptr;
    host::Button* Btn_Stage = nullptr;
    host::Button* Btn_Attribute = nullptr;
    host::Image* SuitListParent = nullptr;
    host::Image* SoulStoneEquipBg = nullptr;
    host::CanvasGroup* SoulStoneEquipAlpha = nullptr;
    host::Text* SoulStoneCellInfo = nullptr;
    host::Text* NoSoulStone = nullptr;
    host::Button* CloseSoulStoneEquipView = nullptr;
    host::Button* Btn_Stall = nullptr;
    host::Button* Btn_Make = nullptr;
    host::Image* SoulStoneListParent = nullptr;
    host::Image* TipsRect = nullptr;
    host::GameObject* SoulStoneOperationItem = nullptr;
    host::GameObject* SuitContent = nullptr;
    host::Text* Text = nullptr;
    host::Text* Text2 = nullptr;

    static auto Widgets() {
        using V = SoulStoneSetUpView;
        return std::array{
            Widget<&V::Btn_Decompose>("Btn_Decompose"),
            Widget<&V::Btn_Transfer>("Btn_Transfer"),
            Widget<&V::Btn_Sprite>("Btn_Sprite"),
            Widget<&V::Btn_Pokedex>("Btn_Pokedex"),
            Widget<&V::Btn_Stage>("Btn_Stage"),
            Widget<&V::Btn_Attribute>("Btn_Attribute"),
            Widget<&V::SuitListParent>("Scroll View/Viewport/Content"),
            Widget<&V::SoulStoneEquipBg>("SoulStoneEquipView/Bg"),
            Widget<&V::SoulStoneEquipAlpha>("SoulStoneEquipView/Bg"),
            Widget<&V::SoulStoneCellInfo>("SoulStoneEquipView/Bg/SoulStoneCellInfo"),
            Widget<&V::NoSoulStone>("SoulStoneEquipView/Bg/NoSoulStone"),
            Widget<&V::CloseSoulStoneEquipView>("SoulStoneEquipView/Bg/CloseBtn"),
            Widget<&V::Btn_Stall>("SoulStoneEquipView/Bg/Btn_Stall"),
            Widget<&V::Btn_Make>("SoulStoneEquipView/Bg/Btn_Make"),
            Widget<&V::SoulStoneListParent>("SoulStoneEquipView/Bg/Scroll View/Viewport/Content"),
            Widget<&V::TipsRect>("TipsRect"),
            Widget<&V::Text>("Text"),
            Widget<&V::Text2>("Text2"),
        };
    }

    // The widgets, the sixteen cells and the two row templates (hidden), once.
    void BindParts();

private:
    OnceGuard bound_;
};
