/*
 * Holds the market's state between server answers and sends the market's requests. The message
 * handlers push decoded answers in through the setters, which store everything first and notify
 * last, so a listener reads the new state. Requests are static and change nothing here; their
 * effect shows when an answer arrives. Booths are kept twice, in a list for order and in a map by
 * owner's role id, and the two must change together.
 */
#include "features/shops/market/StallProxy.h"

#include <utility>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/mvc/FacadeLookup.h"

namespace {

using N = NotificationConstant;
using P = ProtocolIn;

// Replaces the first booth of the same owner in the list, and the map's, where it is there.
void ReplaceIn(std::vector<StallVO>& list, std::map<std::int64_t, StallVO>& map, const StallVO& booth) {
    for (StallVO& held : list)
        if (held.roleId == booth.roleId) {
            // The list and the map hold separate copies, so this one does not reach the map's.
            held = booth;
            break;
        }
    // Uses find, not operator[], so that a booth the map does not hold is not added.
    if (auto found = map.find(booth.roleId); found != map.end()) found->second = booth;
}

// Cuts an id list to what one request may carry: 255 ids go whole, while of 300 the first 255 are
// returned and the other 45 are dropped, not sent in a second request.
template <class T>
std::vector<T> FirstIds(const std::vector<T>& ids) {
    if (ids.size() <= StallProxy::kMaxIds) return ids;
    return std::vector<T>(ids.begin(), ids.begin() + StallProxy::kMaxIds);
}

// For requests that consist of the opcode alone.
void Send(std::int32_t id) { NetMgr::Instance().SendRequest(id, RequestList{}); }

// Sends the members listed in the record's WIRE_FIELDS; a plain member such as `searchCount` stays
// behind.
template <class R>
void Send(std::int32_t id, const R& record) {
    NetMgr::Instance().SendWritten(id, wire::Fields(record));
}

}  // namespace

// Registering as a data model is what lets a role change reach Reset. The manager is given this
// object's address, so the object has to stay alive while registered.
StallProxy::StallProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

// Looked up on each call instead of being cached; the message handlers test the result for null.
StallProxy* StallProxy::Current() { return host::Registered<StallProxy>(); }

void StallProxy::setMyStallVData(StallVO booth) {
    myStallVo = std::move(booth);
    NotifyFacade(N::STALL_SHELVES_UPDATE);
}

// For a page showing owners 7 and 9 and an answer with 9 and 12, the page gets the new 9 but not
// 12, and the followed booths become exactly 9 and 12.
void StallProxy::setStallConcernData(std::vector<StallVO> list, std::map<std::int64_t, StallVO> map) {
    for (const StallVO& booth : list) ReplaceIn(stallSearch.boothList, stallSearchMap, booth);
    // Only after the loop above, which still reads the list.
    stallPreList = std::move(list);
    stallPreMap = std::move(map);
    NotifyFacade(N::STALL_CONCERNDATA_UPDATE);
    NotifyFacade(N::STALL_STALLSEARCH_UPDATE);
}

// Never adds a booth: one held in neither place is ignored. Both notifications go out even when
// nothing matched.
void StallProxy::setStallBuyData(const std::vector<StallVO>& list) {
    for (const StallVO& booth : list) {
        ReplaceIn(stallSearch.boothList, stallSearchMap, booth);
        ReplaceIn(stallPreList, stallPreMap, booth);
    }
    NotifyFacade(N::STALL_CONCERNDATA_UPDATE);
    NotifyFacade(N::STALL_STALLSEARCH_UPDATE);
}

// Replaces the page whole, counters included, so the map has to be built from the same booths as
// the page's list.
void StallProxy::setStallSearchData(StallSearchVO page, std::map<std::int64_t, StallVO> map) {
    stallSearch = std::move(page);
    stallSearchMap = std::move(map);
    NotifyFacade(N::STALL_STALLSEARCH_UPDATE);
}

void StallProxy::setPropPreData(std::vector<ShelvesPrePropVO> listings,
                                std::vector<PaymentCurrencyVO> prices) {
    shelvesPreVO = std::move(listings);
    recommendSizeVO = std::move(prices);
    NotifyFacade(N::STALL_SHELVESPRE_UPDATE);
}

// The flag is stored as well as sent, so code that missed the notification can still read it.
void StallProxy::ShowRedPoint(bool value) {
    showRedPoint = value;
    NotifyFacade(N::STALL_REDPOINT_UPDATE, value);
}

