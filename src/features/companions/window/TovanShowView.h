/*
 * Declares the panel as a set of widget pointers and a table that ties them to their paths under
 * the panel's object. BindParts fills the pointers and then makes the parts the table doesn't
 * list, so it has to run before the pointers are used. The panel decides nothing about companions
 * itself: TovanShowViewMediator fills it, switches its parts on and off and sets the callback that
 * OnEnable schedules.
 */
#pragma once

#include <array>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class DynamicInfinityListRenderer;
class ItemCellView;
class RoleShowModelView;
namespace host {
class GameObject;
}  // namespace host

// The left side of the companion window: the heads of the owned companions and the one selected,
// with its model, name, level, experience, combat power, badges and buttons.
class TovanShowView : public DeclaredCell<TovanShowView> {
public:
    static constexpr const char* kType = "TovanShowView";

    host::GameObject* Content = nullptr;
    host::GameObject* HeadContent = nullptr;
    // Shown in place of Content and HeadContent when the player has no companion.
    host::GameObject* NotTovan = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_expNumTxt = nullptr;
    // The experience bar. The mediator takes its width at binding as the full length and shortens
    // it from there.
    host::Image* img_exp = nullptr;
    // Parent of the digit images of the combat power; copies of Num are added here as longer
    // numbers need them.
    host::GameObject* fight = nullptr;
    host::Image* Num = nullptr;
    host::GameObject* modelObject = nullptr;
    // Of the five images from here to img_fu one is shown, for HeroPo type 1 to 5 in this order.
    host::Image* img_wai = nullptr;
    host::Image* img_nei = nullptr;
    host::Image* img_fang = nullptr;
    host::Image* img_yi = nullptr;
    host::Image* img_fu = nullptr;
    // Of the four images from here to img_jueShi one is shown, for HeroPo quality 2 to 5 in this
    // order.
    host::Image* img_puTong = nullptr;
    host::Image* img_zhenGui = nullptr;
    host::Image* img_xiYou = nullptr;
    host::Image* img_jueShi = nullptr;
    host::Button* AddPointBtn = nullptr;
    host::Button* XiangXiInfoBtn = nullptr;
    host::Button* ChangeNameBtn = nullptr;
    // Lies beside Content, not under it, so hiding Content does not hide this button.
    host::Button* EmbattleBtn = nullptr;
    host::Button* ReBirthBtn = nullptr;
    host::Button* FeedBtn = nullptr;
    host::GameObject* FeedRed = nullptr;
    host::Button* OneKeyFeedBtn = nullptr;
    host::GameObject* OneKeyFeedRed = nullptr;
    host::GameObject* itemCellParent1 = nullptr;
    host::GameObject* itemCellParent2 = nullptr;
    host::GameObject* itemCellParent3 = nullptr;
    host::Button* AddItem1 = nullptr;
    host::Button* AddItem2 = nullptr;
    host::Button* AddItem3 = nullptr;

    // Found or made by BindParts.
    DynamicInfinityListRenderer* headScrollList = nullptr;
    RoleShowModelView* curTovanModelView = nullptr;
    // Cell i sits in itemCellParent i + 1 and belongs with AddItem i + 1; the mediator relies on
    // this shared order.
    std::array<ItemCellView*, 3> itemCells{};

    // Run at the end of the frame in which the panel becomes visible again.
    std::function<void()> OnEnableCallBack;

    // A new widget needs both a field above and an entry here, with the path as it stands in the
    // layout.
    static auto Widgets() {
        using V = TovanShowView;
        return std::array{
            ObjectAt<&V::Content>("Content"),
            ObjectAt<&V::HeadContent>("HeadContent"),
            ObjectAt<&V::NotTovan>("NotTovan"),
            Widget<&V::txt_name>("Content/txt_name"),
            Widget<&V::txt_level>("Content/txt_level"),
            Widget<&V::txt_expNumTxt>("Content/txt_expNumTxt"),
            Widget<&V::img_exp>("Content/img_exp"),
            ObjectAt<&V::fight>("Content/fight"),
            Widget<&V::Num>("Content/Num"),
            ObjectAt<&V::modelObject>("Content/curTovanModelView"),
            Widget<&V::img_wai>("Content/img_wai"),
            Widget<&V::img_nei>("Content/img_nei"),
            Widget<&V::img_fang>("Content/img_fang"),
            Widget<&V::img_yi>("Content/img_yi"),
            Widget<&V::img_fu>("Content/img_fu"),
            Widget<&V::img_puTong>("Content/img_puTong"),
            Widget<&V::img_zhenGui>("Content/img_zhenGui"),
            Widget<&V::img_xiYou>("Content/img_xiYou"),
            Widget<&V::img_jueShi>("Content/img_jueShi"),
            Widget<&V::AddPointBtn>("Content/AddPointBtn"),
            Widget<&V::XiangXiInfoBtn>("Content/XiangXiInfoBtn"),
            Widget<&V::ChangeNameBtn>("Content/ChangeNameBtn"),
            Widget<&V::EmbattleBtn>("EmbattleBtn"),
            Widget<&V::ReBirthBtn>("Content/ReBirthBtn"),
            Widget<&V::FeedBtn>("Content/FeedBtn"),
            ObjectAt<&V::FeedRed>("Content/FeedBtn/FeedRed"),
            Widget<&V::OneKeyFeedBtn>("Content/OneKeyFeedBtn"),
            ObjectAt<&V::OneKeyFeedRed>("Content/OneKeyFeedBtn/OneKeyFeedRed"),
            ObjectAt<&V::itemCellParent1>("Content/itemCell1"),
            ObjectAt<&V::itemCellParent2>("Content/itemCell2"),
            ObjectAt<&V::itemCellParent3>("Content/itemCell3"),
            Widget<&V::AddItem1>("Content/AddItem1"),
            Widget<&V::AddItem2>("Content/AddItem2"),
            Widget<&V::AddItem3>("Content/AddItem3"),
        };
    }

    // Binds the widgets and builds the head list, the model viewer and the item cells, once.
    void BindParts();

protected:
    void OnEnable() override;
};
