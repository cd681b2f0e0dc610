/*
 * Holds the gift-bag offers and sends the page's two requests. An arriving offer text is stored,
 * parsed into purchase counts and table rows, and then announced; listeners read the results from
 * this object, as the notification carries no data.
 */
#include "features/shops/giftbag/ShoppingProxy.h"

#include <algorithm>
#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/shops/giftbag/ShoppingMessage.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "util/string/StringUtil.h"

namespace {

// Text of nothing but whitespace yields an empty view, which AddShowGiftBag treats as no offer.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

ShoppingProxy::ShoppingProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ShoppingProxy* ShoppingProxy::Current() { return host::Registered<ShoppingProxy>(); }

void ShoppingProxy::AddShowGiftBag() {
    poList.clear();
    buyData.clear();
    if (!GiftBagStr || Trim(*GiftBagStr).empty()) return;
    std::vector<std::int32_t> ids;
    for (const std::string_view entry : StringUtil::SplitViews(*GiftBagStr, ',')) {
        const std::vector<std::string_view> fields = StringUtil::SplitViews(entry, '|');
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(fields[0]);
        const std::optional<std::int32_t> bought = fields.size() > 1 ? StringUtil::TryParseInt(fields[1]) : std::nullopt;
        if (!id || !bought) {
            host::Log::Error("gift bags: the offer entry \"" + std::string(entry) +
                             "\" is malformed and skipped");
            continue;
        }
        buyData[*id] = *bought;
        // An id listed twice keeps its first position and its last count: "7|1,7|2" gives one id 7
        // with count 2.
        if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    const auto& rows = StaticDataManager::Instance().GetStaticData<LimitShopPo>();
    // The outer loop over ids makes poList follow the order of the offer, not of the table; an id
    // without a table row adds nothing.
    for (const std::int32_t id : ids)
        for (const LimitShopPo& row : rows)
            if (row.id == id) poList.push_back(row);
}

void ShoppingProxy::RequestUIDate() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MALL_SHOP_INFO));
}

void ShoppingProxy::RequestShopBuy(std::int32_t id) {
    // Remembered so that the replies can find the cards to redraw.
    curBuyId = id;
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_MALL_SHOP_BUY, Message::ShopBagBuyRequestRecord{id}));
}

void ShoppingProxy::OnOffer(const std::string& text) {
    GiftBagStr = text;
    // Must precede the notification, whose handler lays out the page from poList.
    AddShowGiftBag();
    NotifyFacade(NotificationConstant::SHOPPING_UI_DATE);
}

void ShoppingProxy::Reset() {
    GiftBagStr.reset();
    poList.clear();
    list.clear();
    buyData.clear();
}