// Leaves `totalIncome` to the caller, which sets it beforehand.
void StallProxy::setProfitData(std::vector<StallProfitVO> sales) {
    profitVO = std::move(sales);
    NotifyFacade(N::STALL_PROIFT_UPDATE);
}

// Renames only the own booth's record; a copy of that booth in the page or among the followed ones
// keeps its name until an answer replaces it.
void StallProxy::setName(const std::string& name) {
    myStallVo.name = name;
    NotifyFacade(N::STALL_CHANGENAME);
}

// These are owners and names only; the followed booths with their goods are kept apart, in
// `stallPreList`.
void StallProxy::setConcernData(std::vector<ConcernBoothVO> list,
                                std::map<std::int64_t, ConcernBoothVO> map) {
    concernList = std::move(list);
    concernMap = std::move(map);
    NotifyFacade(N::STALL_CONCERNLISTDATA_UPDATE);
}

void StallProxy::setHotSearchData(std::vector<std::int32_t> recent, std::vector<std::int32_t> mine) {
    LatelyList = std::move(recent);
    MySearchList = std::move(mine);
    NotifyFacade(N::STALL_HOT_SEARCH_UPDATE);
}

void StallProxy::RequestStallsPre(const std::vector<std::int64_t>& roleIds) {
    Send(P::CMD_STALLS_PRE, Message::StallsPreRequestRecord{FirstIds(roleIds)});
}

void StallProxy::RequestStallsSearch(const SendFilterBoothVO& search) {
    // Works on a copy so that the caller's filter keeps its full id list for later use.
    SendFilterBoothVO sent = search;
    sent.searchIdList = FirstIds(search.searchIdList);
    Send(P::CMD_STALLS_SEARCH, sent);
}

void StallProxy::RequestShelvesPre(std::int32_t itemId) {
    Send(P::CMD_STALL_SHELVES_PRE, Message::StallItemRequestRecord{itemId});
}
void StallProxy::RequestShelves(const SendShelvesVO& shelves) { Send(P::CMD_STALL_SHELVES, shelves); }
void StallProxy::RequestShelvesOff(std::int32_t idx) {
    Send(P::CMD_STALL_SHELVES_OFF, Message::StallSlotRequestRecord{idx});
}
void StallProxy::RequestIncomePre() { Send(P::CMD_STALL_INCOME_PRE); }
void StallProxy::RequestIncomeGet() { Send(P::CMD_STALL_INCOME_GET); }
void StallProxy::RequestRename(const std::string& name) {
    Send(P::CMD_STALL_RENAME, Message::StallRenameRequestRecord{name});
}
void StallProxy::RequestExpand() { Send(P::CMD_STALL_EXPAND); }
void StallProxy::RequestBuy(const SendBuyStallPropVO& buy) { Send(P::CMD_STALL_BUY, buy); }
void StallProxy::RequestAttention() { Send(P::CMD_STALLS_ATTENTION); }
void StallProxy::RequestAttent(const SendConcernOrCancelVO& concern) { Send(P::CMD_STALL_ATTENT, concern); }
void StallProxy::RequestStatus(std::int32_t status) {
    Send(P::CMD_STALL_STATUS, Message::StallStatusRequestRecord{status});
}
void StallProxy::RequestStall() { Send(P::CMD_STALL); }
void StallProxy::RequestHotSearch() { Send(P::CMD_STALL_HOT_SEARCH); }
// Carries no id list, so there is nothing to cut to `kMaxIds`.
void StallProxy::RequestSearchByCondition(const SendFilterBoothByConditionVO& search) {
    Send(P::CMD_STALLS_SEARCH2, search);
}

// Empties the role's data without notifying, so windows are not told to redraw. A new field that
// belongs to the role has to be cleared here too, or it passes to the next one.
void StallProxy::Reset() {
    myStallVo = {};
    concernList.clear();
    concernMap.clear();
    stallPreList.clear();
    stallPreMap.clear();
    // The search's page numbers stay: only its booths belonged to the role.
    stallSearch.boothList.clear();
    // Cleared along with the page's list, or a lookup by owner would still find the former role's
    // booths.
    stallSearchMap.clear();
    shelvesPreVO.clear();
    recommendSizeVO.clear();
    profitVO.clear();
    LatelyList.clear();
    MySearchList.clear();
    totalIncome = 0;
    // Written directly, not through ShowRedPoint, which would raise a notification in the middle
    // of a reset.
    showRedPoint = false;
}
