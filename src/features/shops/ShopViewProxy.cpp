#include "features/shops/ShopViewProxy.h"

#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

ShopViewProxy::ShopViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ShopViewProxy* ShopViewProxy::Current() { return host::Registered<ShopViewProxy>(); }

std::int32_t ShopViewProxy::GetBuyNum(std::int32_t id) const {
    const auto found = Dic_BuyNum.find(id);
    return found == Dic_BuyNum.end() ? 0 : found->second;
}

void ShopViewProxy::OnShopBuy(std::int32_t id, std::int32_t bought) {
    Dic_BuyNum[id] = bought;
    NotifyFacade(NotificationConstant::SHOPVIEW_GET_SHOP_BUY, std::vector<std::int32_t>{id, bought});
}
