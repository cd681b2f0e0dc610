/*
 * Keeps the score shops' bought counts and currency totals and announces each change. Every answer
 * handler runs in the same order: Init, then the store, then the notification, so a listener that
 * reads the model finds the new value in place. Reset empties both maps and arms Init again for
 * the next answer.
 */
#include "features/shops/ShopViewProxy.h"

#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/shops/ScoreShopPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

ShopViewProxy::ShopViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ShopViewProxy* ShopViewProxy::Current() { return host::Registered<ShopViewProxy>(); }

void ShopViewProxy::Init() {
    // Without this guard each later answer would put every count back to 0 before storing its own.
    if (!m_BInit) return;
    m_BInit = false;
    std::map<std::int32_t, std::int32_t> fresh;
    for (const ScoreShopPo& row : StaticDataManager::Instance().GetStaticData<ScoreShopPo>())
        fresh[row.id] = 0;
    // Replaces the whole map, which is why the handlers call Init before they store anything.
    Dic_BuyNum = std::move(fresh);
}

std::int32_t ShopViewProxy::GetBuyNum(std::int32_t id) const {
    const auto found = Dic_BuyNum.find(id);
    return found == Dic_BuyNum.end() ? 0 : found->second;
}

void ShopViewProxy::OnShopOpen(const std::map<std::int32_t, std::int32_t>& bought) {
    Init();
    // Rows the answer leaves out keep their count: with row 7 at 2, an answer naming only row 9
    // leaves 7 at 2.
    for (const auto& [id, count] : bought) Dic_BuyNum[id] = count;
    NotifyFacade(NotificationConstant::SHOPVIEW_GET_DATA, Dic_BuyNum);
}

void ShopViewProxy::OnShopBuy(std::int32_t id, std::int32_t bought) {
    Init();
    Dic_BuyNum[id] = bought;
    NotifyFacade(NotificationConstant::SHOPVIEW_GET_SHOP_BUY, std::vector<std::int32_t>{id, bought});
}

void ShopViewProxy::OnPointCumulate(std::int32_t currency, std::int64_t total) {
    Init();
    // The server counts in 64 bits; the shops keep the low 32 as a signed value.
    const auto kept =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(total)));
    // A total of 4294967301 (2^32 + 5) is kept as 5, and listeners are sent this kept value too,
    // so they agree with the map.
    Dic_CurrencyTotalValue[currency] = kept;
    NotifyFacade(NotificationConstant::SHOPVIEW_GET_POINT_CUMULATE,
                 std::vector<std::int32_t>{currency, kept});
    NotifyFacade(NotificationConstant::SHOPVIEW_GET_POINT_HHHH);
}

void ShopViewProxy::Reset() {
    m_BInit = true;
    Dic_BuyNum.clear();
    Dic_CurrencyTotalValue.clear();
}
