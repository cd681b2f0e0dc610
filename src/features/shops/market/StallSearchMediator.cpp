#include "features/shops/market/StallSearchMediator.h"

#include <algorithm>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/shops/market/StallRequests.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"

namespace {
using N = NotificationConstant;
}  // namespace

StallSearchMediator::StallSearchMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    if (host::Facade* facade = host::Facade::Current()) {
        stallProxy = facade->RetrieveProxy("StallProxy");
        roleInfoProxy = facade->RetrieveProxy("RoleInfoProxy");
    }
}

StallSearchMediator::~StallSearchMediator() { DataModelManager::UnregisterDataModel(this); }

host::InterestTable<StallSearchMediator> StallSearchMediator::Interests() {
    return {{N::STALL_ONCLICK_SEARCHLIST, &StallSearchMediator::OnSearchItem}};
}

void StallSearchMediator::OnSearchItem(std::int32_t itemId) {
    SendFilterBoothVO search;
    search.searchCount = 1;
    search.searchIdList = {itemId};
    search.status = -1;
    search.sort = 0;
    search.page = 1;
    search.stallCountPerPage = kPerPage;
    host::UserLines::Say("market: booths searched by item " + std::to_string(itemId));
    SendNotification(N::SEND_STALLS_SEARCH, search);
    SendNotification(N::STALL_SEARCHONETITLE_SHOW, itemId);
    recentSearches.erase(std::remove(recentSearches.begin(), recentSearches.end(), itemId),
                         recentSearches.end());
    recentSearches.push_back(itemId);
}
