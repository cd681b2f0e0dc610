/*
 * Runs the market's booth browser: it searches for booths, draws the answer as a list of booths
 * with the goods of the selected one, and handles paging, sorting, conditions and following. An
 * opening notification hands over the page, which Take stores before SetUpPage binds it. Search
 * sends a request by item or by conditions; the result lies in the stall proxy, and a later update
 * notification makes ShowPage or ShowFollowed draw it. FilterType decides which update is drawn,
 * and nowDataType which kind of search is sent. Drawing switches a booth's toggle on, which leads
 * through SelectBooth to DrawGoods.
 */
#include "features/shops/market/FilterMediator.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <ostream>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/records/NewItemPo.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/BoothParts.h"
#include "features/shops/market/BoothPropParts.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/StallText.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }
void Tip(std::string_view key) { PopTips::ShowPopTips(Text(key)); }

void Caption(host::Text* text, std::string_view key) {
    if (text) text->text = Text(key);
}

// The sub-type id before "|" of the item table's column; none when the column names none.
std::optional<std::int32_t> SubTypeOf(const NewItemPo& row) {
    if (row.auctionSubType.empty()) return std::nullopt;
    // Without a bar, find returns npos and substr keeps the whole text, so "7|3" and "7" both give
    // 7.
    return StringUtil::TryParseInt(
        std::string_view(row.auctionSubType).substr(0, row.auctionSubType.find('|')));
}

}  // namespace

FilterMediator::FilterMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    // The proxy is looked up once, here. It stays null when there is no facade, which is why the
    // methods that read it test it first.
    if (host::Facade* facade = host::Facade::Current()) stallProxy_ = facade->RetrieveProxy<StallProxy>();
}

host::InterestTable<FilterMediator> FilterMediator::Interests() {
    using M = FilterMediator;
    // The handlers take different arguments: the whole notification, its typed body or nothing. A
    // sender's body has to match the parameter of the handler named here.
    return {
        {N::STALL_ALL_SHOW, &M::OnAllShow},
        {N::STALL_CONCERNS_SHOW, &M::OnConcernsShow},
        {N::STALL_SEARCHAPPOINTPROP_SHOW, &M::OnSearchAppoint},
        {N::STALL_SEARCHTYPEPROP_SHOW, &M::OnSearchType},
        {N::STALL_CONCERNDATA_UPDATE, &M::OnConcernData},
        {N::STALL_STALLSEARCH_UPDATE, &M::OnSearchData},
        {N::STALL_SEARHCMORETITLE_SHOW, &M::OnSearchMoreTitle},
        {N::STALL_SEARCHONETITLE_SHOW, &M::OnSearchOneTitle},
        {N::PRE_UPDATE_FILTERCONDITION, &M::OnCondition},
        {N::STALL_FILTER_ONCLICK, &M::FilterButton},
    };
}

// Turns a level band into the lowest and highest level of a request. Band 0 means no level
// condition and spans 0 to 101; band 3 gives 50 to 59, band 8 gives 100 to 101, and a band outside
// 0 to 8 gives 0 to 0.
std::pair<std::int32_t, std::int32_t> FilterMediator::LevelRange(std::int32_t band) {
    if (band == 0) return {0, 101};
    if (band < 1 || band > 8) return {0, 0};
    return {10 * band + 20, band == 8 ? 101 : 10 * band + 29};
}

// Makes sure there is a page to work on and tells whether there is. A page still alive is kept and
// the one passed in is ignored, so the cells already made stay valid; a null page is enough while
// the old one lives.
bool FilterMediator::Take(FilterView* page) {
    if (!view_.Get() && page) {
        // The cells lived under a page now gone (the screens were cleared): the new page gets its own.
        boothCells_.clear();
        goodsCells_.clear();
        stallList_ = nullptr;
        view_ = page;
    }
    return view_.Get() != nullptr;
}

