/*
 * Declares a pick-list row whose name, button and mark are bound by path through Widgets, while
 * its item cell is found or created in OnBound.
 */
#pragma once

#include <array>
#include <functional>

#include "core/records/ItemVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class ItemCellView;
class ItemProxy;
class SoulStoneProxy;
namespace host {
class GameObject;
}  // namespace host

// One seal item of a pick list: its item cell (a tap shows its tip), its name in its quality
// colour, and select or the selected mark.
class SoulIndivOperationItem : public DeclaredCell<SoulIndivOperationItem> {
public:
    static constexpr const char* kType = "SoulIndivOperationItem";

    // Left out of Widgets because OnBound can create it when the layout has none; the code tests
    // it for null before use.
    ItemCellView* SoulIndivBtn = nullptr;
    host::Text* SoulStoneName = nullptr;
    host::Button* Btn_Select = nullptr;
    host::GameObject* Hook = nullptr;

    // The item last passed in, possibly null, in which case OnItemClick shows no tip.
    ItemVOPtr Itemvo;
    host::Handle<host::RectTransform> TipsRect;
    ItemProxy* itemProxy = nullptr;
    SoulStoneProxy* soulStoneProxy = nullptr;

    static auto Widgets() {
        using C = SoulIndivOperationItem;
        return std::array{
            Widget<&C::SoulStoneName>("SoulStoneName"),
            Widget<&C::Btn_Select>("Btn_Select"),
            ObjectAt<&C::Hook>("Hook"),
        };
    }

    void UpdateSoulStoneOperationItem(const ItemVOPtr& itemVO, host::RectTransform* tipsRect, bool select);
    void UpdateSelect(bool select);
    // Keeps a single callback: a second call replaces the first, and an empty function turns it
    // off, since OnSelectClick tests it before calling.
    void OperationCallBack(std::function<void(SoulIndivOperationItem&)> callBack) {
        _OperationCallBack = std::move(callBack);
    }

    void OnItemClick();
    void OnSelectClick();

protected:
    void Start() override { Bind(); }
    void OnBound() override;

private:
    std::function<void(SoulIndivOperationItem&)> _OperationCallBack;
};
