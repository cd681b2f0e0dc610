#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class SoulStoneItem;
namespace host {
class GameObject;
}  // namespace host

// The transfer popup: the worn and bag toggles with their stones on the left, the chosen stone as
// the result, the added stone with its add button, six affix slots (three for each stone), the
// candidate list, the confirm button and the help panel.
class SoulStoneTransferView : public DeclaredView<SoulStoneTransferView> {
public:
    static constexpr const char* kAssetName = "SoulStoneTransferView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneTransferView";
    static constexpr std::size_t kSlots = 6;

    // One affix slot: its icon (the first child) and its name.
    struct Slot {
        host::GameObject* root = nullptr;
        host::Image* icon = nullptr;
        host::Text* name = nullptr;
    };

    host::Button* CloseBtn = nullptr;
    host::Button* Btn_Sprite = nullptr;
    host::ToggleGroup* toggleGroup = nullptr;
    std::array<host::Toggle*, 2> toggleList{};
    host::GameObject* LeftSuitParent = nullptr;
    host::GameObject* SoulStoneItemCell = nullptr;
    host::GameObject* LeftTip = nullptr;
    host::GameObject* ResultObject = nullptr;
    SoulStoneItem* ResultBtn = nullptr;
    host::GameObject* ItemCellObject = nullptr;
    ::ItemCellView* ItemCellView = nullptr;
    host::Button* AddSoulStoneBtn1 = nullptr;
    host::Button* TranserBtn = nullptr;
    std::array<Slot, kSlots> CommponentList{};
    host::GameObject* info6 = nullptr;
    host::GameObject* SoulStoneAddView = nullptr;
    host::Button* CloseSoulStoneAddBtn = nullptr;
    host::Button* CloseSoulStoneAddBtn2 = nullptr;
    host::GameObject* SoulStoneListParent = nullptr;
    host::GameObject* SoulStoneOperationItem = nullptr;
    host::GameObject* TipsRectObject = nullptr;
    host::GameObject* TipsRect2Object = nullptr;
    host::RectTransform* TipsRect = nullptr;
    host::RectTransform* TipsRect2 = nullptr;
    host::Button* InfoBtn = nullptr;
    host::Button* CloseInfoBtn = nullptr;
    host::GameObject* InfoView = nullptr;
    host::Text* InfoText = nullptr;

    static auto Widgets() {
        using V = SoulStoneTransferView;
        return std::array{
            Widget<&V::CloseBtn>("Bg/CloseBtn"),
            Widget<&V::Btn_Sprite>("Bg/Btn_Sprite"),
            Widget<&V::toggleGroup>("Bg/ToggleGroup"),
            Widget<&V::toggleList0>("Bg/ToggleGroup/Toggle1"),
            Widget<&V::toggleList1>("Bg/ToggleGroup/Toggle3"),
            ObjectAt<&V::LeftSuitParent>("Bg/LeftScrollView/Viewport/Content"),
            ObjectAt<&V::SoulStoneItemCell>("Bg/SoulStoneItemCell"),
            ObjectAt<&V::LeftTip>("Bg/LeftTip"),
            ObjectAt<&V::ResultObject>("Bg/ResultBtn"),
            ObjectAt<&V::ItemCellObject>("Bg/ItemCellView"),
            Widget<&V::AddSoulStoneBtn1>("Bg/AddSoulIndiaBtn"),
            Widget<&V::TranserBtn>("Bg/ConfirmBtn"),
            ObjectAt<&V::info6>("Bg/info6"),
            ObjectAt<&V::SoulStoneAddView>("SoulStoneAddView"),
            Widget<&V::CloseSoulStoneAddBtn>("SoulStoneAddView/CloseBtn"),
            Widget<&V::CloseSoulStoneAddBtn2>("SoulStoneAddView/CloseBtn2"),
            ObjectAt<&V::SoulStoneListParent>("SoulStoneAddView/Scroll View/Viewport/Content"),
            ObjectAt<&V::SoulStoneOperationItem>("SoulStoneAddView/SoulStoneOperationItem"),
            ObjectAt<&V::TipsRectObject>("Bg/TipsRect"),
            ObjectAt<&V::TipsRect2Object>("Bg/TipsRect2"),
            Widget<&V::InfoBtn>("Bg/InfoBtn"),
            ObjectAt<&V::InfoView>("InfoView"),
            Widget<&V::CloseInfoBtn>("InfoView/CloseBtn"),
            Widget<&V::InfoText>("InfoView/InfoText"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The declared widgets, the toggles in their group, the six slots and the stone widgets; the
    // row templates, the candidate list and the help hidden. A layout without them still gets them.
    void BindParts();

private:
    host::Toggle* toggleList0 = nullptr;
    host::Toggle* toggleList1 = nullptr;
};