// Runs after Take on each opening notification. It ends in LayOutModeBar, which resets page, sort
// and notice, so a search sent after it starts from page 1 with the defaults.
void FilterMediator::SetUpPage() {
    FilterView* v = view_.Get();
    if (!v) return;
    using M = FilterMediator;
    BindButton(v->FilterBtn, self_, &M::FilterButton);
    BindButton(v->SearchBtn, self_, [](M&) {
        NotifyFacade(N::SEND_STALL_HOT_SEARCH);
        NotifyFacade(N::STALL_SEARCH_OPEN1);
    });
    BindButton(v->SearchBoxBtn, self_, [](M&) { NotifyFacade(N::STALL_SEARCH_OPEN1); });
    BindButton(v->SearchCloseBtn, self_, &M::CloseSearchBox);
    BindButton(v->PageDownBtn, self_, &M::NextPage);
    BindButton(v->PageUpBtn, self_, &M::PreviousPage);
    // The notice and price choice boxes exclude each other: each button closes the other's box and
    // flips its own.
    BindButton(v->PublicityFilterBtn, self_, [](M& m) {
        FilterView* at = m.view_.Get();
        if (!at) return;
        SetShown(at->PriceSortChooseBox, false);
        SetShown(at->PublicityChooseBox, !(at->PublicityChooseBox && at->PublicityChooseBox->ActiveSelf()));
    });
    BindButton(v->PriceSortBtn, self_, [](M& m) {
        FilterView* at = m.view_.Get();
        if (!at) return;
        SetShown(at->PriceSortChooseBox, !(at->PriceSortChooseBox && at->PriceSortChooseBox->ActiveSelf()));
        SetShown(at->PublicityChooseBox, false);
    });
    // The notice states are -1 for all goods, 0 for those under notice and 1 for those whose
    // notice is over. The sort is 0 for low to high and 1 for high to low.
    BindButton(v->PublicityAll, self_, [](M& m) { m.ChooseNotice(-1); });
    BindButton(v->Publicity, self_, [](M& m) { m.ChooseNotice(0); });
    BindButton(v->PublicityOver, self_, [](M& m) { m.ChooseNotice(1); });
    BindButton(v->FromLowToHigh, self_, [](M& m) { m.ChooseSort(0); });
    BindButton(v->FromHighToLow, self_, [](M& m) { m.ChooseSort(1); });
    BindButton(v->PrivatechatBtn, self_, &M::PrivateChat);
    BindButton(v->ConcernsBtn, self_, &M::Follow);
    BindButton(v->CancelConcernsBtn, self_, &M::Unfollow);
    Caption(v->FilterBtnText, "FilterName");
    Caption(v->PublicityFilterText, "Stall_All");
    Caption(v->PrivatechatText, "PrivateChat");
    Caption(v->ConcernsText, "Stall_Concern");
    Caption(v->CancelConcernsText, "ConcernOff");
    LayOutModeBar();
}

void FilterMediator::SetPageText() {
    if (FilterView* v = view_.Get(); v && v->PageText)
        v->PageText->SetMarkup(
            host::Markup::Own(FormatStallText(Text("PageCount"), {std::to_string(pageCount)})));
}

// Shows the controls that fit nowDataType, so the mode has to be set before the call. In the
// SearchMore mode the two condition boxes are left as they are, because ConditionSummary decides
// on them.
void FilterMediator::LayOutModeBar() {
    FilterView* v = view_.Get();
    if (!v) return;
    const bool one = nowDataType == StallDataType::SearchOne;
    if (nowDataType == StallDataType::None) {
        SetShown(v->TypeFilterBox, false);
        SetShown(v->LevelFilterBox, false);
    }
    if (one) {
        SetShown(v->TypeFilterBox, false);
        SetShown(v->LevelFilterBox, false);
    }
    SetShown(v->SearchBtn, !one);
    if (!one) {
        SetShown(v->PriceSortBtn, false);
        SetShown(v->SearchBoxBtn, false);
        SetShown(v->PublicityFilterBtn, false);
    }
    SetShown(v->PublicityChooseBox, false);
    SetShown(v->PriceSortChooseBox, false);
    // A change of mode starts over: first page, sort 0 and every notice state. Values for the new
    // mode have to be set after this call or they are lost.
    pageCount = 1;
    priceSort = 0;
    publicityState = -1;
    SetPageText();
}

