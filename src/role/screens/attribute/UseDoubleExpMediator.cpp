/*
 * Runs the panel for using double experience items: it shows how many are owned and how full the
 * stock is, and sends requests to use one or as many as fit. Opening goes through OpenScreenFor,
 * and OnLoaded then binds the widgets, wires the clicks and fills the panel. Item and resource
 * notifications refill it while it exists. The numbers are read anew from the role, level table
 * and resource point data at each refresh or click, so no copy here can go stale.
 */
#include "role/screens/attribute/UseDoubleExpMediator.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/UserItemVo.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/RoleViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"

namespace {

// The current level's cap on the stock and the amount one item adds. Both stay 0 when there is no
// role or no row for its level, and the callers treat 0 as a case of its own.
struct Limits {
    std::int32_t limit = 0;
    std::int32_t add = 0;
};

Limits LevelLimits() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return {};
    const NewLvConfigPo* row =
        StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(role->roleBaseInfo().level);
    if (!row) return {};
    return {row->doubleExpItemLimit, row->doubleExpItemAdd};
}

// Without a resource point proxy the stock counts as empty.
std::int32_t Stock() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->allResourcePointVo.DoubleExp : 0;
}

}  // namespace

UseDoubleExpMediator::UseDoubleExpMediator()
    : TableMediator(NAME), self_(std::make_shared<UseDoubleExpMediator*>(this)) {
    // The item model is read through the role's neighbours; the handle is what was there.
    if (host::Facade* facade = host::Facade::Current()) m_ItemProxy = facade->RetrieveProxy("ItemProxy");
    RegisterRoleViews();
}

UseDoubleExpMediator::~UseDoubleExpMediator() { *self_ = nullptr; }

host::InterestTable<UseDoubleExpMediator> UseDoubleExpMediator::Interests() {
    return {
        {NotificationConstant::USE_DOUBLE_EXPITEM, &UseDoubleExpMediator::OnOpen},
        {NotificationConstant::UPDATE_PARCEL_ITEM, &UseDoubleExpMediator::OnChanged},
        {NotificationConstant::RESOURCEPOINT_UPDATA, &UseDoubleExpMediator::OnChanged},
    };
}

// Caps n at the number of items needed to fill the stock. With a limit of 100, a stock of 30 and
// 20 per item, 70 / 20 = 3.5 rounds up to 4, so n = 10 gives 4 and n = 2 stays 2. A stock exactly
// at the limit gives 0.
std::int32_t UseDoubleExpMediator::usable(std::int32_t n) {
    const Limits limits = LevelLimits();
    // A level row without an amount per item would divide by zero: the stock cannot be filled.
    if (limits.add == 0) return std::min(n, 0);
    // Divided as floats so that the remainder survives for the rounding up; integer division would
    // turn 3.5 into 3 and leave the stock short.
    const float quotient = static_cast<float>(limits.limit - Stock()) / static_cast<float>(limits.add);
    const auto fill = static_cast<std::int32_t>(std::ceil(quotient));
    return std::min(n, fill);
}

void UseDoubleExpMediator::OnOpen() {
    OpenScreenFor<UseDoubleExpPanel>(self_, kPath, {CanvasLayerOption::Game, false, true, false},
                                     &UseDoubleExpMediator::OnLoaded);
}

void UseDoubleExpMediator::OnLoaded(UseDoubleExpPanel& loaded) {
    panel = &loaded;
    // Has to precede the bindings below, which use the widget pointers it fills.
    loaded.DeclareWidgets();
    // The panel is looked up through the handle at click time, so nothing happens if it has gone
    // by then.
    BindClick(loaded.m_BtnClose, self_, [](UseDoubleExpMediator& me) {
        if (UseDoubleExpPanel* view = me.panel.Get()) view->DestoryUI();
    });
    // Captures nothing and uses constants alone, so unlike the other clicks it needs no link to
    // the mediator.
    PointerClickListener::Get(loaded.m_GoNull->GetGameObject()).onClick = [](host::GameObject*) {
        Util_ZAD::SHOW_GET_WAY_VIEW(ITEMID, 1);
    };
    BindClick(loaded.m_BtnUse, self_, &UseDoubleExpMediator::OnUse);
    BindClick(loaded.m_BtnUseAll, self_, &UseDoubleExpMediator::OnUseAll);
    UpdatePanelInfo();
}

void UseDoubleExpMediator::OnChanged() {
    if (panel) UpdatePanelInfo();
}

void UseDoubleExpMediator::OnUse() {
    // With none owned, the click offers a purchase of one and sends no use request.
    if (RoleSeams::ParcelItemNumByID(ITEMID) < 1) return Util_ZAD::SHOW_QUICK_BUY_VIEW(ITEMID, 1);
    UserItemVo use;
    use.itemID = ITEMID;
    use.userCount = usable(1);
    use.index = -1;
    NotifyFacade(NotificationConstant::SEND_USER_ITEM, use);
}

void UseDoubleExpMediator::OnUseAll() {
    const std::int32_t count = RoleSeams::ParcelItemNumByID(ITEMID);
    if (count < 1) return Util_ZAD::SHOW_QUICK_BUY_VIEW(ITEMID, 1);
    // Passes the whole owned count through usable, so owning 10 with room for 4 asks for 4.
    RoleSeams::SendToSendGifts(ITEMID, usable(count), 0);
}

void UseDoubleExpMediator::UpdatePanelInfo() {
    UseDoubleExpPanel* view = panel.Get();
    if (!view) return;
    const std::int32_t count = RoleSeams::ParcelItemNumByID(ITEMID);
    // A count below 1 is shown as 0.
    RoleSeams::UpdateItemCellView(view->m_Item->GetGameObject(), ITEMID, count < 1 ? 0 : count);
    // This object and m_ItemBlack appear together when none is owned, which is also when the click
    // leading to the ways of getting the item can be reached.
    view->m_GoNull->GetGameObject().SetActive(count < 1);
    view->m_ItemBlack->GetGameObject().SetActive(count < 1);
    const std::int32_t limit = LevelLimits().limit;
    const std::int32_t stock = Stock();
    // A limit of 0, as when no level row is found, gives an empty bar instead of a division by
    // zero. A stock of 30 with a limit of 120 fills 0.25 and reads "30/120".
    view->m_ImgBarAsset->fillAmount =
        limit == 0 ? 0.0f : static_cast<float>(stock) / static_cast<float>(limit);
    view->m_TxtRate->text = std::to_string(stock) + "/" + std::to_string(limit);
}
