/*
 * Lists the widgets of the rebirth popup as public pointers, together with the table that ties
 * each to a child name. BindParts fills them and then attaches the richer parts, such as the model
 * view and the head items, to the plain objects found. Until it has run on a view every pointer is
 * null.
 */
#pragma once

#include <array>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class RoleShowModelView;
class TovanHeadItem;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The rebirth popup: the companion with its model, name, type mark and power, its level in this
// stage, the span of the next one, the role level needed and the rebirth pills owned and needed.
class TovanRebirthView : public DeclaredView<TovanRebirthView> {
public:
    static constexpr const char* kAssetName = "TovanRebirthView";
    static constexpr const char* kPath = "UI/TovanView/TovanRebirthView";

    host::Button* CloseBtn = nullptr;
    // Only the holder; the component working on it is roleModel.
    host::GameObject* roleModelObject = nullptr;
    host::Text* RoleName = nullptr;
    host::Button* BtnChangeName = nullptr;
    host::Image* img_wai = nullptr;
    host::Image* img_nei = nullptr;
    host::Image* img_fang = nullptr;
    host::Image* img_yi = nullptr;
    host::Image* img_fu = nullptr;
    host::GameObject* fight = nullptr;
    // BindParts hides this image's object each time it runs.
    host::Image* Num = nullptr;
    host::GameObject* nowHeadObject = nullptr;
    host::GameObject* nextHeadObject = nullptr;
    // The parent under which BindParts creates itemCell.
    host::GameObject* itemCellParent = nullptr;
    host::Button* AddItem = nullptr;
    host::Text* Count = nullptr;
    host::Text* LvText1 = nullptr;
    host::Text* LvText2 = nullptr;
    host::Text* NeedLv = nullptr;
    host::Button* RebirthBtn = nullptr;

    // Found or made by BindParts.
    RoleShowModelView* roleModel = nullptr;
    TovanHeadItem* NowheadItem = nullptr;
    TovanHeadItem* NextheadItem = nullptr;
    ItemCellView* itemCell = nullptr;

    static auto Widgets() {
        using V = TovanRebirthView;
        // Names have no Content/ prefix here, unlike in the potential tab. All entries must yield
        // one type for the array to be deduced.
        return std::array{
            Widget<&V::CloseBtn>("CloseBtn"),
            ObjectAt<&V::roleModelObject>("roleModel"),
            Widget<&V::RoleName>("RoleName"),
            Widget<&V::BtnChangeName>("BtnChangeName"),
            Widget<&V::img_wai>("img_wai"),
            Widget<&V::img_nei>("img_nei"),
            Widget<&V::img_fang>("img_fang"),
            Widget<&V::img_yi>("img_yi"),
            Widget<&V::img_fu>("img_fu"),
            ObjectAt<&V::fight>("fight"),
            Widget<&V::Num>("Num"),
            ObjectAt<&V::nowHeadObject>("NowheadItem"),
            ObjectAt<&V::nextHeadObject>("NextheadItem"),
            ObjectAt<&V::itemCellParent>("ItemCellView"),
            Widget<&V::AddItem>("AddItem"),
            Widget<&V::Count>("Count"),
            Widget<&V::LvText1>("LvText1"),
            Widget<&V::LvText2>("LvText2"),
            Widget<&V::NeedLv>("NeedLv"),
            Widget<&V::RebirthBtn>("RebirthBtn"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Uses the model, head and Num objects without a null check, so DeclareWidgets must have
    // provided them.
    void BindParts();
};