void FilterMediator::ConditionSummary() {
    FilterView* v = view_.Get();
    // A search for one item has no conditions to sum up, and its notice state must not be
    // overwritten from them.
    if (!v || nowDataType == StallDataType::SearchOne) return;
    const FilterconditionVO& c = *filterconditionVo;
    auto join = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
        return text;
    };
    std::vector<std::string> kinds;
    if (c.condition1 != 0) kinds.push_back(c.condition1Name);
    if (c.condition2 != 0) kinds.push_back(c.condition2Name);
    if (c.condition3 != 0) kinds.push_back(c.condition3Name);
    // The sub-type, condition2, does not open the box by itself; its name is listed only beside
    // condition1 or condition3.
    const bool typeSet = c.condition1 != 0 || c.condition3 != 0;
    SetShown(v->TypeFilterBox, typeSet);
    if (typeSet && v->TypeFilterText) v->TypeFilterText->text = join(kinds);
    std::vector<std::string> levels;
    if (c.condition4 != 0) levels.push_back(c.condition4Name);
    if (c.condition5 != 0) levels.push_back(c.condition5Name);
    // Condition6 is a notice state, where 0 is a real choice, so -1 stands for unset here while
    // the other conditions use 0.
    if (c.condition6 != -1) levels.push_back(c.condition6Name);
    const bool levelSet = c.condition4 != 0 || c.condition5 != 0 || c.condition6 != -1;
    SetShown(v->LevelFilterBox, levelSet);
    if (levelSet && v->LevelFilterText) v->LevelFilterText->text = join(levels);
    // The notice condition becomes the state used by later searches. As LayOutModeBar sets it back
    // to -1, a caller that needs both runs this method second.
    publicityState = c.condition6;
}

// Prepares the page for a search of one item and shows the notice and sort buttons that
// LayOutModeBar hides in the other modes. It sends no search itself; the item kept here is used by
// the next Search and by DrawGoods to mark the goods.
void FilterMediator::SearchTitle(std::int32_t item) {
    itemId = item;
    priceSort = 0;
    pageCount = 1;
    publicityState = -1;
    FilterView* v = view_.Get();
    if (!v) return;
    SetShown(v->SearchBoxBtn, true);
    if (v->SearchBoxText)
        v->SearchBoxText->text =
            KitLite::GetItemName(StaticDataManager::Instance().GetStaticData<NewItemPo>(item), nullptr);
    SetShown(v->PublicityFilterBtn, true);
    Caption(v->PublicityFilterText, "Filter_AllProp");
    SetShown(v->PriceSortBtn, true);
}

// Sends the request for the current mode, with the answer drawn later by OnSearchData. The
// arguments are passed rather than read from the fields, so CloseSearchBox can ask for the
// defaults directly.
void FilterMediator::Search(std::int32_t notice, std::int32_t sort, std::int32_t page) {
    if (nowDataType == StallDataType::SearchOne) {
        lastIndex = 0;
        SendFilterBoothVO search;
        search.searchCount = 1;
        search.searchIdList = {itemId};
        search.status = notice;
        search.sort = sort;
        search.page = page;
        search.stallCountPerPage = kPerPage;
        SendNotification(N::SEND_STALLS_SEARCH, search);
        return;
    }
    // Clearing the item keeps DrawGoods from marking goods of an earlier item search.
    itemId = 0;
    const FilterconditionVO& c = *filterconditionVo;
    const auto [minLv, maxLv] = LevelRange(c.condition5);
    const std::vector<NewItemPo>& rows = StaticDataManager::Instance().GetStaticData<NewItemPo>();
    // The item table is checked first, so conditions that no item can meet cost no request. A
    // condition of 0 matches every row, rows without a readable sub-type never match, and the
    // level must equal the start of its band: band 3 looks for level 50, although the request asks
    // for 50 to 59.
    const bool any = std::any_of(rows.begin(), rows.end(), [&](const NewItemPo& row) {
        const std::optional<std::int32_t> sub = SubTypeOf(row);
        if (!sub) return false;
        return (c.condition1 == 0 || row.auctionType == c.condition1) &&
               (c.condition2 == 0 || *sub == c.condition2) &&
               (c.condition3 == 0 || row.career == c.condition3) &&
               (c.condition4 == 0 || row.quality == c.condition4) &&
               (c.condition5 == 0 || row.lv == 10 * c.condition5 + 20);
    });
    if (any) {
        SendFilterBoothByConditionVO search;
        search.auctionType = c.condition1;
        search.auctionSubType = c.condition2;
        search.career = c.condition3;
        search.quality = c.condition4;
        search.minLv = minLv;
        search.maxLv = maxLv;
        search.status = notice;
        search.sort = sort;
        search.page = page;
        search.stallCountPerPage = kPerPage;
        SendNotification(N::SEND_STALLS_SEARCHBYCONDITION, search);
        return;
    }
    if (!stallProxy_) return;
    // With no matching item an empty result is put in the proxy and announced like a real answer,
    // so the page is cleared along the usual path.
    stallProxy_->stallSearch = StallSearchVO{};
    stallProxy_->stallSearch.page = page;
    stallProxy_->stallSearchMap.clear();
    SendNotification(N::STALL_STALLSEARCH_UPDATE);
}

