#include "features/shops/market/StallMediator.h"

#include <any>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/shops/market/StallProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
}  // namespace

StallMediator::StallMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    if (host::Facade* facade = host::Facade::Current()) stallProxy_ = facade->RetrieveProxy<StallProxy>();
    UIViewLoader::RegisterView<FilterView>(FilterView::kAssetName);
}

host::InterestTable<StallMediator> StallMediator::Interests() {
    using M = StallMediator;
    return {
        {N::STALL_ALL_FILTERVIEW_OPEN, &M::OnAllBooths},
        {N::STALL_CONCERNS_FILTERVIEW_OPEN, &M::OnFollowedBooths},
        {N::STALL_OPEN_AND_SEARCHAPPOINT, &M::OnSearchItem},
        {N::STALL_OPEN_AND_SEARCH_TYPE, &M::OnSearchConditions},
        {N::STALL_SHELVESVIEW_OPEN, &M::OnShelves},
    };
}

FilterView* StallMediator::Filter() {
    if (FilterView* held = filterView_.Get()) {
        UIManager::ShowUI(*held, CanvasLayerOption::Game, false, false, false);
        return held;
    }
    FilterView* view = dynamic_cast<FilterView*>(
        UIManager::ShowUI(FilterView::kPath, CanvasLayerOption::Game, false, false, false));
    if (!view) {
        host::Log::Error(std::string("market: the page of booths ") + FilterView::kPath +
                         " could not be loaded");
        return nullptr;
    }
    view->DeclareWidgets();
    filterView_ = view;
    return view;
}

void StallMediator::OnAllBooths() {
    if (FilterView* view = Filter()) SendNotification(N::STALL_ALL_SHOW, view);
}

void StallMediator::OnFollowedBooths() {
    if (FilterView* view = Filter()) SendNotification(N::STALL_CONCERNS_SHOW, view);
}

void StallMediator::OnSearchItem(std::int32_t itemId) {
    if (FilterView* view = Filter())
        SendNotification(N::STALL_SEARCHAPPOINTPROP_SHOW, view, std::to_string(itemId));
}

void StallMediator::OnSearchConditions(const std::vector<std::int32_t>& conditions) {
    if (FilterView* view = Filter())
        SendNotification(N::STALL_SEARCHTYPEPROP_SHOW, std::vector<std::any>{view, conditions});
}

void StallMediator::OnShelves() {
    BaseUIView* page = shelvesView_.Get();
    if (page) {
        UIManager::ShowUI(*page, CanvasLayerOption::Game, false, false, false);
    } else {
        page = UIManager::ShowUI(kShelvesPath, CanvasLayerOption::Game, false, false, false);
        if (!page) {
            host::Log::Error(std::string("market: the own booth's page ") + kShelvesPath +
                             " could not be loaded");
            return;
        }
        page->DeclareWidgets();
        shelvesView_ = page;
    }
    SendNotification(N::STALL_SHELVESVIEW_SHOW, page);
}
