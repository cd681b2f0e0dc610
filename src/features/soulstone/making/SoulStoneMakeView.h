/*
 * Ties the object tree of the making screen to C++ fields: the class holds raw pointers that start
 * null and a table that pairs each of them with the path of its object. It has no behaviour of its
 * own beyond these lookups, so clicks, texts and lists are left to the code that holds the view.
 * The paths fall into a main area, a panel under Preview and a panel under SoulStoneAddView, and
 * hiding one of those two objects hides the widgets nested below it.
 */
#pragma once

#include <array>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class ScrollRect;
class Text;
class Toggle;
}  // namespace host

// The making tab: the recipe list folded into two groups, the three material slots with their add
// buttons and names, the colour stones, the price, the preview panel and the pick-list panel.
// The stone widgets and the item cell are components the mediator puts on their objects.
class SoulStoneMakeView : public DeclaredView<SoulStoneMakeView> {
public:
    // The last segment of kPath repeats kAssetName, so a renamed asset needs both constants
    // changed.
    static constexpr const char* kAssetName = "SoulStoneMakeView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneMakeView";

    host::ScrollRect* LeftScrollView = nullptr;
    // This is the scroll content itself, and LevelBtn1 and LevelBtn2 sit directly under it. Code
    // that walks, counts or clears its children meets those two group headers as well as the rows.
    host::GameObject* LeftSuitParent = nullptr;
    host::Button* RankBtn1 = nullptr;
    host::Text* RankText1 = nullptr;
    host::GameObject* RankArrow1 = nullptr;
    host::Button* RankBtn2 = nullptr;
    host::Text* RankText2 = nullptr;
    host::GameObject* RankArrow2 = nullptr;
    // Bound to the object named SoulStoneItem, so the field name does not occur in the path.
    host::GameObject* ResultBtn = nullptr;
    host::Button* PreviewBtn = nullptr;
    host::GameObject* SoulStoneBtn1 = nullptr;
    host::GameObject* SoulStoneBtn2 = nullptr;
    host::GameObject* SoulStoneBtn3 = nullptr;
    host::Button* AddSoulStoneBtn1 = nullptr;
    host::Button* AddSoulStoneBtn2 = nullptr;
    host::Button* AddSoulStoneBtn3 = nullptr;
    // The first label's path is Name without a digit, while the second and third carry 2 and 3.
    host::Text* Name1 = nullptr;
    host::Text* Name2 = nullptr;
    host::Text* Name3 = nullptr;
    host::Button* PutInBtn = nullptr;
    host::Button* MakeBtn = nullptr;
    host::Text* Price = nullptr;
    // Bound to the object named ItemCellView, although the add button and the count beside it keep
    // their field names as paths.
    host::GameObject* ColorStoneBtn = nullptr;
    host::Button* AddColorStoneBtn = nullptr;
    host::Text* ColorStoneNum = nullptr;
    host::Toggle* toggle = nullptr;
    host::GameObject* Preview = nullptr;
    // Both close buttons lie inside Preview, so they disappear together with the panel they close.
    host::Button* ClosePreviewBtn = nullptr;
    host::Button* ClosePreviewBtn2 = nullptr;
    host::GameObject* TipPosPreset = nullptr;
    host::GameObject* PreViewListParent = nullptr;
    host::GameObject* SoulStoneAddView = nullptr;
    host::Button* CloseSoulStoneAddBtn = nullptr;
    host::Button* CloseSoulStoneAddBtn2 = nullptr;
    host::Button* StallBtn = nullptr;
    host::GameObject* SoulStoneListParent = nullptr;
    host::GameObject* TipsRect = nullptr;
    host::GameObject* TipsRect2 = nullptr;
    // This object and the next lie directly under the root and not inside a list's content, so
    // emptying a list leaves them in place.
    host::GameObject* SoulStoneItemCell = nullptr;
    host::GameObject* SoulStoneOperationItem = nullptr;