void FilterMediator::ShowFollowed() {
    if (!stallProxy_) return;
    // The list is pointed to, not copied, so DrawBooths works on the proxy's own vector. The
    // followed booths form a single page, which makes NextPage stop at once.
    stallList_ = &stallProxy_->stallPreList;
    pageCount = 1;
    pageMax = 1;
    DrawBooths();
}

void FilterMediator::ShowPage() {
    if (!stallProxy_) return;
    stallList_ = &stallProxy_->stallSearch.boothList;
    // The division rounds up: a full page gives 1, one booth more gives 2, and none gives 0.
    pageMax = (stallProxy_->stallSearch.totalNum + kPerPage - 1) / kPerPage;
    // The page number comes from the answer and replaces the one set when the button was pressed,
    // so the label names the page that is drawn.
    pageCount = stallProxy_->stallSearch.page;
    SetPageText();
    DrawBooths();
}

void FilterMediator::DrawBooths() {
    FilterView* v = view_.Get();
    if (!v || !stallList_) return;
    std::vector<StallVO>& list = *stallList_;
    // A single booth without goods counts as an empty result, because the erase below would remove
    // it anyway.
    const bool nothing = list.empty() || (list.size() == 1 && list.front().stallPropList.empty());
    SetShown(v->BoothName, !nothing);
    SetShown(v->PrivatechatBtn, !nothing);
    SetShown(v->ConcernsBtn, !nothing);
    SetShown(v->CancelConcernsBtn, !nothing);
    SetShown(v->Divider, !nothing);
    SetShown(v->NoneProp, nothing);
    // With no booth left no toggle is switched on and DrawGoods does not run, so the goods of the
    // earlier booth have to be hidden here.
    if (nothing)
        for (BoothPropParts* cell : goodsCells_) SetShown(cell, false);
    // The cells are made once for a page and reused by each later drawing. They stay empty if the
    // template or its parent is absent, and then no booth is drawn.
    if (boothCells_.empty() && v->BoothPartsTemplate && v->BoothContent) {
        v->BoothPartsTemplate->SetActive(false);
        for (std::size_t i = 0; i < kBoothCells; ++i) {
            host::GameObject& made = host::GameObject::Instantiate(*v->BoothPartsTemplate, v->BoothContent);
            BoothParts& cell = made.AddComponent<BoothParts>();
            cell.Bind();
            if (cell.toggle && v->BoothGroup) {
                cell.toggle->group = v->BoothGroup;
                v->BoothGroup->Register(*cell.toggle);
            }
            boothCells_.push_back(&cell);
        }
    }
    for (BoothParts* cell : boothCells_) SetShown(cell, false);
    // Booths without goods are dropped before the cells are filled, so a cell's place equals the
    // booth's index in the list. The erase changes the proxy's list itself.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const StallVO& booth) { return booth.stallPropList.empty(); }),
               list.end());
    if (list.size() > boothCells_.size())
        host::Log::Warning("market: " + std::to_string(list.size()) + " booths on a page of " +
                           std::to_string(boothCells_.size()) + " cells; the rest are not drawn");
    const auto concerned = [this](std::int64_t owner) {
        return stallProxy_ && stallProxy_->concernMap.count(owner) > 0;
    };
    for (std::size_t k = 0; k < list.size() && k < boothCells_.size(); ++k) {
        BoothParts* cell = boothCells_[k];
        cell->SetBoothData(static_cast<std::int32_t>(k), list[k].roleId, list[k].name,
                           concerned(list[k].roleId));
        // The callback holds only a weak reference, so a toggle that outlives the mediator does
        // nothing instead of calling into a destroyed object.
        cell->BoothPartsOnClick = [self = std::weak_ptr<FilterMediator*>(self_)](std::int64_t owner,
                                                                                 std::int32_t index) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->SelectBooth(owner, index);
        };
        SetShown(cell, true);
    }
    const auto shown = static_cast<std::int32_t>(std::min(list.size(), boothCells_.size()));
    // A selection beyond the new list falls back to the first booth: with index 4 selected and 3
    // booths shown it becomes 0. With no booths it also becomes 0, and the test below then
    // switches nothing on.
    if (nowSelectIndex >= shown) {
        nowSelectIndex = 0;
        lastIndex = 0;
    }
    // The toggles are cleared first so that switching the selected one on is a change even if it
    // was on before. That change runs the cell's callback, which calls SelectBooth and so draws
    // the goods.
    if (v->BoothGroup) v->BoothGroup->SetAllTogglesOff();
    if (nowSelectIndex < shown && boothCells_[static_cast<std::size_t>(nowSelectIndex)]->toggle)
        boothCells_[static_cast<std::size_t>(nowSelectIndex)]->toggle->SetIsOn(true);
}

