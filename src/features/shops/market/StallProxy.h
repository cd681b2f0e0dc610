#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/StallVO.h"
#include "features/shops/market/StallRecords.h"
#include "features/shops/market/StallRequests.h"
#include "host/mvc/Proxy.h"

// The player market's model: the own booth, the followed booths and the followed list, the page of
// booths on screen, the price help for putting an item on sale, the sales and the income, and the
// searched items, each as the server last sent it. It lives for the whole process; a role change
// empties it. It also sends the market's requests.
class StallProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "StallProxy";
    // At most this many ids travel in one request.
    static constexpr std::size_t kMaxIds = 255;

    StallProxy();

    static StallProxy* Current();

    StallVO myStallVo;
    std::vector<ConcernBoothVO> concernList;
    std::map<std::int64_t, ConcernBoothVO> concernMap;
    std::vector<StallVO> stallPreList;
    std::map<std::int64_t, StallVO> stallPreMap;
    StallSearchVO stallSearch;
    std::map<std::int64_t, StallVO> stallSearchMap;
    std::vector<ShelvesPrePropVO> shelvesPreVO;
    std::vector<PaymentCurrencyVO> recommendSizeVO;
    std::vector<StallProfitVO> profitVO;
    std::vector<std::int32_t> LatelyList;
    std::vector<std::int32_t> MySearchList;
    std::int32_t totalIncome = 0;
    bool showRedPoint = false;

    // The own booth; raises "STALL_SHELVES_UPDATE".
    void setMyStallVData(StallVO booth);
    // Puts each booth in place of its owner's first one in the page on screen, then keeps them as the
    // followed booths; raises "STALL_CONCERNDATA_UPDATE", then "STALL_STALLSEARCH_UPDATE".
    void setStallConcernData(std::vector<StallVO> list, std::map<std::int64_t, StallVO> map);
    // Booths a trade changed: each replaces its owner's in the page and in the followed booths,
    // wherever it is there; raises the same two.
    void setStallBuyData(const std::vector<StallVO>& list);
    // The page of booths on screen; raises "STALL_STALLSEARCH_UPDATE".
    void setStallSearchData(StallSearchVO page, std::map<std::int64_t, StallVO> map);
    // Raises "STALL_SHELVESPRE_UPDATE".
    void setPropPreData(std::vector<ShelvesPrePropVO> listings, std::vector<PaymentCurrencyVO> prices);
    // Raises "STALL_REDPOINT_UPDATE" with whether income waits, even when it does not change.
    void ShowRedPoint(bool value);
    // Raises "STALL_PROIFT_UPDATE".
    void setProfitData(std::vector<StallProfitVO> sales);
    // The own booth's name; raises "STALL_CHANGENAME".
    void setName(const std::string& name);
    // Raises "STALL_CONCERNLISTDATA_UPDATE".
    void setConcernData(std::vector<ConcernBoothVO> list, std::map<std::int64_t, ConcernBoothVO> map);
    // Raises "STALL_HOT_SEARCH_UPDATE".
    void setHotSearchData(std::vector<std::int32_t> recent, std::vector<std::int32_t> mine);

    // The requests (8020 to 8038); lists of ids beyond kMaxIds send their first kMaxIds.
    static void RequestStallsPre(const std::vector<std::int64_t>& roleIds);
    static void RequestStallsSearch(const SendFilterBoothVO& search);
    static void RequestShelvesPre(std::int32_t itemId);
    static void RequestShelves(const SendShelvesVO& shelves);
    static void RequestShelvesOff(std::int32_t idx);
    static void RequestIncomePre();
    static void RequestIncomeGet();
    static void RequestRename(const std::string& name);
    static void RequestExpand();
    static void RequestBuy(const SendBuyStallPropVO& buy);
    static void RequestAttention();
    static void RequestAttent(const SendConcernOrCancelVO& concern);
    static void RequestStatus(std::int32_t status);
    static void RequestStall();
    static void RequestHotSearch();
    static void RequestSearchByCondition(const SendFilterBoothByConditionVO& search);

    void Reset() override;
};