    // The array's type is deduced from its entries, so Widget and ObjectAt must yield one common
    // type and the length follows the list. A misspelt field fails to compile, but a path is only
    // a string and has to match the object tree exactly, including the space in "Scroll View". A
    // new field needs an entry here, or it keeps its null.
    static auto Widgets() {
        using V = SoulStoneMakeView;
        return std::array{
            Widget<&V::LeftScrollView>("LeftScrollView"),
            ObjectAt<&V::LeftSuitParent>("LeftScrollView/Viewport/Content"),
            Widget<&V::RankBtn1>("LeftScrollView/Viewport/Content/LevelBtn1"),
            Widget<&V::RankText1>("LeftScrollView/Viewport/Content/LevelBtn1/Text"),
            ObjectAt<&V::RankArrow1>("LeftScrollView/Viewport/Content/LevelBtn1/Arrow"),
            Widget<&V::RankBtn2>("LeftScrollView/Viewport/Content/LevelBtn2"),
            Widget<&V::RankText2>("LeftScrollView/Viewport/Content/LevelBtn2/Text"),
            ObjectAt<&V::RankArrow2>("LeftScrollView/Viewport/Content/LevelBtn2/Arrow"),
            ObjectAt<&V::ResultBtn>("SoulStoneItem"),
            Widget<&V::PreviewBtn>("PreviewBtn"),
            ObjectAt<&V::SoulStoneBtn1>("SoulStoneBtn1"),
            ObjectAt<&V::SoulStoneBtn2>("SoulStoneBtn2"),
            ObjectAt<&V::SoulStoneBtn3>("SoulStoneBtn3"),
            Widget<&V::AddSoulStoneBtn1>("AddSoulStoneBtn1"),
            Widget<&V::AddSoulStoneBtn2>("AddSoulStoneBtn2"),
            Widget<&V::AddSoulStoneBtn3>("AddSoulStoneBtn3"),
            Widget<&V::Name1>("Name"),
            Widget<&V::Name2>("Name2"),
            Widget<&V::Name3>("Name3"),
            Widget<&V::PutInBtn>("PutBtn"),
            Widget<&V::MakeBtn>("MakeBtn"),
            Widget<&V::Price>("Price"),
            ObjectAt<&V::ColorStoneBtn>("ItemCellView"),
            Widget<&V::AddColorStoneBtn>("AddColorStoneBtn"),
            Widget<&V::ColorStoneNum>("ColorStoneNum"),
            Widget<&V::toggle>("Toggle"),
            ObjectAt<&V::Preview>("Preview"),
            Widget<&V::ClosePreviewBtn>("Preview/ClosePreviewBtn"),
            Widget<&V::ClosePreviewBtn2>("Preview/CommonTitle/BtnClose/Close"),
            ObjectAt<&V::TipPosPreset>("Preview/TipPosPreset"),
            ObjectAt<&V::PreViewListParent>("Preview/Scroll View/Viewport/Content"),
            ObjectAt<&V::SoulStoneAddView>("SoulStoneAddView"),
            Widget<&V::CloseSoulStoneAddBtn>("SoulStoneAddView/CloseSoulStoneAddBtn"),
            Widget<&V::CloseSoulStoneAddBtn2>("SoulStoneAddView/Bg/CloseBtn"),
            Widget<&V::StallBtn>("SoulStoneAddView/Bg/Btn_Stall"),
            ObjectAt<&V::SoulStoneListParent>("SoulStoneAddView/Bg/Scroll View/Viewport/Content"),
            ObjectAt<&V::TipsRect>("TipsRect"),
            ObjectAt<&V::TipsRect2>("TipsRect2"),
            ObjectAt<&V::SoulStoneItemCell>("SoulStoneItemCell"),
            ObjectAt<&V::SoulStoneOperationItem>("SoulStoneOperationItem"),
        };
    }

    // Passes both arguments on unchanged, so a path is read relative to the given root.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