void FilterMediator::SelectBooth(std::int64_t owner, std::int32_t index) {
    roleId = owner;
    nowSelectIndex = index;
    // The goods already at hand are drawn at once; the search that may follow only refreshes them.
    DrawGoods();
    // Only a move to another booth searches again. The answer redraws the list and selects the
    // same index, and without this test that selection would send the next search, and so on
    // without end.
    if (index != lastIndex) Search(publicityState, priceSort, pageCount);
    // This has to follow Search, which sets lastIndex to 0 in the one-item mode. Set earlier,
    // index 2 would be lost and the answer would start another search.
    lastIndex = index;
    FilterView* v = view_.Get();
    if (!v || !stallProxy_) return;
    const bool concerned = stallProxy_->concernMap.count(owner) > 0;
    // DrawBooths shows both buttons; here just the one that fits the selected booth is left.
    SetShown(v->ConcernsBtn, !concerned);
    SetShown(v->CancelConcernsBtn, concerned);
}

void FilterMediator::DrawGoods() {
    FilterView* v = view_.Get();
    if (!v || !stallProxy_) return;
    const auto& map = FilterType == 1 ? stallProxy_->stallPreMap : stallProxy_->stallSearchMap;
    const auto found = map.find(roleId);
    // An owner not in the map leaves the goods as they are drawn.
    if (found == map.end()) return;
    const StallVO& booth = found->second;
    SetShown(v->Divider, !booth.stallPropList.empty());
    SetShown(v->NoneProp, booth.stallPropList.empty());
    if (v->BoothName) v->BoothName->SetMarkup(host::Markup::Escape(booth.name));
    for (BoothPropParts* cell : goodsCells_) SetShown(cell, false);
    if (goodsCells_.empty() && v->BoothPropPartsTemplate && v->PropContent) {
        v->BoothPropPartsTemplate->SetActive(false);
        for (std::size_t i = 0; i < kGoodsCells; ++i) {
            host::GameObject& made =
                host::GameObject::Instantiate(*v->BoothPropPartsTemplate, v->PropContent);
            BoothPropParts& cell = made.AddComponent<BoothPropParts>();
            cell.Bind();
            goodsCells_.push_back(&cell);
        }
    }
    // The goods are copied so that sorting by price leaves the proxy's order alone. The sort is
    // stable, so goods of equal price keep their order.
    std::vector<StallPropVO> goods = booth.stallPropList;
    std::stable_sort(goods.begin(), goods.end(),
                     [](const StallPropVO& a, const StallPropVO& b) { return a.price < b.price; });
    if (goods.size() > goodsCells_.size())
        host::Log::Warning("market: a booth of " + std::to_string(goods.size()) + " goods and " +
                           std::to_string(goodsCells_.size()) + " cells; the rest are not drawn");
    // At most one cell is marked: the first with the searched item, which after the sort is its
    // cheapest offer. An empty optional equals no index, so without a match nothing is marked.
    std::optional<std::size_t> marked;
    if (itemId != 0)
        for (std::size_t k = 0; k < goods.size() && !marked; ++k)
            if (goods[k].itemId == itemId) marked = k;
    for (std::size_t k = 0; k < goods.size() && k < goodsCells_.size(); ++k) {
        BoothPropParts* cell = goodsCells_[k];
        cell->SetBoothPropData(booth.roleId, goods[k], marked == k);
        const std::weak_ptr<FilterMediator*> self = self_;
        cell->BoothPropPartsOnClick = [self](const SendBuyStallPropVO& buy) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->Buy(buy);
        };
        cell->PropSearchTipOnClick = [self](const StallPropVO& tipped) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->ShowGoodsTip(tipped);
        };
        SetShown(cell, true);
    }
}

