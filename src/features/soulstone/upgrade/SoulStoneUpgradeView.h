#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class SoulStoneCell;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The cell upgrade tab: the sixteen cells with their worn stones on the left; on the right the
// total level before and after the next upgrade as digit images, the upgrades made, and the
// material and currency the next upgrade costs.
class SoulStoneUpgradeView : public DeclaredView<SoulStoneUpgradeView> {
public:
    static constexpr const char* kAssetName = "SoulStoneUpgradeView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneUpgradeView";
    static constexpr std::size_t kCells = 16;
    static constexpr const char* kCellPrefix = "SoulStone_IconBg";

    host::GameObject* CellList = nullptr;
    host::Button* Btn_Upgrade = nullptr;
    host::Button* Btn_Sprite = nullptr;
    host::Button* InfoBtn = nullptr;
    host::GameObject* InfoView = nullptr;
    host::Button* CloseInfoBtn = nullptr;
    host::Text* InfoText = nullptr;
    host::Text* InfoText2 = nullptr;
    host::GameObject* itemCellObject = nullptr;
    host::Button* AddMaterialBtn = nullptr;
    host::Text* Num = nullptr;
    host::Text* Price = nullptr;
    host::Text* Num2 = nullptr;
    host::Image* Level1 = nullptr;
    host::Image* Level2 = nullptr;
    host::Image* Level3 = nullptr;
    host::Image* Level4 = nullptr;
    host::GameObject* TipsRect = nullptr;

    // Found or made by BindParts: the cell objects in list order ("SoulStone_IconBg1" first) and
    // the material's item cell.
    std::array<SoulStoneCell*, kCells> SoulStoneCellBtnList{};
    ItemCellView* itemCell = nullptr;

    static auto Widgets() {
        using V = SoulStoneUpgradeView;
        return std::array{
            ObjectAt<&V::CellList>("SoulStoneCellBtnList"),
            Widget<&V::Btn_Upgrade>("Right/Btn_Upgrade"),
            Widget<&V::Btn_Sprite>("Btn_Sprite"),
            Widget<&V::InfoBtn>("InfoBtn"),
            ObjectAt<&V::InfoView>("InfoView"),
            Widget<&V::CloseInfoBtn>("InfoView/CloseInfoBtn"),
            Widget<&V::InfoText>("InfoView/InfoText"),
            Widget<&V::InfoText2>("Right/InfoText2"),
            ObjectAt<&V::itemCellObject>("Right/itemCell"),
            Widget<&V::AddMaterialBtn>("Right/AddMaterialBtn"),
            Widget<&V::Num>("Right/Num"),
            Widget<&V::Price>("Right/Price"),
            Widget<&V::Num2>("Right/Num2"),
            Widget<&V::Level1>("Right/Level1"),
            Widget<&V::Level2>("Right/Level2"),
            Widget<&V::Level3>("Right/Level3"),
            Widget<&V::Level4>("Right/Level4"),
            ObjectAt<&V::TipsRect>("TipsRect"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
};
