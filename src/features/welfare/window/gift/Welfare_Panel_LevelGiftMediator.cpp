/*
 * Connects the level gift tab to its proxy: notifications come in, and the proxy's gift list goes
 * out to the rows and the preview. Showing the tab binds it if needed, has the proxy prepare its
 * data and draws the list; a refresh redraws from the list the proxy already holds; a tap on a row
 * comes back as a gift id and goes to the proxy as a request. The proxy's isFirstOpen decides
 * whether the list gets its provider anew or only refreshes.
 */
#include "features/welfare/window/gift/Welfare_Panel_LevelGiftMediator.h"

#include <any>
#include <exception>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"
#include "features/welfare/cards/RewardCells.h"
#include "features/welfare/window/gift/Welfare_Panel_LevelGift.h"
#include "features/welfare/window/gift/Welfare_Panel_LevelGiftItem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {
using N = NotificationConstant;
}  // namespace

// Without a current facade both proxies stay null, and OnShow, OnRefresh, OnTake and SetViewData
// then do nothing. The view and the row component are registered either way, the row under the
// same kType that BindParts gives to the list.
Welfare_Panel_LevelGiftMediator::Welfare_Panel_LevelGiftMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        proxy_ = facade->RetrieveProxy<Welfare_Panel_LevelGiftProxy>();
        roleInfoProxy_ = facade->RetrieveProxy<RoleInfoProxy>();
    }
    UIViewLoader::RegisterView<Welfare_Panel_LevelGift>(Welfare_Panel_LevelGift::kAssetName,
                                                        {Welfare_Panel_LevelGift::kAssetName});
    host::Template::RegisterComponent(Welfare_Panel_LevelGiftItem::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<Welfare_Panel_LevelGiftItem>();
                                      });
}

host::InterestTable<Welfare_Panel_LevelGiftMediator> Welfare_Panel_LevelGiftMediator::Interests() {
    return {
        {N::SHOW_FULI_DENGJIJIANGLIVIEW, &Welfare_Panel_LevelGiftMediator::OnShow},
        {N::REFRESH_FULI_DENGJIJIANGLIVIEW, &Welfare_Panel_LevelGiftMediator::OnRefresh},
        {N::GETAWARDCLICK, &Welfare_Panel_LevelGiftMediator::OnTake},
    };
}

void Welfare_Panel_LevelGiftMediator::OnShow(const host::Notification& n) {
    if (!proxy_) return;
    if (!view_) {
        // The pointer form of any_cast gives null for a body of another type, and dynamic_cast
        // does so for another view; in both cases view_ stays unset and the next show tries again.
        BaseUIView* const* screen = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = screen ? dynamic_cast<Welfare_Panel_LevelGift*>(*screen) : nullptr;
        if (!tab) return;
        view_ = tab;
        // Has to run before the next two lines, which use the widgets and the list it sets.
        tab->BindParts();
        tab->people->SetNativeSize();
        tab->List->InitRendererList(nullptr, nullptr);
    }
    // Set on each show, so that SetViewData hands the list its provider again instead of only
    // refreshing it.
    proxy_->isFirstOpen = true;
    proxy_->redPoint = false;
    proxy_->initData();
    SetViewData(proxy_->LevelGiftDataList);
    RefreshAwardTiShi(proxy_->LevelGiftDataList);
}

void Welfare_Panel_LevelGiftMediator::OnRefresh() {
    if (!proxy_ || proxy_->LevelGiftDataList.empty()) return;
    SetViewData(proxy_->LevelGiftDataList);
    RefreshAwardTiShi(proxy_->LevelGiftDataList);
}

void Welfare_Panel_LevelGiftMediator::OnTake(std::int32_t id) {
    if (proxy_) proxy_->RequestGetLevelRward(id);
}

void Welfare_Panel_LevelGiftMediator::SetViewData(const std::vector<std::shared_ptr<LevelGiftVO>>& list) {
    Welfare_Panel_LevelGift* tab = view();
    if (!tab || !tab->List || !proxy_) return;
    // The rows are emptied and refilled in place, never replaced, because the list is given this
    // same shared object and a later refresh passes nothing new.
    rows_->clear();
    std::string line;
    for (const auto& gift : list) {
        rows_->emplace_back(gift);
        line += (line.empty() ? "" : " ") + std::to_string(gift->level) + ":" + std::to_string(gift->state);
    }
    if (proxy_->isFirstOpen) {
        tab->List->SetDataProvider(rows_);
        proxy_->isFirstOpen = false;
    } else {
        tab->List->RefreshDataProvider();
    }
    host::UserLines::Say("welfare level gifts: " + line);
}

void Welfare_Panel_LevelGiftMediator::RefreshAwardTiShi(
    const std::vector<std::shared_ptr<LevelGiftVO>>& list) {
    Welfare_Panel_LevelGift* tab = view();
    if (!tab) return;
    std::shared_ptr<LevelGiftVO> gift;
    // The loop doesn't stop at a match, so of several level-40 gifts the last one counts.
    for (const auto& candidate : list)
        if (candidate->level == kPreviewLevel) gift = candidate;
    const std::vector<RewardCells::Entry> entries =
        gift ? RewardCells::Parse(gift->AwardString) : std::vector<RewardCells::Entry>{};
    // The preview shows the fourth reward, index 3, so three entries or fewer end here and leave
    // the icon and the name as they were.
    if (entries.size() < 4) {
        host::Log::Info("level gift: no preview, the level-40 gift is missing or holds fewer than 4 rewards");
        return;
    }
    const RewardCells::Entry& shown = entries[3];
    ItemCellView* cell = tab->icon->GetComponent<ItemCellView>();
    if (!cell) cell = &tab->icon->AddComponent<ItemCellView>();
    // If the update throws, the item's name below is still set.
    try {
        if (shown.count == 0)
            cell->UpdateItemCellView(shown.itemId);
        else
            cell->UpdateItemCellView3(shown.itemId, shown.count);
    } catch (const std::exception& e) {
        host::Log::Warning(std::string("level gift: the preview shows no item: ") + e.what());
    }
    tab->equipText->text =
        KitLite::GetItemName(StaticDataManager::Instance().GetStaticData<NewItemPo>(shown.itemId), nullptr);
}