void FilterMediator::Buy(const SendBuyStallPropVO& goods) {
    const std::int64_t now = NetMgr::ConvertDateTimeToLong(std::chrono::system_clock::now());
    // The last moment of the notice still refuses: a tradeSec of 100 is turned down at 100 and let
    // through at 101. Beyond that the request is only passed on, and nothing is bought here.
    if (now <= goods.tradeSec) {
        Tip("PublicPropNotBuy");
        return;
    }
    SendNotification(N::STALL_BUYPROP_SHOW2, goods);
}

void FilterMediator::ShowGoodsTip(const StallPropVO& goods) {
    if (!goods.itemVo) return;
    searchId = goods.itemVo->itemId;
    FilterView* v = view_.Get();
    host::GameObject* anchor = v ? v->NoneProp : nullptr;
    // The id is copied for the callback, which therefore needs neither the mediator nor a searchId
    // that another tip may have changed by then.
    const std::int32_t id = searchId;
    ShopsSeams::Instance().showItemTipWithSearch(goods.itemVo, anchor, Text("Stall_search"),
                                                 [id] { NotifyFacade(N::STALL_ONCLICK_SEARCHLIST, id); });
}

void FilterMediator::NextPage() {
    if (pageCount >= pageMax) {
        // The count is pulled back to the last page, which matters when an answer has fewer pages
        // than the one before.
        pageCount = pageMax;
        Tip("LastPage");
        return;
    }
    ++pageCount;
    SetPageText();
    Search(publicityState, priceSort, pageCount);
}

void FilterMediator::PreviousPage() {
    // On the first page the button does nothing and, unlike NextPage, shows no tip.
    if (pageCount < 2) return;
    --pageCount;
    SetPageText();
    Search(publicityState, priceSort, pageCount);
}

void FilterMediator::ChooseNotice(std::int32_t state) {
    FilterView* v = view_.Get();
    if (v) {
        SetShown(v->PublicityChooseBox, false);
        Caption(v->PublicityFilterText, state == -1  ? "Filter_AllProp"
                                        : state == 0 ? "Filter_Publcity_Now"
                                                     : "Filter_Publcity_Over");
    }
    publicityState = state;
    Search(publicityState, priceSort, pageCount);
}

void FilterMediator::ChooseSort(std::int32_t sort) {
    if (FilterView* v = view_.Get()) SetShown(v->PriceSortChooseBox, false);
    priceSort = sort;
    Search(publicityState, priceSort, pageCount);
}

void FilterMediator::Follow() {
    // The limit is checked against the followed booths held by the proxy, and no request is sent
    // once it is reached. In the request 1 means follow and 0, sent by Unfollow, means stop
    // following.
    if (stallProxy_ && stallProxy_->stallPreMap.size() >= kMostFollowed) {
        Tip("CantConcern");
        return;
    }
    SendNotification(N::SEND_STALL_ATTENT, SendConcernOrCancelVO{roleId, 1});
}

void FilterMediator::Unfollow() { SendNotification(N::SEND_STALL_ATTENT, SendConcernOrCancelVO{roleId, 0}); }

void FilterMediator::PrivateChat() { ShopsSeams::Instance().openPrivateChat(roleId); }

void FilterMediator::CloseSearchBox() {
    nowSelectIndex = 0;
    lastIndex = 0;
    // The mode is changed before the calls below, as both the layout and Search branch on it; left
    // at SearchOne, the closed item would be searched again.
    nowDataType = StallDataType::None;
    LayOutModeBar();
    if (FilterPanelVisible()) ConditionSummary();
    Search(-1, 0, 1);
}

