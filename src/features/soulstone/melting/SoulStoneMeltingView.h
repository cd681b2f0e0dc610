/*
 * Gives the melting mediator named access to the objects of its screen. Pointers start null,
 * Widgets() pairs each with a path, and the mediator calls DeclareWidgets once on adopting the
 * screen, before it touches a field. Two small list methods turn the separate toggle and hole
 * fields into arrays, and the order of those arrays carries meaning for the mediator.
 */
#pragma once

#include <array>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The melting tab: the worn and bag stone lists, the chosen stone with its three affix holes, the
// luck bar, the unlock material or seal item, and the unlock and melting buttons. The stone
// widgets, the holes and the item cell are components the mediator puts on their objects.
class SoulStoneMeltingView : public DeclaredView<SoulStoneMeltingView> {
public:
    static constexpr const char* kAssetName = "SoulStoneMeltingView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneMeltingView";
    // Sizes the hole array and bounds the mediator's loops. The mediator has its own kHoles for
    // the unlock costs, and the two must stay equal.
    static constexpr std::size_t kHoles = 3;

    host::Button* Btn_Sprite = nullptr;
    host::ToggleGroup* toggleGroup = nullptr;
    host::Toggle* Toggle1 = nullptr;
    host::Toggle* Toggle3 = nullptr;
    // The mediator clones its rows into this object and finds them again among its children.
    host::GameObject* LeftSuitParent = nullptr;
    host::GameObject* ResultBtn = nullptr;
    host::Image* SlideValue = nullptr;
    // The object names run one behind the fields: SoulStoneHole1 is found at SoulStoneHole,
    // SoulStoneHole2 at SoulStoneHole1 and SoulStoneHole3 at SoulStoneHole2.
    host::GameObject* SoulStoneHole1 = nullptr;
    host::GameObject* SoulStoneHole2 = nullptr;
    host::GameObject* SoulStoneHole3 = nullptr;
    // Inside this class the field hides the component class of the same name; the object is only
    // the place where the mediator puts that component.
    host::GameObject* ItemCellView = nullptr;
    host::Button* AddSoulIndiaBtn = nullptr;
    host::Button* AddMaterialBtn = nullptr;
    host::Button* MeltingBtn = nullptr;
    host::Button* UnLockBtn = nullptr;
    host::Button* InfoBtn = nullptr;
    host::Button* CloseInfoBtn = nullptr;
    host::GameObject* InfoView = nullptr;
    host::Text* InfoText = nullptr;
    host::GameObject* TipsRect = nullptr;
    host::GameObject* TipsRect2 = nullptr;
    host::Text* Num = nullptr;
    host::Text* Num2 = nullptr;
    host::Text* Price = nullptr;
    host::Text* info2 = nullptr;
    host::Text* info4 = nullptr;
    // The template for list rows: the mediator keeps it hidden and switches on its clones.
    host::GameObject* SoulStoneItemCell = nullptr;
    // Shown only while the current list has no stones.
    host::GameObject* LeftTip = nullptr;

    // The position is the list type the mediator uses, 0 for worn and 1 for the bag, so swapping
    // the entries would swap the lists.
    std::array<host::Toggle*, 2> toggleList() const { return {Toggle1, Toggle3}; }
    // Position 0 is hole 1. Entries can be null, so callers test each one.
    std::array<host::GameObject*, kHoles> SoulStoneHoleList() const {
        return {SoulStoneHole1, SoulStoneHole2, SoulStoneHole3};
    }

    // Paths are matched as text, so case counts: Num and Num2 are bound to lower-case num and
    // num2, while info2 and info4 are bound to Info2 and Info4.
    static auto Widgets() {
        using V = SoulStoneMeltingView;
        return std::array{
            Widget<&V::Btn_Sprite>("Btn_Sprite"),
            Widget<&V::toggleGroup>("ToggleGroup"),
            Widget<&V::Toggle1>("ToggleGroup/Toggle1"),
            Widget<&V::Toggle3>("ToggleGroup/Toggle3"),
            ObjectAt<&V::LeftSuitParent>("LeftScrollView/Viewport/Content"),
            ObjectAt<&V::ResultBtn>("SoulStoneItem"),
            Widget<&V::SlideValue>("SlideValue"),
            ObjectAt<&V::SoulStoneHole1>("SoulStoneHoleGroup/SoulStoneHole"),
            ObjectAt<&V::SoulStoneHole2>("SoulStoneHoleGroup/SoulStoneHole1"),
            ObjectAt<&V::SoulStoneHole3>("SoulStoneHoleGroup/SoulStoneHole2"),
            ObjectAt<&V::ItemCellView>("ItemCellView"),
            Widget<&V::AddSoulIndiaBtn>("AddSoulIndiaBtn"),
            Widget<&V::AddMaterialBtn>("AddMaterialBtn"),
            Widget<&V::MeltingBtn>("MeltingBtn"),
            Widget<&V::UnLockBtn>("UnLockBtn"),
            Widget<&V::InfoBtn>("InfoBtn"),
            Widget<&V::CloseInfoBtn>("InfoView/CloseBtn"),
            ObjectAt<&V::InfoView>("InfoView"),
            Widget<&V::InfoText>("InfoView/Bg/Text"),
            ObjectAt<&V::TipsRect>("TipsRect"),
            ObjectAt<&V::TipsRect2>("TipsRect2"),
            Widget<&V::Num>("num"),
            Widget<&V::Num2>("num2"),
            Widget<&V::Price>("Price"),
            Widget<&V::info2>("Info2"),
            Widget<&V::info4>("Info4"),
            ObjectAt<&V::SoulStoneItemCell>("SoulStoneItemCell"),
            ObjectAt<&V::LeftTip>("LeftTip"),
        };
    }

    // Resolves a path below the given root, not below this view.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
