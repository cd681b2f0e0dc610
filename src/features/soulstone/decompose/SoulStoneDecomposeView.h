/*
 * Holds the widget pointers of the decomposing popup and the table of layout paths they are bound
 * from. Widgets() pairs members with paths, and BindParts() completes what the table leaves out:
 * the toggle array, the two rect transforms and the melting-stone cell. The pointers start null,
 * so BindParts() has to run before code reads them.
 */
#pragma once

#include <array>

#include "host/widgets/RectTransform.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
namespace host {
class Button;
class GameObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The decomposing popup: the quality tabs and the stones on the left, the yield on the right, the
// melting stone with its count, the two switches and the decompose button, the rules panel.
class SoulStoneDecomposeView : public DeclaredView<SoulStoneDecomposeView> {
public:
    static constexpr const char* kAssetName = "SoulStoneDecomposeView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneDecomposeView";
    // Sizes ToggleList and bounds the loop that binds it, so raising it also asks the layout for a
    // further numbered toggle.
    static constexpr std::size_t kTabs = 3;

    host::Button* CloseBtn = nullptr;
    host::ToggleGroup* ToggleGroup = nullptr;
    // Filled by BindParts() and not by the table, because its paths are built from the index:
    // entry 2 is Toggle3.
    std::array<host::Toggle*, kTabs> ToggleList{};
    host::GameObject* LeftTransformParent = nullptr;
    host::GameObject* DecomposeSoulStoneCell = nullptr;
    host::GameObject* NoneProp = nullptr;
    host::GameObject* RightTransformParent = nullptr;
    host::GameObject* DecomposeResultCell = nullptr;
    host::GameObject* NonChoose = nullptr;
    host::Text* ChooseNum = nullptr;
    host::GameObject* MeltingBtn = nullptr;
    // The cell component found or created on MeltingBtn. BindParts() also reads it as the sign
    // that binding is done, so setting it earlier would make that call skip the rest.
    ItemCellView* MeltingStoneBtn = nullptr;
    host::Text* CostMeltingStoneNum = nullptr;
    host::Button* GetMeltingStoneBtn = nullptr;
    host::Toggle* UseMeltingStoneToggle = nullptr;
    host::Toggle* ChooseSuitSoulStoneToggle = nullptr;
    host::Button* DecomposeBtn = nullptr;
    host::Button* InfoBtn = nullptr;
    host::GameObject* InfoView = nullptr;
    host::Button* CloseInfoVIew = nullptr;
    host::GameObject* TipsRectObject = nullptr;
    host::GameObject* TipsRect2Object = nullptr;
    // Taken from TipsRectObject, and TipRect2 from TipsRect2Object; both stay null until
    // BindParts() runs.
    host::RectTransform* TipRect = nullptr;
    host::RectTransform* TipRect2 = nullptr;

    static auto Widgets() {
        using V = SoulStoneDecomposeView;
        // The array's type is deduced from its entries, so Widget and ObjectAt entries must share
        // one type. A new widget needs both a member above and an entry here.
        return std::array{
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::ToggleGroup>("Bg/ToggleGroup"),
            ObjectAt<&V::LeftTransformParent>("Bg/LeftScrollView/Viewport/Content"),
            ObjectAt<&V::DecomposeSoulStoneCell>("Bg/DecomposeSoulStoneCell"),
            ObjectAt<&V::NoneProp>("Bg/NoneProp"),
            ObjectAt<&V::RightTransformParent>("Bg/RightScrollView/Viewport/Content"),
            ObjectAt<&V::DecomposeResultCell>("Bg/DecomposeResultCell"),
            ObjectAt<&V::NonChoose>("Bg/Info4"),
            Widget<&V::ChooseNum>("Bg/ChooseNum"),
            ObjectAt<&V::MeltingBtn>("Bg/MeltingBtn"),
            Widget<&V::CostMeltingStoneNum>("Bg/CostMeltingStoneNum"),
            Widget<&V::GetMeltingStoneBtn>("Bg/AddMeltingBtn"),
            Widget<&V::UseMeltingStoneToggle>("Bg/ToggleMelting"),
            Widget<&V::ChooseSuitSoulStoneToggle>("Bg/ToggleChoose"),
            Widget<&V::DecomposeBtn>("Bg/DecomposeBtn"),
            Widget<&V::InfoBtn>("Bg/InfoBtn"),
            ObjectAt<&V::InfoView>("Bg/InfoView"),
            Widget<&V::CloseInfoVIew>("Bg/InfoView/CloseBtn"),
            ObjectAt<&V::TipsRectObject>("Bg/TipsRect"),
            ObjectAt<&V::TipsRect2Object>("Bg/TipsRect2"),
        };
    }

    // Hands root and path to CellObject unchanged; this popup adds no lookup rule of its own.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The declared widgets, the three quality toggles in their group and the melting-stone cell;
    // the row templates hidden. A layout without them still gets them.
    void BindParts();
};