bool FilterMediator::FilterPanelVisible() const {
    const BaseUIView* panel = setFilter_.Get();
    return panel && panel->GetGameObject().ActiveSelf();
}

// Loads the filter panel on first use and afterwards switches it between shown and hidden. If
// loading fails the handle stays empty, so the next press tries again.
void FilterMediator::FilterButton() {
    BaseUIView* panel = setFilter_.Get();
    if (!panel) {
        panel = UIManager::ShowUI(kSetFilterPath, CanvasLayerOption::Game, false, false, false);
        if (!panel) {
            host::Log::Error(std::string("market: the filter panel ") + kSetFilterPath +
                             " could not be loaded");
            return;
        }
        panel->DeclareWidgets();
        setFilter_ = panel;
        // The resting place is taken once, before the first slide. Both slides are measured from
        // it, so reading it again from a lowered panel would shift them.
        if (!setFilterStartPos_) setFilterStartPos_ = panel->GetGameObject().GetTransform().LocalPosition();
        if (FilterView* v = view_.Get()) panel->GetGameObject().SetParent(&v->GetGameObject(), false);
        ShowFilterPanel();
        return;
    }
    if (FilterPanelVisible())
        HideFilterPanel();
    else
        ShowFilterPanel();
}

// The panel drops 40 below its resting place as it shows, and rises back and fades out as it hides.
void FilterMediator::ShowFilterPanel() {
    BaseUIView* panel = setFilter_.Get();
    if (!panel) return;
    host::GameObject& object = panel->GetGameObject();
    // Running tweens are stopped first: a hide still under way would go on to fade the panel and
    // switch it off after it was shown. The alpha is set back to 1 because a finished hide leaves
    // it at 0.
    host::TweenManager::Instance().KillTweensOf(&object);
    object.SetActive(true);
    panel->canvasGroup().alpha = 1;
    // The target is computed from the resting place, not from the current one, so repeated shows
    // do not add up: a resting y of 100 gives 60 each time.
    const glm::vec3 start = setFilterStartPos_.value_or(glm::vec3(0));
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(
        object.GetTransform(), glm::vec3(start.x, start.y - 40, start.z), kPanelSeconds));
    SendNotification(N::STALL_FILTER_OPEN, panel);
}

void FilterMediator::HideFilterPanel() {
    BaseUIView* panel = setFilter_.Get();
    if (!panel) return;
    host::GameObject& object = panel->GetGameObject();
    host::TweenManager::Instance().KillTweensOf(&object);
    // The callbacks below run later, when the panel may be gone, so they hold a handle and test it
    // before each use.
    host::Handle<BaseUIView> held(panel);
    auto move = host::Tweens::LocalMove(object.GetTransform(), setFilterStartPos_.value_or(glm::vec3(0)),
                                        kPanelSeconds);
    // The fade starts only when the slide is done, and the panel is switched off only when the
    // fade is done. Until then FilterPanelVisible still returns true.
    move->OnComplete([held] {
        if (!held) return;
        auto fade = host::Tweens::Fade([held] { return held ? held->canvasGroup().alpha : 0.0f; },
                                       [held](float value) {
                                           if (held) held->canvasGroup().alpha = value;
                                       },
                                       0, kPanelSeconds, held);
        // The fade works through functions and is given the panel's object as its target, so that
        // KillTweensOf can find and stop it.
        fade->SetTarget(&held->GetGameObject());
        fade->OnComplete([held] {
            if (held) held->GetGameObject().SetActive(false);
        });
        host::TweenManager::Instance().Start(std::move(fade));
    });
    host::TweenManager::Instance().Start(std::move(move));
}

// The page comes as the body of the notification (a FilterView*).
static FilterView* PageOf(const host::Notification& notification) {
    // A body of another type gives null, and Take then succeeds only if an earlier page is still
    // alive.
    FilterView* const* page = notification.BodyAs<FilterView*>();
    return page ? *page : nullptr;
}

void FilterMediator::OnAllShow(const host::Notification& notification) {
    if (!Take(PageOf(notification))) return;
    // FilterType and the mode are set before the search: OnSearchData drops an answer unless
    // FilterType is 0, and the mode picks the request.
    FilterType = 0;
    nowDataType = StallDataType::None;
    SetUpPage();
    Search(publicityState, priceSort, pageCount);
    if (FilterPanelVisible()) HideFilterPanel();
}

void FilterMediator::OnConcernsShow(const host::Notification& notification) {
    if (!Take(PageOf(notification))) return;
    FilterType = 1;
    SetUpPage();
    // No request is needed here, as the followed booths are drawn from what the proxy holds;
    // OnConcernData draws them again when they change.
    ShowFollowed();
    if (FilterPanelVisible()) HideFilterPanel();
}

void FilterMediator::OnSearchAppoint(const host::Notification& notification) {
    if (!Take(PageOf(notification))) return;
    FilterType = 0;
    SetUpPage();
    // The item id travels as text in the notification's type, because the body is taken by the
    // page. Without a readable id the page still opens, but no search is sent.
    const std::optional<std::int32_t> item =
        notification.Type() ? StringUtil::TryParseInt(*notification.Type()) : std::nullopt;
    if (!item) {
        host::Log::Error("market: an item search without its item id is not made");
    } else {
        SendNotification(N::STALL_ONCLICK_SEARCHLIST, *item);
    }
    if (FilterPanelVisible()) HideFilterPanel();
}

void FilterMediator::OnSearchType(const std::vector<std::any>& body) {
    // The body must hold exactly two values, the page and then the list of conditions. It is
    // checked before Take, so a malformed one changes nothing.
    FilterView* const* page = body.size() == 2 ? std::any_cast<FilterView*>(&body[0]) : nullptr;
    const auto* conditions = body.size() == 2 ? std::any_cast<std::vector<std::int32_t>>(&body[1]) : nullptr;
    if (!page || !conditions) {
        host::Log::Error("market: a search by conditions without the page and its conditions is not made");
        return;
    }
    if (!Take(*page)) return;
    FilterType = 0;
    SetUpPage();
    SendNotification(N::STALL_ONCLICK_FILTER, *conditions);
    if (FilterPanelVisible()) HideFilterPanel();
}

void FilterMediator::OnConcernData() {
    if (FilterType == 1 && view_.Get()) ShowFollowed();
}

void FilterMediator::OnSearchData() {
    // An answer that arrives after a switch to the followed booths is not drawn over them; the
    // proxy still keeps it.
    if (FilterType == 0 && view_.Get()) ShowPage();
}

void FilterMediator::OnSearchMoreTitle() {
    nowDataType = StallDataType::SearchMore;
    itemId = 0;
    // The layout comes first because it resets the notice state, which ConditionSummary then takes
    // from the conditions.
    LayOutModeBar();
    ConditionSummary();
}

void FilterMediator::OnSearchOneTitle(std::int32_t item) {
    nowSelectIndex = 0;
    lastIndex = 0;
    nowDataType = StallDataType::SearchOne;
    LayOutModeBar();
    SearchTitle(item);
    // Fresh conditions replace the earlier ones, so closing the search box later does not bring an
    // old filter back.
    filterconditionVo = std::make_shared<FilterconditionVO>();
}

void FilterMediator::OnCondition(const std::shared_ptr<FilterconditionVO>& conditions) {
    // A null must not replace the conditions, since ConditionSummary and Search dereference them
    // without a test.
    if (!conditions) return;
    filterconditionVo = conditions;
    ConditionSummary();
}

void FilterMediator::Dump(std::ostream& out) const {
    out << "market " << (FilterType == 1 ? "followed" : "all") << " search=" << static_cast<int>(nowDataType)
        << " page=" << pageCount << "/" << pageMax << " sort=" << priceSort << " notice=" << publicityState
        << " booths=[";
    bool first = true;
    // The cells belong to the page, so once it is gone the stored pointers must not be followed;
    // both lists then count as empty.
    const bool alive = view_.Get() != nullptr;
    for (const BoothParts* cell : alive ? boothCells_ : std::vector<BoothParts*>{}) {
        if (!cell->GetGameObject().ActiveSelf()) continue;
        out << (first ? "" : ",") << cell->roleId;
        first = false;
    }
    std::size_t goods = 0;
    if (alive)
        for (const BoothPropParts* cell : goodsCells_) goods += cell->GetGameObject().ActiveSelf();
    out << "] selected=" << roleId << " goods=" << goods << "\n";
}
